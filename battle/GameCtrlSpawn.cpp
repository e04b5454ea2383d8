// GameCtrl: loading a stage layout and spawning its layers.
#include <algorithm>
#include <string>

#include "battle/BattleTexts.h"
#include "battle/GameCtrl.h"
#include "battle/aim/HelpLine.h"
#include "battle/balls/BallSystem.h"
#include "battle/board/GameData.h"
#include "battle/board/StageLayoutCheck.h"
#include "battle/drops/StageDropManager.h"
#include "battle/monsters/BaseMonster.h"
#include "battle/monsters/MonsterCtrl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/events/GEM.h"
#include "foundation/resources/LoadManager.h"

namespace zumzum {

using engine::Vector2Int;

namespace {

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// An int in [a, b], both ends included.
int RangeInclusive(int a, int b) {
    // The engine's integer Range leaves out its upper end, so 0 to 3 is asked for as Range(0, 4).
    return engine::Random::Range(a, b + 1);
}

// The side of the free square a piece needs: its larger extent.
int SideNeeded(const MonsterConfigInfo& row) {
    // A piece of 2 by 3 needs a free square of side 3.
    const Vector2Int size = row.GetSize();
    return std::max(size.x, size.y);
}

}  // namespace

std::optional<float> GameCtrl::LoadStageData(int stage) {
    const std::string name = "StageInfo" + std::to_string(stage);
    // The cast gives null for a missing layout and for data of another type alike; both are
    // reported as a missing stage.
    auto info = std::dynamic_pointer_cast<const MyStageInfo>(LoadManager::LoadDatalit(name));
    if (!info) {
        engine::Log::Error(std::string(BattleTexts::kStageMissing) + std::to_string(stage));
        return std::nullopt;
    }
    return StartStage(std::move(info), name);
}

std::optional<float> GameCtrl::StartStage(std::shared_ptr<const MyStageInfo> info, std::string_view name) {
    m_layoutFaults = StageLayoutCheck::Check(*info, name);
    for (const std::string& line : m_layoutFaults.lines)
        engine::Log::Error(line);
    if (m_layoutFaults.stageFaulty) {
        // With no layout, isTopLayer reports true and CreateBossRandomMonster returns 0, so a
        // later spawn call does nothing.
        m_info = nullptr;
        return std::nullopt;
    }
    m_info = std::move(info);
    StageDropManager::instance()->ResolveStageDrop(m_info->totalMonsterCount);
    // The grid and the cell size must be in place before CreateLayerMonster below, which tests
    // cells and sizes pieces by them.
    GameData::NewGrid(m_info->rowCount);
    GameData::CurStageAtk = m_info->monsterAtk;
    // With m_bloodBag 5 and an attack of 20 the stage's health value is 100.
    GameData::CurStageHealthVal = m_info->m_bloodBag * static_cast<float>(m_info->monsterAtk);
    BallSystem::Instance()->AddBall(BallSystem::kNormalBall, 1);
    const float columns = static_cast<float>(m_info->rowCount);
    const float interval = GameData::monsterInterval;
    // The columns and one more gap than columns fill the board's width. A board 700 wide with gap
    // 10 and 6 columns gives (700 - 70) / 6 = 105.
    GameData::monsterWidth = (chessboard_size.x - interval * (columns + 1)) / columns;
    GameData::monsterHeight = GameData::monsterWidth;
    if (chess_parent && chess_content) {
        const engine::Vector3 board = chess_content->localPosition();
        // The centre of cell (0, 0), taking the board's position as its middle. For the 700-wide
        // board at x 0 that is -350 + 10 + 52.5 = -287.5. Vertically no gap is added below the
        // lowest row.
        chess_parent->SetLocalPosition(
            {board.x - chessboard_size.x * 0.5f + interval + GameData::monsterWidth * 0.5f,
             board.y - chessboard_size.y * 0.5f + GameData::monsterHeight * 0.5f, 0});
        // Comes after both the cell size and the parent's position are set, since the grid is
        // derived from them.
        AlignPhysicsGrid();
    }
    const float entry = CreateLayerMonster();
    // The first turn waits for the longest entry animation. The start skill is checked before the
    // round starts; a first layer that spawns nothing gives 0 and the turn still begins.
    After(entry, [this] {
        SafaAreaTopBar();
        CheckStartSkill();
        OnPlayerRoundStart();
    });
    return entry;
}

bool GameCtrl::isTopLayer() const {
    // CurStageLayer is the 1-based layer to spawn next, so one less is the number spawned. With 10
    // layers this turns true when it reaches 11. A missing layout counts as done, which keeps
    // CreateLayerMonster from reading it.
    return m_info == nullptr || GameData::CurStageLayer - 1 >= m_info->totalLayer;
}

// The pool must not be empty; both callers test that first. The result refers into the pool.
const RandomMonsterInfo& GameCtrl::PickByWeight(const std::vector<RandomMonsterInfo>& pool) {
    int sum = 0;
    for (const RandomMonsterInfo& entry : pool)
        sum += entry.weight;
    // With weights 1 and 3 the draw is 0 to 4: 0 and 1 give the first entry, 2 to 4 the second.
    const int draw = RangeInclusive(0, sum);
    int running = 0;
    for (const RandomMonsterInfo& entry : pool) {
        running += entry.weight;
        if (running >= draw) return entry;
    }
    return pool.back();
}

float GameCtrl::SpawnDrawn(int monsterId, int hp, std::vector<Vector2Int>& working, int drawn) {
    // Copied out because the erase below shifts the list. The drawn index must lie within the
    // list.
    Vector2Int cell = working[drawn];
    const MonsterConfigInfo* row = MonsterConfigInfo::GetInfoById(monsterId);
    // An unknown id returns before anything is erased, so its cell stays available to the next
    // piece.
    if (row == nullptr) return 0;
    if (row->isBoss()) {
        // A boss does not use up the drawn cell; GetBossCreatePos removes the spawn cell it
        // settles on, if it uses one.
        std::optional<Vector2Int> bossCell = GetBossCreatePos(working, *row);
        if (!bossCell) {
            engine::Log::Error("boss " + std::to_string(monsterId) +
                               " has no free square on the board; not spawned");
            return 0;
        }
        cell = *bossCell;
    } else {
        working.erase(working.begin() + drawn);
    }
    return CreateMonster(monsterId, hp, cell);
}

float GameCtrl::CreateLayerMonster() {
    if (isTopLayer()) return CreateBossRandomMonster();
    const int layer = GameData::CurStageLayer;
    const RowStageInfo& record = m_info->stageInfoList[layer - 1];
    // The warning comes one layer ahead: with a boss listed for layer 5, it is given while layer 4
    // spawns.
    if (Contains(m_info->m_bossShowList, layer + 1)) {
        engine::Log::Error(BattleTexts::kBossNextLayer);
        GEM::instance()->OnEvent(GameEventEnum::ShowBossWaring);
    }
    // Kept beyond this layer, because the boss-phase pieces take the last layer's health.
    GameData::CurLayerMonsterHp = record.monsterHP;
    GameData::RefreshMonsterBirthPointList();
    // A copy, so that striking out used cells leaves the shared list as it was refreshed.
    std::vector<Vector2Int> working = GameData::MonsterBirthPointList;
    const bool isBossLayer = Contains(m_info->m_bossShowList, layer);
    float result = 0;
    // A faulty layer spawns nothing but is still counted below, so the stage can move on to the
    // next one.
    if (m_layoutFaults.LayerSpawns(layer - 1)) {
        for (size_t i = 0; i < record.fixMonsterList.size(); ++i) {
            const std::vector<int>& ids = record.fixMonsterList[i].rowList;
            for (size_t column = 0; column < ids.size(); ++column) {
                // The fixed rows run downwards from MonsterCreateY: entry 0 is on that row, entry
                // 2 two rows lower. An id of 0 leaves the cell empty.
                const Vector2Int cell{static_cast<int>(column),
                                      GameData::MonsterCreateY - static_cast<int>(i)};
                if (ids[column] == 0 || GameData::GetCell(cell) != nullptr) continue;
                result = std::max(result, CreateMonster(ids[column], record.monsterHP, cell));
                std::erase(working, cell);
            }
        }
        // The random list counts as a single piece here, because only whether anything was to be
        // drawn matters.
        const size_t drawnPieces = record.mustMonsterList.size() + (record.randomMonsterList.empty() ? 0 : 1);
        if (working.empty() && drawnPieces > 0)
            engine::Log::Error("layer " + std::to_string(layer) +
                               " has no free spawn cell; its drawn pieces do not spawn");
        // SpawnDrawn takes at most one cell from the list, so this limit guarantees a cell for
        // every draw. With 3 cells and 5 listed pieces only the first 3 are tried.
        const size_t must = std::min(working.size(), record.mustMonsterList.size());
        for (size_t k = 0; k < must; ++k) {
            const int drawn = engine::Random::Range(0, static_cast<int>(working.size()));
            result =
                std::max(result, SpawnDrawn(record.mustMonsterList[k], record.monsterHP, working, drawn));
        }
        if (!record.randomMonsterList.empty()) {
            const int count = RangeInclusive(record.randomCountMin, record.randomCountMax);
            // Limited by what the listed pieces left over, for the same reason.
            const int n = std::min(static_cast<int>(working.size()), count);
            for (int k = 0; k < n; ++k) {
                // The cell is drawn before the entry.
                const int drawn = engine::Random::Range(0, static_cast<int>(working.size()));
                const RandomMonsterInfo& entry = PickByWeight(record.randomMonsterList);
                result = std::max(result, SpawnDrawn(entry.monsterId, record.monsterHP, working, drawn));
            }
        }
    }
    // Advanced before the label is updated, since the label shows CurStageLayer - 1.
    GameData::CurStageLayer = layer + 1;
    UpdateLayerLabel(isBossLayer);
    return result;
}

std::optional<Vector2Int> GameCtrl::GetBossCreatePos(std::vector<Vector2Int>& createPosList,
                                                     const MonsterConfigInfo& info) {
    const int side = SideNeeded(info);
    // Maps a cell to the side of the free square that starts there; a cell not in it does not fit.
    const FreeSquares squares = GameData::GetMaxSizeDict(true, false);
    auto fits = [&](Vector2Int cell) {
        const int* found = squares.Find(cell);
        return found != nullptr && *found >= side;
    };
    for (auto it = createPosList.begin(); it != createPosList.end(); ++it) {
        const Vector2Int below{it->x, it->y - 1};
        if (!fits(below)) continue;
        // The erase invalidates the iterator, so the search must end here.
        createPosList.erase(it);
        return below;
    }
    std::optional<Vector2Int> best;
    for (const auto& [cell, cellSide] : squares) {
        if (cellSide < side) continue;
        // Highest row first, then the leftmost column, so the choice does not hang on the order of
        // the map. Among (0, 5), (3, 7) and (1, 7) it takes (1, 7).
        if (!best || cell.y > best->y || (cell.y == best->y && cell.x < best->x)) best = cell;
    }
    return best;
}

float GameCtrl::CreateBossRandomMonster() {
    // The null test has to stay first, as the other tests read the layout or assume one.
    if (m_info == nullptr || m_info->m_bossRandomMonsterList.empty() || m_layoutFaults.bossPoolFaulty)
        return 0;
    const int count = RangeInclusive(m_info->m_bossRandomMonsterMin, m_info->m_bossRandomMonsterMax);
    float result = 0;
    for (int k = 0; k < count; ++k) {
        const RandomMonsterInfo& entry = PickByWeight(m_info->m_bossRandomMonsterList);
        const MonsterConfigInfo* row = MonsterConfigInfo::GetInfoById(entry.monsterId);
        if (row == nullptr) continue;
        const int side = SideNeeded(*row);
        std::vector<Vector2Int> cells;
        // Measured again for every piece, because the one before may have filled part of the
        // board.
        for (const auto& [cell, cellSide] : GameData::GetMaxSizeDict(false, false))
            if (cellSide >= side) cells.push_back(cell);
        if (cells.empty()) {
            engine::Log::Error("boss-phase piece " + std::to_string(entry.monsterId) +
                               " has no free square on the board; not spawned");
            // Only this piece is given up; a later draw may be smaller and still fit.
            continue;
        }
        const Vector2Int cell = cells[engine::Random::Range(0, static_cast<int>(cells.size()))];
        result = std::max(result, CreateMonster(entry.monsterId, GameData::CurLayerMonsterHp, cell));
    }
    return result;
}

float GameCtrl::CreateMonster(int monsterId, int monsterHp, Vector2Int pos) {
    const MonsterConfigInfo* row = MonsterConfigInfo::GetInfoById(monsterId);
    if (row == nullptr) return 0;
    // A row with no size type takes a single cell.
    const Vector2Int size = row->m_sizeType.empty() ? Vector2Int{1, 1} : row->GetSize();
    // Tested before the counter and the pool are touched, so a refused piece uses up neither a
    // number nor an object.
    if (!GameData::IsFootprintFree(pos, size)) {
        engine::Log::Error(BattleTexts::kSpawnCellTaken);
        return 0;
    }
    GameData::CreateMonsterCount += 1;
    engine::GameObject* go = GetMonsterForObjectPool(monsterId, row->m_stampletName);
    if (go == nullptr) return 0;
    go->SetName(row->isBoss() ? "Boss_" + std::to_string(monsterId)
                              : "Monster_" + std::to_string(GameData::CreateMonsterCount));
    go->SetActive(true);
    auto* piece = go->GetComponent<BaseMonster>();
    if (piece == nullptr) {
        engine::Log::Error("the template " + row->m_stampletName + " has no board piece");
        return 0;
    }
    // The cast only meets the parameter's type. The row is the config entry looked up by id, not a
    // copy made for this piece.
    piece->UpdateItem(const_cast<MonsterConfigInfo*>(row), monsterHp, pos);
    const float entryTime = piece->PlayInAnim();
    piece->SetChessPosAndSize(GameData::monsterWidth, GameData::monsterHeight, GameData::monsterInterval);
    MonsterCtrl::ShowMonsterInEffect(piece, chess_parent.Get());
    // From here on the board knows the piece, so it is registered only once it has been bound and
    // placed.
    GameData::AddMonster(pos, piece);
    GameData::ShowMonsterDetailsTips(monsterId, monsterShowTipsParent.Get());
    return entryTime;
}

engine::GameObject* GameCtrl::GetMonsterForObjectPool(int monsterID, const std::string& stampletName) {
    // Indexing the map creates an empty pool the first time an id is asked for.
    return GameData::TakeOrInstance(allMonsterPools[monsterID], stampletName, chess_parent);
}

void GameCtrl::UpdateLayerLabel(bool isCreateBoss) {
    if (!layerText) return;
    layerText->SetText(isCreateBoss ? std::string(BattleTexts::kBossLabel)
                                    : std::to_string(GameData::CurStageLayer - 1));
}

void GameCtrl::RemapReferences(const engine::CloneMap& map) {
    // When the object is cloned, each reference has to be pointed at the clone's own counterpart;
    // one left out of this list would go on naming the source's object.
    map.Remap(sceneImage);
    map.Remap(topbar);
    map.Remap(gold_text);
    map.Remap(bossShowTips);
    map.Remap(SelectSkillTips);
    map.Remap(skillNameLabel);
    map.Remap(skillDesLabel);
    map.Remap(chess_content);
    map.Remap(chess_parent);
    map.Remap(monsterShowTipsParent);
    map.Remap(layerText);
    map.Remap(ballStartPoint);
    map.Remap(ballUI);
    map.Remap(line);
    map.Remap(bg_canelShoot);
    map.Remap(combo);
    map.Remap(comboText);
    map.Remap(guideAnim);
    map.Remap(monsterBulletParent);
    map.Remap(dropParent);
    map.Remap(EffectParent);
}

}  // namespace zumzum
