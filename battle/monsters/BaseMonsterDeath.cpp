// A piece's death: its drops, its removal from the board, and the pieces a death spawns.
#include <cmath>
#include <string>

#include "battle/BattleEvents.h"
#include "battle/GameCtrl.h"
#include "battle/balls/BallSystem.h"
#include "battle/board/GameData.h"
#include "battle/drops/StageDropManager.h"
#include "battle/monsters/BaseMonster.h"
#include "battle/monsters/MonsterCtrl.h"
#include "battle/monsters/MonsterTexts.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/core/MyDebug.h"
#include "foundation/events/GEM.h"
#include "foundation/utils/CommonFunction.h"

namespace zumzum {

using engine::Vector2Int;
using engine::Vector3;

namespace {

std::string CellText(Vector2Int cell) {
    return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
}

/// Whether a ball at point (board space) touches the cells a spawn of that side would cover from cell:
/// pieces stand centred on their cells, one cell plus the gap apart.
bool BallOnSpawn(Vector3 point, Vector2Int cell, int side) {
    const float pitchX = GameData::monsterWidth + GameData::monsterInterval;
    const float pitchY = GameData::monsterHeight + GameData::monsterInterval;
    const float span = static_cast<float>(side - 1) * 0.5f;
    const float centreX = (static_cast<float>(cell.x) + span) * pitchX;
    const float centreY = (static_cast<float>(cell.y) + span) * pitchY;
    const float halfX = span * pitchX + GameData::monsterWidth * 0.5f + GameData::ballRadius;
    const float halfY = span * pitchY + GameData::monsterHeight * 0.5f + GameData::ballRadius;
    return std::abs(point.x - centreX) <= halfX && std::abs(point.y - centreY) <= halfY;
}

}  // namespace

void BaseMonster::MonsterDeath() {
    if (hasLeftBoard) return;
    hasLeftBoard = true;
    SetHP(0);
    StageDropManager::instance()->OnMonsterDeath(this);
    isShowHp(false);
    GEM::instance()->OnEvent(GameEventEnum::ChessWipeOut, gameObject());
    MonsterDeathEvent();
    ClearBuff();
}

void BaseMonster::MonsterDeathEvent() {
    if (DeathEventType() == static_cast<int>(eMonsterDeathEventType::eCreateMonster)) DeathCreateMonster();
    GEM::instance()->OnEvent(GameEventEnum::UpdateRayCast);
}

void BaseMonster::DeathCreateMonster() {
    // The controller of the running battle; none outside a battle.
    GameCtrl* ctrl = engine::FindObjectOfType<GameCtrl>();
    if (ctrl == nullptr) return;
    // Cells are laid out in the board's space, the space the pieces stand in.
    const engine::Transform* board = transform()->parent();
    for (int id : CommonFunction::SplitFromIntList(m_info->m_deathEventArgs, ",")) {
        const MonsterConfigInfo* row = MonsterConfigInfo::GetInfoById(id);
        if (row == nullptr) {
            engine::Log::Error(std::string(MonsterTexts::kDeathSpawnMissing) + std::to_string(id));
            continue;
        }
        const int side = row->GetSize().x;
        // Taken again for every spawn, so a second spawn sees the cell the first one took.
        std::vector<Vector2Int> candidates;
        for (const auto& [cell, freeSide] : GameData::GetMaxSizeDict(false, false))
            if (freeSide >= side) candidates.push_back(cell);
        std::vector<Vector3> balls;
        if (BallSystem* system = BallSystem::Instance())
            for (engine::Vector2 ball : system->GetBallsPos())
                balls.push_back(board == nullptr ? Vector3{ball.x, ball.y, 0}
                                                 : board->InverseTransformPoint({ball.x, ball.y, 0}));
        for (size_t k = candidates.size(); k-- > 0;) {
            const Vector2Int cell = candidates[k];
            for (const Vector3& ball : balls) {
                if (BallOnSpawn(ball, cell, side)) {
                    MyDebug::LogCyan(std::string(MonsterTexts::kCandidateRemoved) + CellText(cell));
                    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(k));
                    break;
                }
            }
        }
        if (candidates.empty()) {
            engine::Log::Error(MonsterTexts::kNoPlaceLeft);
            return;
        }
        const Vector2Int cell = CommonFunction::RandomItemByList(candidates);
        MyDebug::LogCyan(std::string(MonsterTexts::kDeathSpawnCell) + CellText(cell));
        ctrl->CreateMonster(id, GameData::CurLayerMonsterHp, cell);
    }
    MonsterCtrl::UpdateMonsterSibiling();
}

}  // namespace zumzum
