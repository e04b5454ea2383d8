/*
 * Plays a stage by queueing pointer events and ticking the engine in fixed steps. Run seeds the
 * random generator, builds the scene and enters the stage; PlayOn starts from a scene that already
 * stands, and both end in a Session. Its loop looks for the result, has the panels answered,
 * launches when none is open and the game accepts a shot, and otherwise runs a frame and watches
 * the balls. Every tick goes through Frame, so the observer sees the frames of a drag too.
 */
#include "startup/autoplay/AutoplayRun.h"

#include <cinttypes>
#include <optional>
#include <utility>

#include "battle/GameCtrl.h"
#include "battle/balls/BallSystem.h"
#include "battle/board/GameData.h"
#include "battle/player/PlayerCtrl.h"
#include "battle/skills/ComboSystem.h"
#include "engine/core/Random.h"
#include "engine/device/Screen.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"
#include "startup/BattleScene.h"
#include "startup/autoplay/AutoAim.h"
#include "startup/autoplay/AutoplayPanels.h"
#include "startup/autoplay/BoardHash.h"
#include "startup/autoplay/FlightWatchdog.h"

namespace zumzum {

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
/// How far past the launch point, in design units, the drag ends.
constexpr float kDragLength = 500;
constexpr int kDragSteps = 4;
/// Presses in a row that launch nothing before the run gives up.
constexpr int kMaxFailedPresses = 3;
/// Game seconds without a turn start or a result before the run is given up.
constexpr float kStallSeconds = 600;

// The screen point whose touch canvas point is that point of the battle's root.
engine::Vector2 ScreenPointOf(engine::Vector2 canvasPoint) {
    const engine::Vector2 screen{static_cast<float>(engine::Screen::width()),
                                 static_cast<float>(engine::Screen::height())};
    // The width alone sets the scale, and canvas points count from the screen's centre. On a
    // screen half the design width the ratio is 2, so canvas x = 100 lies 50 pixels right of the
    // centre.
    const float ratio = BattleScene::kDesignWidth / screen.x;
    return {canvasPoint.x / ratio + screen.x / 2, canvasPoint.y / ratio + screen.y / 2};
}

class Session {
  public:
    Session(const AutoplayOptions& options, std::FILE* out, GameCtrl& ctrl, AutoplayFrameObserver afterFrame)
        : options_(options), out_(out), ctrl_(ctrl), afterFrame_(std::move(afterFrame)) {}

    int Play() {
        // Game seconds since the last launch; the frames spent inside Launch are not added.
        float idle = 0;
        // The assignment is intended: the loop ends once the optional holds a value, so a loss
        // (false) ends it as a pass does.
        while (!(result_ = AutoplayPanels::ShownResult())) {
            if (stopped_) return Unfinished();
            const AutoplayPanels::State panels = panels_.Drive();
            if (panels == AutoplayPanels::State::Stuck) return Unfinished();
            if (panels == AutoplayPanels::State::Idle && CanShoot()) {
                // A turn's line waits until the next shot is possible, when its effects on the
                // board have played out. It comes before the bound check, so the last permitted
                // turn is reported too.
                if (turn_ > 0) WriteTurnLine();
                if (turn_ >= options_.turnBound) return Unfinished();
                if (!Launch()) return stopped_ ? Unfinished() : AutoplayRun::kNotStarted;
                idle = 0;
                // Launch has run frames of its own, so the result and the panels are looked at
                // again before another tick.
                continue;
            }
            Frame();
            idle += engine::Time::deltaTime();
            if (idle > kStallSeconds) return Unfinished();
            WatchBalls();
        }
        // The final turn has no following launch to write its line.
        if (turn_ > 0) WriteTurnLine();
        std::fprintf(out_, "result: %s\n", *result_ ? "pass" : "loss");
        return AutoplayRun::kFinished;
    }

  private:
    /// One frame, then the observer, which may stop the run.
    void Frame() {
        engine::Engine::Get().Tick(kFrameSeconds);
        // Only sets a flag: a drag under way still plays its remaining frames, and the callers
        // test the flag afterwards.
        if (afterFrame_ && !afterFrame_()) stopped_ = true;
    }

