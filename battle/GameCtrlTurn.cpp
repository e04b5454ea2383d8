// GameCtrl: stage entry and exit, the turn cycle, the pieces' removal, the pass and the loss.
#include <string>

#include "SkillConfigInfo.gen.h"
#include "SoundInfo.gen.h"
#include "battle/BattleScreens.h"
#include "battle/GameCtrl.h"
#include "battle/StageSettlement.h"
#include "battle/aim/HelpLine.h"
#include "battle/balls/Ball.h"
#include "battle/balls/BallSystem.h"
#include "battle/board/GameData.h"
#include "battle/buffs/BuffSystem.h"
#include "battle/drops/StageDropManager.h"
#include "battle/effects/EffectSystem.h"
#include "battle/monsters/BaseMonster.h"
#include "battle/monsters/MonsterCtrl.h"
#include "battle/monsters/MonsterMovePipeline.h"
#include "battle/monsters/MonsterTypes.h"
#include "battle/player/PlayerCtrl.h"
#include "battle/skills/ComboSystem.h"
#include "battle/skills/SkillSystem.h"
#include "data/player/Data.h"
#include "data/settings/GameSceneConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/events/GEM.h"
#include "foundation/resources/LoadManager.h"
#include "foundation/timers/DelayFunction.h"
#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/Commonfun.h"
#include "services/analytics/LogEvent.h"

