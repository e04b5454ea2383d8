#pragma once
// The battle's turn controller: enters a stage, spawns its layers, and drives the turns (aim and launch, the
// ball phase, the pick-up, the monster phase, the next layer) to a pass or a loss.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "MonsterConfigInfo.gen.h"
#include "battle/BattleEvents.h"
#include "battle/board/MyStageInfo.h"
#include "battle/board/StageLayoutFaults.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2Int.h"
#include "engine/time/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/ObjPool.h"

namespace zumzum {

class Ball;
class BaseMonster;
class HelpLine;
class SkillConfigInfo;

/// The stage state; only eOver and ePass change behaviour.
enum class EGameState { eInit = 0, ePlayering = 1, eOver = 2, ePass = 3 };

/// The member's name.
std::string_view ToString(EGameState state);

class GameCtrl : public engine::Behaviour {
  public:
    static constexpr std::string_view kCanvasTag = "GameCanvas";
    static constexpr std::string_view kSceneTemplate = "GameScene";
    static constexpr int kRecallTicks = 15;
    static constexpr int kEnterSound = 19;
    static constexpr int kCancelSound = 10;
    static constexpr float kPassCheckDelay = 0.2f;
    static constexpr float kResultDelay = 2.0f;
    static constexpr float kFailedResultDelay = 1.0f;
    static constexpr float kBannerSeconds = 1.0f;

    /// The controller of the "GameScene" instanced under the object tagged "GameCanvas" on first use; null
    /// (and one error line) without that object.
    static GameCtrl* Instance();

    /// The stage background, chosen by the level row at entry.
    engine::Ref<engine::Image> sceneImage;
    /// The top bar with the stage gold; the boss banner; the picked-skill banner and its texts.
    engine::Ref<engine::RectTransform> topbar;
    engine::Ref<engine::Text> gold_text;
    engine::Ref<engine::GameObject> bossShowTips;
    engine::Ref<engine::GameObject> SelectSkillTips;
    engine::Ref<engine::Text> skillNameLabel;
    engine::Ref<engine::Text> skillDesLabel;
    /// The combo text's running scale tween.
    engine::TweenHandle comboTween;

    /// The loaded layout.
    std::shared_ptr<const MyStageInfo> m_info;
    /// What the layout check found in m_info; faulty records spawn nothing.
    StageLayoutFaults m_layoutFaults;
    /// Idle piece objects by monster id.
    std::map<int, ObjPool> allMonsterPools;
    /// The board's rectangle and its size in board units.
    engine::Ref<engine::RectTransform> chess_content;
    engine::Vector2 chessboard_size;
    /// Parent of every piece; placed on the centre of cell (0, 0).
    engine::Ref<engine::Transform> chess_parent;
    engine::Ref<engine::Transform> monsterShowTipsParent;
    engine::Ref<engine::Text> layerText;
    /// The launch point, the launcher graphic under the same parent, and the aim line.
    engine::Ref<engine::Transform> ballStartPoint;
    engine::Ref<engine::Transform> ballUI;
    engine::Ref<HelpLine> line;
    /// Releases over this area cancel the aim.
    engine::Ref<engine::RectTransform> bg_canelShoot;
    engine::Ref<engine::GameObject> combo;
    engine::Ref<engine::Text> comboText;
    engine::Ref<engine::GameObject> guideAnim;
    engine::Ref<engine::Transform> monsterBulletParent;
    engine::Ref<engine::Transform> dropParent;
    engine::Ref<engine::Transform> EffectParent;
    /// The head-up display's pause button; the display is opened with the battle pools.
    engine::Ref<engine::Button> btn_pause;

    EGameState m_gameState = EGameState::eInit;
    bool isCanShoot = true;
    /// Balls of kind 1 given at the end of the turn.
    int needAddBalls = 0;
    /// The least y of an aim direction.
    float moveLimitY = 0.3f;
    float m_nextStartShootPointX = 0;
    engine::RoutineHandle speedTimeIE;
    engine::RoutineHandle _returnBackBall;

