/*
 * Sets up and steps the battles that the benchmarks measure. Started has to succeed first; Battle
 * then resets the engine, builds the stage, waits for the first turn and fills the board and the
 * ball stock. LaunchForGood sends the held balls off, and FlightStep advances them one step at a
 * time. All of it works on the one global engine, so pointers from an earlier battle must not be
 * used after the next one is built.
 */
#include "BattleBenchScene.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "battle/GameCtrl.h"
#include "battle/balls/Ball.h"
#include "battle/balls/BallSystem.h"
#include "battle/balls/BattleLayers.h"
#include "battle/board/GameData.h"
#include "battle/monsters/BaseMonster.h"
#include "battle/player/PlayerCtrl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "startup/BattleScene.h"
#include "startup/GameStart.h"

namespace zumzum {

namespace {
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr float kGiveUpSeconds = 60;
// Half the int range leaves room for additions on top without overflow.
constexpr int kUnbeatable = std::numeric_limits<int>::max() / 2;
/// Half the width of the strip along the launcher that the spread starts from.
constexpr float kStripHalfWidth = 4.5f;
}  // namespace

bool BattleBenchScene::Started(benchmark::State& state) {
    // A static local is initialised once, so every later call reuses the first result, and a
    // failed start is not tried again.
    static const bool started = [] {
        StartOptions options;
        options.dataDir = std::filesystem::temp_directory_path() / "zumzum-bench-stage";
        return StartGame(options) == StartExit::Ready;
    }();
    if (!started) state.SkipWithError("the game's data did not load");
    return started;
}

// Returns at once when a shot is already possible. The wait adds up the engine's own frame time,
// read after each tick.
bool BattleBenchScene::RunUntilCanShoot(GameCtrl& ctrl) {
    for (float waited = 0; !ctrl.isCanShoot; waited += engine::Time::deltaTime()) {
        if (waited > kGiveUpSeconds) return false;
        engine::Engine::Get().Tick(kFrameSeconds);
    }
    return true;
}

GameCtrl* BattleBenchScene::Battle(int balls, Board board) {
    engine::Engine::Reset();
    // A fixed seed set before the scene is built makes the engine's random picks repeat from one
    // battle to the next.
    engine::Random::InitState(1);
    GameCtrl* ctrl = BattleScene::Build();
    if (ctrl == nullptr) return nullptr;
    BattleScene::EnterStage(*ctrl, kStage);
    if (!RunUntilCanShoot(*ctrl)) return nullptr;
    if (PlayerCtrl* player = PlayerCtrl::Current()) {
        // The limit goes up first, so the new HP never stands above it.
        player->SetHPUpLimit(kUnbeatable);
        player->SetHP(kUnbeatable);
    }
    if (board == Board::kEmpty)
        for (const auto& piece : GameData::monsterArr)
            if (BaseMonster* placed = piece.Get()) placed->gameObject()->SetActive(false);
    // Collects the longest time CreateMonster returns; the loop further down ticks that long, so
    // the pieces have finished entering before the battle is handed out. It stays 0, with no
    // ticks, when nothing is created.
    float entry = 0;
    // On the half board a cell counts when x + y is even: (0, 0) and (1, 1) get a piece, (0, 1)
    // does not. Cells that already hold one are left alone.
    for (int x = 0; x < GameData::MonsterXCount; ++x)
        for (int y = 0; y < GameData::MonsterCreateY; ++y)
            if ((board == Board::kFull || (board == Board::kHalf && (x + y) % 2 == 0)) &&
                GameData::GetCell({x, y}) == nullptr)
                entry = std::max(entry, ctrl->CreateMonster(kPiece, kPieceHp, {x, y}));
    for (float waited = 0; waited < entry; waited += kFrameSeconds)
        engine::Engine::Get().Tick(kFrameSeconds);
    BallSystem* system = BallSystem::Instance();
    // Adds just the difference: for 50 balls with 10 already there, 40 more.
    system->AddBall(BallSystem::kNormalBall, balls - system->TotalBallCount());
    return ctrl;
}

std::vector<Ball*> BattleBenchScene::LaunchForGood(GameCtrl& ctrl) {
    engine::Transform* floor = ctrl.transform()->Find("floor");
    if (floor == nullptr || !ctrl.ballStartPoint) return {};
    floor->gameObject()->SetLayer(BattleLayers::EnvironmentLayer());
    const std::vector<Ball*> balls = BallSystem::Instance()->HoldBalls();
    const engine::Vector3 launch = ctrl.ballStartPoint->position();
    for (size_t i = 0; i < balls.size(); ++i) {
        // Runs from 0 to just below 1. Four balls get 0, 0.25, 0.5 and 0.75, so they start 4.5 and
        // 2.25 left of the launch point, on it, and 2.25 right of it. With no balls the loop is
        // skipped and nothing is divided by 0.
        const float share = static_cast<float>(i) / static_cast<float>(balls.size());
        const engine::Vector3 from{launch.x - kStripHalfWidth + 2 * kStripHalfWidth * share, launch.y, 0};
        // The y part is 1 for each ball, so they all leave upwards, from 45 degrees left to just
        // under 45 degrees right.
        const engine::Vector2 direction = engine::Vector2{-1 + 2 * share, 1}.Normalized();
        balls[i]->Shoot(from, direction);
    }
    return balls;
}

void BattleBenchScene::FlightStep(GameCtrl& ctrl) {
    engine::Engine::Get().Tick(engine::Time::kFixedDeltaTime);
    // Has to follow every tick, since one call does not hold the recall off for good.
    ctrl.StopTriggerBackBall();
}

// Reads each ball through its raw pointer, so it must be called before the engine is reset.
int BattleBenchScene::InFlight(const std::vector<Ball*>& balls) {
    return static_cast<int>(std::count_if(
        balls.begin(), balls.end(), [](const Ball* ball) { return ball->Status() == BallStatus::Shot; }));
}

}  // namespace zumzum
