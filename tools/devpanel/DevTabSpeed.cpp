// Tab 4, speed: the time scale, the battle layer and battle actions. They are meant for a running battle:
// without one they do nothing and say so on the console.
#include "battle/GameCtrl.h"
#include "battle/board/GameData.h"
#include "battle/drops/StageDropManager.h"
#include "battle/monsters/BaseMonster.h"
#include "battle/player/PlayerCtrl.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "tools/devpanel/DevAssistantGUI.h"
#include "tools/devpanel/OGUIConsole.h"
#include "ui/panels/PanelResult.h"
#include "ui/panels/PanelSelectSkill.h"

namespace zumzum {

// Guard shared by the battle buttons here and on the skills tab. It looks the battle up at the
// press, not when the button is drawn, and prints the line itself, so callers only have to stop on
// null.
GameCtrl* DevAssistantGUI::RunningBattle() {
    GameCtrl* battle = GameCtrl::Instance();
    if (battle == nullptr) OGUIConsole::Print("developer panel: no battle is running");
    return battle;
}

namespace {
// The cell in front of the last boss met column by column; (0, 0) without one.
engine::Vector2Int InFrontOfTheBoss() {
    engine::Vector2Int target{0, 0};
    for (int x = 0; x < GameData::MonsterXCount; ++x)
        for (int y = 0; y < GameData::MonsterYCount; ++y) {
            BaseMonster* piece = GameData::GetCell({x, y});
            // The search does not stop at the first hit, so a later column, or a higher y in the
            // same column, replaces it. The target comes from the piece's own x and y, not from
            // the cell: a boss at (3, 5) gives (4, 4), one at (3, 0) gives (4, 0), as y is kept
            // from going below 0.
            if (piece != nullptr && !piece->isPlaceHolder() && piece->isBoss() && !piece->isObs())
                target = {piece->x + 1, std::max(0, piece->y - 1)};
        }
    return target;
}
}  // namespace

void DevAssistantGUI::DrawSpeed() {
    const std::pair<const char*, float> speeds[] = {
        {"0.01倍速", 0.01f}, {"0.03倍速", 0.03f}, {"0.05倍速", 0.05f}, {"0.1倍速", 0.1f},
        {"0.3倍速", 0.3f},   {"0.5倍速", 0.5f},   {"1倍速", 1},        {"2倍速", 2}};
    // These set the time scale directly and do not ask for a battle, so they act outside one too.
    // The scale is captured by value, as the array ends with this call.
    for (const auto& [caption, scale] : speeds)
        Button([scale] { engine::Time::SetTimeScale(scale); }, caption);
    // Six buttons, for 10, 20 and so on up to 60. A press stores the number only; no battle method
    // is called.
    for (int layer = 10; layer <= 60; layer += 10)
        Button([layer] { GameData::CurStageLayer = layer; }, "跳到" + std::to_string(layer) + "层");
    Button(
        [] {
            if (RunningBattle() == nullptr) return;
            if (PanelSelectSkill* panel = PanelSelectSkill::Create()) panel->SetInit(1);
        },
        "选技能");
    Button(
        [] {
            if (RunningBattle() == nullptr) return;
            StageResultArgs result = StageDropManager::instance()->GetStageTotalDropInfo();
            result.addExp = 1000;
            if (PanelResult* panel = PanelResult::Create()) panel->SetInit(result);
        },
        "结算");
    Button(
        [] {
            if (GameCtrl* battle = RunningBattle()) battle->OnReStartCallBack();
        },
        "重玩");
    Button(
        [] {
            if (RunningBattle() != nullptr) StageDropManager::instance()->CreateEquipDrop();
        },
        "掉落装备");
    Button(
        [] {
            if (RunningBattle() != nullptr) StageDropManager::instance()->PickupDrop(nullptr);
        },
        "拾取道具");
    Button(
        [] {
            if (RunningBattle() == nullptr) return;
            if (PlayerCtrl* player = PlayerCtrl::Current()) player->SetPlayMove(engine::Random::value() * 10);
        },
        "随机玩家移动");
    Button(
        [] {
            GameCtrl* battle = RunningBattle();
            if (battle == nullptr) return;
            for (int x = 0; x < GameData::MonsterXCount; ++x)
                battle->CreateMonster(9001, 200, {x, GameData::MonsterCreateY});
        },
        "创建一排怪物");
    Button(
        [] {
            // The cell is worked out at the press and only after the battle check; with no boss on
            // the board the monster goes to (0, 0).
            if (GameCtrl* battle = RunningBattle()) battle->CreateMonster(1001, 200, InFrontOfTheBoss());
        },
        "在Boss 面前创建小怪");
}

}  // namespace zumzum