    /// Told after the result panel opened; may be unset.
    std::function<void(bool isPass)> onStageResult;

    /// Hands the scene's parents to the systems that use them and prepares the aim line.
    void InitGameScene();
    /// The ball and drop pools, and the head-up display.
    void InitGameScenePool();
    /// Gives the pieces their collider switch, the scatter cells their ball redirect and the balls the
    /// player's attack.
    static void WireBattleSeams();
    /// Lays the physics grid over the board's cells, one piece per grid cell.
    void AlignPhysicsGrid();
    /// Moves the touch pad's canvas out of the scaled battle root to the scene root, where it fits the
    /// screen; it goes with the controller.
    void LiftTouchCanvas();
    /// Enters the stage of Data.HomeLevelIndex.
    void OnEnterMain();
    /// Leaves the battle: every battle panel goes, and a stage that ended without its result shown (a loss,
    /// or a pass in the seconds before its result) is settled as the result would have settled it.
    void OnExitGameScene();
    void ResetData();
    void OnReStartCallBack();
    void OnReplayCallBack();
    /// Adds or removes the controller's bus listeners (from stage entry to the scene's exit).
    void InitEvent() { HookBus(true); }
    void UnInitEvent() { HookBus(false); }

    /// Every layer has spawned and no boss is left on the board.
    bool CheckPassStage() const;
    void OnPlayerRoundStart();
    /// On stage 1 of the first launch, the tutorial steps of the layers spawned so far.
    void CheckGameGuide();
    void OnPlayerRoundEnd();
    /// Step one of the monster phase; the others follow through timers.
    void MonsterRound();
    /// Acts on eOver at the monster phase's move step: the revive offer the first time, else the loss.
    void GameOver();
    void CheckPropButtomElim();

    // Aiming and launch.
    void OnLanuchDown(engine::PointerEventData pointer);
    void OnLanuchMove(engine::PointerEventData pointer);
    void OnLanuchUp(engine::PointerEventData pointer);
    void LanuchBall(engine::Vector2 dir);
    void StartSpeed();
    void ResetSpeed();
    void SetCanShoot(bool canShoot);
    void UpdateHoldBallCount();
    void UpdateTriggerBackBall();
    void StopTriggerBackBall();
    void SetBallUIPosition(float x);
    void IsShowGuideAnim(bool isShow);
    /// The ball count shows every ball of the player.
    void UpdateCurBallsCount();
    /// Puts the ball count 41 units above the launcher.
    void SetBallTextPos();
    /// Opens the pause panel unless the game is already frozen (time scale 0).
    void OnPauseClick();

    // The top bar and the banners.
    /// The background picture named by the level row of the stage played.
    void ShowStageBackground();
    /// Shows oldGold and counts it up to the stage's gold while the label's parent pulses.
    void UpdateTopBar(int oldGold);
    /// Puts the top bar under the canvas's top edge.
    void SafaAreaTopBar();
    /// Shows the boss banner for a while.
    void ShowBossTips();
    /// At a stage's first turn: the one skill pick the avatar's talent gives, once.
    void CheckStartSkill();

    /// Loads the layout "StageInfo" + stage and starts it (StartStage). Without the layout, or with a fault
    /// of the stage's own fields, it logs and nothing spawns: nullopt. Otherwise the first layer's entry
    /// time, after which the turn controller starts the first turn.
    std::optional<float> LoadStageData(int stage);
    /// Checks the layout (one log line per fault), sizes the board, gives the first ball, spawns the first
    /// layer and starts the first turn once its entry animations have played; nullopt, with nothing spawned,
    /// when the stage's own fields are faulty.
    std::optional<float> StartStage(std::shared_ptr<const MyStageInfo> info, std::string_view name);
    /// Spawns the next layer, or the boss-phase pieces once every layer has spawned; the longest entry time
    /// of the pieces made, 0 when none.
    float CreateLayerMonster();
    /// Every layer has spawned.
    bool isTopLayer() const;
    /// Where a layer boss goes: one row under the first spawn cell whose lower neighbour starts a free square
    /// of the boss's larger side (that spawn cell leaves the list), else the highest such square. Nullopt
    /// when the board has none.
    std::optional<engine::Vector2Int> GetBossCreatePos(std::vector<engine::Vector2Int>& createPosList,
                                                       const MonsterConfigInfo& info);
    /// The boss phase: a few pieces of the pool on free squares off the spawn row and row 0.
    float CreateBossRandomMonster();
    /// Creates, binds, places and registers one piece; its entry time. Refused (0, logged) when its whole
    /// footprint is not free on the board.
    float CreateMonster(int monsterId, int monsterHp, engine::Vector2Int pos);
    /// An idle object of that monster id, instancing one from the template when none is idle; null when the
    /// template is missing.
    engine::GameObject* GetMonsterForObjectPool(int monsterID, const std::string& stampletName);
    /// "Boss", or the number of layers spawned.
    void UpdateLayerLabel(bool isCreateBoss);