    // A press at the launch point, a drag along the direction and a release, a frame each.
    void DragAlong(const engine::Transform& launchPoint, engine::Vector2 direction) {
        const engine::Vector3 launch = launchPoint.localPosition();
        const engine::Vector2 from = ScreenPointOf({launch.x, launch.y});
        const engine::Vector2 to =
            ScreenPointOf(engine::Vector2{launch.x, launch.y} + direction * kDragLength);
        engine::Input::PushPointer(engine::PointerPhase::Down, from);
        Frame();
        for (int i = 1; i <= kDragSteps; ++i) {
            // The steps run from 1/4 to 4/4 of the way, so the last move is already at the release
            // point.
            engine::Input::PushPointer(engine::PointerPhase::Move,
                                       engine::Vector2::Lerp(from, to, static_cast<float>(i) / kDragSteps));
            Frame();
        }
        engine::Input::PushPointer(engine::PointerPhase::Up, to);
        Frame();
    }

    bool CanShoot() const {
        // No stage before the launch has entered one. A death after the turn started is acted on at the next
        // monster phase, as for a player.
        return ctrl_.m_info != nullptr && ctrl_.isCanShoot && ctrl_.m_gameState != EGameState::ePass;
    }

    bool Launch() {
        for (int attempt = 0; attempt < kMaxFailedPresses && !stopped_; ++attempt) {
            DragAlong(*ctrl_.ballStartPoint, AutoAim::BestDirection(*ctrl_.ballStartPoint));
            // The game clearing isCanShoot is the sign that the press launched; if it is still
            // set, the next attempt aims and drags again.
            if (!ctrl_.isCanShoot) {
                ++turn_;
                flight_.Restart();
                watchdog_ = false;
                return true;
            }
        }
        if (!stopped_) std::fputs("autoplay: the touch pad launches nothing\n", stderr);
        return false;
    }

    void WatchBalls() {
        BallSystem* balls = BallSystem::Instance();
        const bool ballsOut = balls->HoldBallCount() < balls->TotalBallCount();
        if (!flight_.Watch(engine::Time::deltaTime(), ballsOut, ComboSystem::Instance()->ComboCount()))
            return;
        // The recall does not end the turn here; the loop goes on ticking until the game accepts a
        // shot or shows a result.
        balls->ReturnAllBalls(false);
        watchdog_ = true;
    }

    void WriteTurnLine() {
        PlayerCtrl* player = PlayerCtrl::Current();
        std::fprintf(out_, "turn %d layer %d balls %d pieces %d health %d hash %016" PRIx64 "%s\n", turn_,
                     GameData::CurStageLayer, BallSystem::Instance()->TotalBallCount(),
                     static_cast<int>(BoardHash::Anchors().size()), player != nullptr ? player->HP() : 0,
                     BoardHash::Current(), watchdog_ ? " watchdog" : "");
        // Flushed per turn, so the finished turns can be read while the run goes on.
        std::fflush(out_);
    }

    int Unfinished() {
        std::fputs("result: unfinished\n", out_);
        return AutoplayRun::kUnfinished;
    }

    // Must stay ahead of panels_ and flight_, whose initialisers read it, since members are
    // initialised in declaration order. It is a reference, so the caller's options have to outlive
    // the session.
    const AutoplayOptions& options_;
    std::FILE* out_;
    GameCtrl& ctrl_;
    AutoplayFrameObserver afterFrame_;
    bool stopped_ = false;
    AutoplayPanels panels_{options_.seed, options_.testStore};
    std::optional<bool> result_;
    int turn_ = 0;
    FlightWatchdog flight_{options_.watchdogSeconds};
    bool watchdog_ = false;
};

}  // namespace

int AutoplayRun::Run(const AutoplayOptions& options, std::FILE* out) {
    // Seeded before the scene is built, so random draws made while building it follow the seed as
    // well.
    engine::Random::InitState(options.seed);
    GameCtrl* ctrl = BattleScene::Build();
    if (ctrl == nullptr) {
        std::fputs("autoplay: the battle scene cannot be built\n", stderr);
        return kNotStarted;
    }
    BattleScene::EnterStage(*ctrl, options.stage);
    return PlayOn(*ctrl, options, out);
}

int AutoplayRun::PlayOn(GameCtrl& ctrl, const AutoplayOptions& options, std::FILE* out,
                        AutoplayFrameObserver afterFrame) {
    // Launch dereferences the launch point without a test of its own, so its absence is caught
    // here.
    if (!ctrl.ballStartPoint) {
        std::fputs("autoplay: the battle scene has no launch point\n", stderr);
        return kNotStarted;
    }
    return Session(options, out, ctrl, std::move(afterFrame)).Play();
}

}  // namespace zumzum