namespace zumzum {

namespace {

// Reads one wait through a member pointer, and only when the step has something to wait for. With
// nothing due, or no config, the wait is zero and the turn moves straight on to scheduling its
// next step.
float ConfigWait(float GameSceneConfig::*field, bool due) {
    std::shared_ptr<GameSceneConfig> config = GameData::gameConfig();
    return due && config ? (*config).*field : 0.0f;
}

// The turn's delays are plain continuations of the controller, not keyed: each runs once.
DelayFunction::VoidDelegate Continuation(std::function<void()> then) {
    return DelayFunction::VoidDelegate::FromLambda(std::move(then));
}

}  // namespace

std::string_view ToString(EGameState state) {
    switch (state) {
        case EGameState::eInit:
            return "eInit";
        case EGameState::ePlayering:
            return "ePlayering";
        case EGameState::eOver:
            return "eOver";
        case EGameState::ePass:
            return "ePass";
    }
    // Reached only by a value outside the enumerators; the caller then gets an empty view.
    return {};
}

// The static Ref reads as null once the scene object is destroyed, so the next call loads the
// template again under the tagged canvas. The result is null when the canvas or the template can't
// be found, so callers have to check it.
GameCtrl* GameCtrl::Instance() {
    static engine::Ref<GameCtrl> instance;
    if (GameCtrl* alive = instance.Get()) return alive;
    engine::GameObject* canvas = engine::GameObject::FindWithTag(kCanvasTag);
    if (canvas == nullptr) {
        engine::Log::Error("Not Find Tag GameCanvas");
        return nullptr;
    }
    engine::GameObject* scene = LoadManager::Load(kSceneTemplate);
    if (scene == nullptr) return nullptr;
    scene->transform()->SetParent(canvas->transform(), false);
    instance = scene->GetComponent<GameCtrl>();
    return instance.Get();
}

// The callbacks given to this capture a bare this, so the delay must belong to the controller's
// own object and not outlive it.
void GameCtrl::After(float seconds, std::function<void()> then) {
    DelayFunction::Static_RunFunctionForSeconds(Continuation(std::move(then)), gameObject(), seconds);
}

void GameCtrl::InitGameScene() {
    if (chess_content) chessboard_size = chess_content->sizeDelta();
    if (ballUI && ballStartPoint) ballUI->SetLocalPosition(ballStartPoint->localPosition());
    GameData::MonsterBulletParent = monsterBulletParent;
    BallSystem::Instance()->BallRoot = ballStartPoint;
    EffectSystem::Instance()->EffectParent = EffectParent;
    StageDropManager::instance()->dropParent = dropParent;
    GameData::InitMoveSequenceList();
    WireBattleSeams();
    LiftTouchCanvas();
    if (line) line->InitHelpLine();
}

void GameCtrl::InitGameScenePool() {
    BallSystem::Instance()->InitBallPool();
    StageDropManager::instance()->InitDropPool();
    btn_pause = BattleScreens::Current().OpenHud();
}

void GameCtrl::OnEnterMain() {
    Commonfun::PlayAudio(kEnterSound);
    // The clock GetGameDurationTime reads.
    GameData::EnterGameTime = CommonFunction::GetSystemTime();
    ShowStageBackground();
    if (PlayerCtrl* player = PlayerCtrl::Current()) player->UpdatePlayerHP();
    UpdateCurBallsCount();
    StageDropManager::instance()->RegisterEvent();
    SetBallTextPos();
    // Shooting stays closed during the entry animation; OnPlayerRoundStart opens it.
    SetCanShoot(false);
    InitEvent();
    ResetData();
    UpdateTopBar(0);
    // The stage loads when the entry animation ends. Without a player there is no animation to
    // end, so the load runs at once and the stage still starts.
    const auto load = [this] { LoadStageData(Data::Instance()->HomeLevelIndex); };
    if (PlayerCtrl* player = PlayerCtrl::Current())
        player->PlayAnim(GameData::playerInAnim, Continuation(load));
    else
        load();
}

void GameCtrl::OnExitGameScene() {
    BattleScreens::Current().CloseBattlePanels();
    // Has to come before the clearing below: settling reads m_gameState, the stage's drops and
    // GameData's layer and monster counts.
    SettleLeftStage();
    UnInitEvent();
    GameData::ClearOnExitScene();
    StageDropManager::instance()->RemoveEvent();
    BallSystem::Instance()->ClearOnExitScene();
    SkillSystem::Instance()->Clear();
    BuffSystem::Instance()->Clear();
    MonsterCtrl::ClearOnExitScene();
    EffectSystem::Instance()->ClearOnExitScene();
    allMonsterPools.clear();
    engine::Object::Destroy(gameObject());
}

// Also runs after OnExitGameScene has already unhooked the events, so UnInitEvent must tolerate a
// second call. The touch canvas is destroyed separately here.
void GameCtrl::OnDestroy() {
    UnInitEvent();
    ResetSpeed();
    if (m_touchCanvas) engine::Object::Destroy(m_touchCanvas.Get());
}

// Common ground for entry, restart and replay: it puts the turn state and the shared battle
// systems back to a stage's start, but loads nothing. Each caller follows it with LoadStageData.
void GameCtrl::ResetData() {
    for (auto& [id, pool] : allMonsterPools)
        pool.ClearActiveList(true);
    SetCanShoot(false);
    m_gameState = EGameState::eInit;
    // Reopens the one settlement a stage is allowed; left true, ShowResult would return early for
    // the new attempt.
    m_stageSettled = false;
    ResetSpeed();
    StopTriggerBackBall();
    needAddBalls = 0;
    BallSystem::Instance()->Clear();
    StageDropManager::instance()->Clear();
    SkillSystem::Instance()->Clear();
    BuffSystem::Instance()->Clear();
    GameData::ClearOnStart();
    SetBallUIPosition(0);
    // Zeroed along with the launcher's own x below, because OnPlayerRoundEnd moves the launcher to
    // this value and would otherwise carry over a point from the last attempt. The launcher's y is
    // kept.
    m_nextStartShootPointX = 0;
    if (ballStartPoint) {
        const engine::Vector3 at = ballStartPoint->localPosition();
        ballStartPoint->SetLocalPosition({0, at.y, 0});
    }
    UpdateTopBar(0);
    UpdateLayerLabel(false);
}

void GameCtrl::OnReStartCallBack() {
    ResetData();
    BallSystem::Instance()->ReturnAllBalls(false);
    LoadStageData(Data::Instance()->HomeLevelIndex);
}

void GameCtrl::OnReplayCallBack() {
    ResetData();
    LoadStageData(Data::Instance()->HomeLevelIndex);
}

// One list serves both hooking and unhooking, so a handler added here is also taken off again. The
// bindings hold a raw this and must be undone before the controller is gone. Each callback's
// parameter type has to match what the event is raised with.
void GameCtrl::HookBus(bool hook) {
    const auto apply = [hook](GameEventEnum member, const auto& handler) {
        GEM::Hook(hook, member, handler);
    };
    using Pointer = engine::Callback<void(engine::PointerEventData)>;
    using Object = engine::Callback<void(engine::GameObject*)>;
    using Void = engine::Callback<void()>;
    apply(GameEventEnum::launchBallDown, Pointer::bind<&GameCtrl::OnLanuchDown>(this));
    apply(GameEventEnum::launchBallMove, Pointer::bind<&GameCtrl::OnLanuchMove>(this));
    apply(GameEventEnum::launchBallUp, Pointer::bind<&GameCtrl::OnLanuchUp>(this));
    apply(GameEventEnum::shootBall, engine::Callback<void(Ball*)>::bind<&GameCtrl::OnBallShot>(this));
    apply(GameEventEnum::recycleBall, engine::Callback<void(Ball*)>::bind<&GameCtrl::OnBallReturned>(this));
    apply(GameEventEnum::ComboUpdate, engine::Callback<void(int)>::bind<&GameCtrl::OnComboUpdate>(this));
    apply(GameEventEnum::FristBallBack,
          engine::Callback<void(engine::Vector3)>::bind<&GameCtrl::OnFristBallBack>(this));
    apply(GameEventEnum::ShowGuideAnim, Void::bind<&GameCtrl::OnGuideAnim>(this));
    apply(GameEventEnum::UpdateCurBallCount, Void::bind<&GameCtrl::OnUpdateCurBallCount>(this));
    apply(GameEventEnum::ChessWipeOut, Object::bind<&GameCtrl::OnChessCallBack>(this));
    apply(GameEventEnum::MonsterButtomElim, Object::bind<&GameCtrl::OnMonsterButtomElim>(this));
    apply(GameEventEnum::AddBallsWipeOut,
          engine::Callback<void(BaseMonster*)>::bind<&GameCtrl::OnAddBallsWipeOutCallBack>(this));
    apply(GameEventEnum::GameOver, Void::bind<&GameCtrl::OnGameOver>(this));
    apply(GameEventEnum::StagePass, Void::bind<&GameCtrl::OnStagePass>(this));
    apply(GameEventEnum::replayStage, Void::bind<&GameCtrl::OnReplayCallBack>(this));
    apply(GameEventEnum::restartStage, Void::bind<&GameCtrl::OnReStartCallBack>(this));
    apply(GameEventEnum::resurgence,
          engine::Callback<void(eResurgenceType)>::bind<&GameCtrl::OnResurgenceCallBack>(this));
    apply(GameEventEnum::GetSkill, engine::Callback<void(int)>::bind<&GameCtrl::OnGetSkill>(this));
    apply(GameEventEnum::SelectSkill,
          engine::Callback<void(SkillConfigInfo*)>::bind<&GameCtrl::OnSelectSkill>(this));
    // The event's int is the gold before the pick-up: with 30 sent and a total of 45, the label
    // counts from 30 to 45.
    apply(GameEventEnum::PickUpFinished, engine::Callback<void(int)>::bind<&GameCtrl::UpdateTopBar>(this));
    apply(GameEventEnum::ShowBossWaring, Void::bind<&GameCtrl::ShowBossTips>(this));
    HookPauseButton(hook);
}

// Opens the player's half of the turn; MonsterRoundEnd calls it to close the cycle. The first-ball
// flag is cleared before shooting opens, so the new volley starts without the last one's mark.
void GameCtrl::OnPlayerRoundStart() {
    GameData::SetisFristBallBack(false);
    GameData::SetisHasMonster(true);
    CheckGameGuide();
    MonsterCtrl::CheckMonsterReadyAtkAnim();
    SetCanShoot(true);
    SkillSystem::Instance()->AddRound();
    BuffSystem::Instance()->OnPlayerRoundStart();
}

void GameCtrl::OnBallReturned(Ball*) {
    UpdateHoldBallCount();
    BallSystem* balls = BallSystem::Instance();
    // The volley is over only when the held balls match the total: with 10 balls, the ninth return
    // does nothing and the tenth ends the round.
    if (balls->TotalBallCount() == balls->HoldBallCount()) OnAllBallsReturned();
}

// Starts the monsters' half of the turn, a chain in which each step schedules the next:
// MonsterRound, MonsterBossRound, MonsterMoveStep, MonsterLayerStep, MonsterRoundEnd. It begins in
// the pick-up's callback, so the monsters wait until the drops are collected.
void GameCtrl::OnAllBallsReturned() {
    StopTriggerBackBall();
    OnPlayerRoundEnd();
    StageDropManager::instance()->PickupDrop([this] { MonsterRound(); });
}

void GameCtrl::OnPlayerRoundEnd() {
    if (ballStartPoint) {
        const engine::Vector3 at = ballStartPoint->localPosition();
        ballStartPoint->SetLocalPosition({m_nextStartShootPointX, at.y, 0});
    }
    BallSystem* balls = BallSystem::Instance();
    // Balls earned during the round join here, not in mid-volley, so the total OnBallReturned
    // compares against isn't raised by them while balls are flying. Three earned balls add three
    // normal ones, and the counter is then zeroed so they aren't added twice.
    balls->AddBall(BallSystem::kNormalBall, needAddBalls);
    balls->SetIsBeganRecycle(false);
    needAddBalls = 0;
    ResetSpeed();
    if (combo) combo->SetActive(false);
    ComboSystem::Instance()->ResetCombo();
}

void GameCtrl::MonsterRound() {
    const bool anyReady = MonsterCtrl::MonsterNormalAtkRound();
    // Runs after the ordinary attacks have been started but before their wait, so props on the
    // bottom row leave while that wait runs.
    CheckPropButtomElim();
    After(ConfigWait(&GameSceneConfig::batmanAtkTime, anyReady), [this] { MonsterBossRound(); });
}

void GameCtrl::MonsterBossRound() {
    const bool anyReady = MonsterCtrl::MonsterBossAtkRound();
    After(ConfigWait(&GameSceneConfig::bossAtkTime, anyReady), [this] { MonsterMoveStep(); });
}

// The point where the turn can stop. A loss raised during the attacks only marks the state, and it
// is acted on here once both attack waits are over. A pass ends the chain silently, because
// StageWon brings up the result itself.
void GameCtrl::MonsterMoveStep() {
    if (m_gameState == EGameState::ePass) return;
    if (m_gameState == EGameState::eOver) {
        GameOver();
        return;
    }
    // The pipeline's waits are owned by the controller's object, so this call dies with it.
    MonsterMovePipeline::timerOwner = gameObject();
    MonsterCtrl::MoveMonster([this] { MonsterLayerStep(); });
}

// CreateLayerMonster returns how long the new layer takes to enter, and the player's round waits
// that long. Sibling order is updated after the creation so that it covers the new pieces.
void GameCtrl::MonsterLayerStep() {
    const float entry = CreateLayerMonster();
    MonsterCtrl::UpdateMonsterSibiling();
    After(entry, [this] { MonsterRoundEnd(); });
}

void GameCtrl::MonsterRoundEnd() {
    if (PlayerCtrl* player = PlayerCtrl::Current()) player->MonsterRoundEnd();
    OnPlayerRoundStart();
}

// Scans row 0 for props that are removed at the bottom, passing over empty cells, placeholders and
// other pieces. An add-ball or skill-ball prop still gives its reward on the way out.
void GameCtrl::CheckPropButtomElim() {
    if (m_info == nullptr) return;
    for (int x = 0; x < GameData::MonsterXCount; ++x) {
        BaseMonster* piece = GameData::GetMonster({x, 0});
        if (piece == nullptr || piece->isPlaceHolder() || !piece->isProp() || !piece->isButtomElim())
            continue;
        const eMonsterCharacterType character = piece->GetCharacterType();
        // OnPlayerRoundEnd has already emptied the counter for this turn, so this ball joins at
        // the end of the next player round.
        if (character == eMonsterCharacterType::eAddBall) ++needAddBalls;
        if (character == eMonsterCharacterType::eSkillBall)
            StageDropManager::instance()->DropSkillBall(piece);
        // Goes through the bus to OnChessCallBack, so these props get the same death animation,
        // pooling and pass check as a piece that was shot.
        GEM::instance()->OnEvent(GameEventEnum::ChessWipeOut, piece->gameObject());
    }
}

void GameCtrl::ReturnToPool(engine::GameObject* object, int monsterId) {
    object->SetActive(false);
    allMonsterPools[monsterId].Put(engine::Ref<engine::GameObject>(object));
}

void GameCtrl::OnChessCallBack(engine::GameObject* object) {
    if (object == nullptr) return;
    if (BaseMonster* piece = object->GetComponent<BaseMonster>()) OnChessWipeout(piece);
}

// Takes a piece off the board at once but pools its object only when the death animation ends. The
// cell is therefore free for the game while the piece is still seen dying.
void GameCtrl::OnChessWipeout(BaseMonster* piece) {
    MonsterCtrl::ShowMonsterDieEffect(piece, chess_parent.Get());
    // Only the piece's own cells: another piece may stand where a piece off the grid is drawn.
    if (GameData::GetMonster({piece->x, piece->y}) == piece) GameData::RemoveMonster({piece->x, piece->y});
    // The object and the id are taken now because the callback runs later and shouldn't rely on
    // the piece. The Ref reads null if the object was destroyed in the meantime.
    engine::Ref<engine::GameObject> object(piece->gameObject());
    const int monsterId = piece->MonsterID();
    piece->PlayDeathAnim([this, object, monsterId] {
        if (object != nullptr) ReturnToPool(object.Get(), monsterId);
    });
    // Raised after the cell is freed, so listeners that recompute the aim see the board without
    // this piece.
    GEM::instance()->OnEvent(GameEventEnum::UpdateRayCast);
    engine::Ref<BaseMonster> removed(piece);
    After(kPassCheckDelay, [this, removed] { PassCheck(removed); });
}

// Each removal schedules its own check, so several can come due for one win. If two pieces fall
// together, the first check raises StagePass and StageWon sets ePass; the second then stops at the
// state test and gives no second drop.
void GameCtrl::PassCheck(engine::Ref<BaseMonster> removed) {
    if (!CheckPassStage()) {
        GameData::SetisHasMonster(MonsterCtrl::IsHasMonster(true));
        return;
    }
    if (m_gameState == EGameState::ePass) return;
    GEM::instance()->OnEvent(GameEventEnum::ChangePlayerAnim, std::string(GameData::playerWinAnim));
    StageDropManager::instance()->OnStagePass(removed.Get());
    GEM::instance()->OnEvent(GameEventEnum::StagePass);
}

// At the top layer, only a boss still on the board holds the pass back. Ordinary pieces may
// remain, and StageWon then clears them through AllMonsterDeath.
bool GameCtrl::CheckPassStage() const {
    if (!isTopLayer()) return false;
    for (const auto& cell : GameData::monsterArr)
        if (BaseMonster* piece = cell.Get(); piece != nullptr && !piece->isPlaceHolder() && piece->isBoss())
            return false;
    return true;
}

void GameCtrl::OnStagePass() {
    StartCoroutine(StageWon());
}

engine::Routine GameCtrl::StageWon() {
    // Set before the clearing below, so a pass check still pending finds the stage already won. It
    // also replaces an eOver marked earlier in the round, while OnGameOver never replaces ePass.
    m_gameState = EGameState::ePass;
    MonsterCtrl::AllMonsterDeath();
    BallSystem::Instance()->ReturnAllBalls(true);
    co_await engine::WaitSeconds(kResultDelay);
    ShowResult(true);
}

// Removes a piece without a death animation, so its object goes back to the pool at once. Pooling
// only deactivates the object, which is why the piece's id and cell can still be read.
void GameCtrl::OnMonsterButtomElim(engine::GameObject* object) {
    BaseMonster* piece = object != nullptr ? object->GetComponent<BaseMonster>() : nullptr;
    if (piece == nullptr) return;
    ReturnToPool(object, piece->MonsterID());
    GameData::RemoveMonster({piece->x, piece->y});
    piece->MonsterDeathEvent();
    // The last pieces of a stage may leave this way.
    engine::Ref<BaseMonster> removed(piece);
    After(kPassCheckDelay, [this, removed] { PassCheck(removed); });
}

void GameCtrl::OnAddBallsWipeOutCallBack(BaseMonster* piece) {
    const engine::Vector3 launcher = ballUI ? ballUI->position() : engine::Vector3{};
    StageDropManager::instance()->DropAddBall(piece, {launcher.x, launcher.y});
    // Only counted here; the ball itself is added in OnPlayerRoundEnd.
    ++needAddBalls;
}

void GameCtrl::OnGameOver() {
    if (m_gameState == EGameState::ePass) return;  // a pass stands
    m_gameState = EGameState::eOver;
}

// The revive offer is made once: the flag is set before the panel opens, so a later loss goes
// straight to the failed result. The same happens when the panel reports that no offer was made.
void GameCtrl::GameOver() {
    if (!GameData::isResurgence) {
        GameData::isResurgence = true;
        // The panel may answer after the scene is gone, so it holds a Ref that reads null then,
        // not a bare this.
        const bool offered = BattleScreens::Current().OpenReviveOffer([self = engine::Ref<GameCtrl>(this)] {
            if (GameCtrl* ctrl = self.Get()) ctrl->ShowFailedResult();
        });
        if (offered) return;
    }
    ShowFailedResult();
}

void GameCtrl::ShowFailedResult() {
    GEM::instance()->OnEvent(GameEventEnum::ChangePlayerAnim, std::string(GameData::playerDieAnim));
    After(kFailedResultDelay, [this] { ShowResult(false); });
}

void GameCtrl::ShowResult(bool isPass) {
    // The flag is shared with SettleLeftStage, so a stage is settled either by this screen or on
    // leaving, not by both.
    if (m_stageSettled) return;
    m_stageSettled = true;
    StageResultArgs args = StageDropManager::instance()->GetStageTotalDropInfo();
    args.isPass = isPass;
    BattleScreens::Current().OpenResult(args);
    if (onStageResult) onStageResult(isPass);
}

void GameCtrl::SettleLeftStage() {
    // A player who quits alive leaves the stage unsettled; a dead one (the offer open, or the failed result
    // on its way) has lost, and a won stage keeps its pass.
    if (m_stageSettled) return;
    if (m_gameState != EGameState::eOver && m_gameState != EGameState::ePass) return;
    m_stageSettled = true;
    StageResultArgs args = StageDropManager::instance()->GetStageTotalDropInfo();
    args.isPass = m_gameState == EGameState::ePass;
    // There is no result screen on this path, so the grant is made directly.
    StageSettlement::Grant(args);
}

void GameCtrl::OnResurgenceCallBack(eResurgenceType type) {
    const Data& data = *Data::Instance();
    LogEvent::I().Level_Revive(data.HomeLevelIndex, GameData::CurStageLayer - 1, data.isNewUsed());
    if (type == eResurgenceType::eDiamond) MonsterCtrl::ResurgenceElimMonster();
    // The state must leave eOver, or the next MonsterMoveStep would end the game again.
    m_gameState = EGameState::ePlayering;
    if (PlayerCtrl* player = PlayerCtrl::Current()) player->PlayerResurgence(type == eResurgenceType::eVideo);
    // The loss cut the turn short before MonsterRoundEnd could start a player round, so shooting
    // is opened here.
    SetCanShoot(true);
}

void GameCtrl::OnGetSkill(int count) {
    BattleScreens::Current().OpenSkillPick(count);
}

}  // namespace zumzum