  protected:
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

  private:
    /// The touch pad's canvas once lifted out of the scene.
    engine::Ref<engine::GameObject> m_touchCanvas;
    /// The stage's outcome has been granted (its result opened, or it was settled on the way out).
    bool m_stageSettled = false;
    /// The gold label's count and its parent's pulse; a new count-up replaces both.
    engine::TweenHandle m_goldCount;
    engine::TweenHandle m_goldPulse;

    /// Adds (true) or removes the controller's bus listeners.
    void HookBus(bool hook);
    /// Adds (true) or removes OnPauseClick on the pause button.
    void HookPauseButton(bool hook);
    /// "x" and the count on the head-up display.
    void ShowBallCount(int count);
    /// Fades the ball count to alpha over seconds of game time.
    void FadeBallCount(float alpha, float seconds);
    void OnBallShot(Ball* ball);
    void OnBallReturned(Ball* ball);
    void OnAllBallsReturned();
    void OnComboUpdate(int count);
    void OnFristBallBack(engine::Vector3 position);
    void OnGuideAnim();
    void OnUpdateCurBallCount();
    void OnChessCallBack(engine::GameObject* object);
    void OnChessWipeout(BaseMonster* piece);
    void OnMonsterButtomElim(engine::GameObject* object);
    void OnAddBallsWipeOutCallBack(BaseMonster* piece);
    void OnGameOver();
    void OnStagePass();
    void OnResurgenceCallBack(eResurgenceType type);
    void OnGetSkill(int count);
    /// Shows a banner (restarting its animation) and hides it after kBannerSeconds, owned by owner.
    void ShowBanner(engine::GameObject* banner, engine::GameObject* owner);
    void OnSelectSkill(SkillConfigInfo* info);
    /// The monster phase after the normal attacks, after the boss attacks, after the moves, after the layer.
    void MonsterBossRound();
    void MonsterMoveStep();
    void MonsterLayerStep();
    void MonsterRoundEnd();
    /// The delayed check after a removal.
    void PassCheck(engine::Ref<BaseMonster> removed);
    /// Opens the stage's result, unless the stage is settled already: the first result stands.
    void ShowResult(bool isPass);
    /// On the way out: grants a stage lost or won whose result was not shown.
    void SettleLeftStage();
    void ShowFailedResult();
    void ReturnToPool(engine::GameObject* object, int monsterId);
    engine::Routine StartSpeedTime(float waitTime);
    engine::Routine TriggerBackBall();
    engine::Routine StageWon();
    /// The delays of the turn, owned by this object, in scaled time.
    void After(float seconds, std::function<void()> then);
    /// Spawns a piece of a layer at the drawn cell of the working list, which it leaves (a boss goes where it
    /// fits instead); the piece's entry time.
    float SpawnDrawn(int monsterId, int hp, std::vector<engine::Vector2Int>& working, int drawn);
    /// An entry of a weighted pool: the first whose running total reaches a draw in [0, sum].
    static const RandomMonsterInfo& PickByWeight(const std::vector<RandomMonsterInfo>& pool);
};

}  // namespace zumzum
