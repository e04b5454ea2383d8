#pragma once
// What the battle benchmarks share: the game's data loaded once, and a battle of stage 1 whose pieces neither
// die nor move and whose player cannot lose, so that every turn plays like the last.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Math.h"

namespace zumzum {

class Ball;
class GameCtrl;

class BattleBenchScene {
  public:
    static constexpr int kStage = 1;
    static constexpr int kPiece = 1001;
    static constexpr int kPieceHp = 1'000'000'000;

    /// The start-up checks run once per program; false, with the benchmark skipped, when the game's data did
    /// not load.
    static bool Started(benchmark::State& state);
    /// Which cells below the spawn row get a piece: none (the stage's own pieces are taken off too), every
    /// other one (a checkerboard), or all.
    enum class Board { kEmpty, kHalf, kFull };

    /// A fresh engine with the battle at its first turn, the board filled and balls held; null when the
    /// scene cannot be built or the turn never starts. On a half or full board the stage's own first pieces
    /// stay and can die.
    static GameCtrl* Battle(int balls, Board board);
    /// Frames until the controller takes a shot again; false after a minute of game time without one.
    static bool RunUntilCanShoot(GameCtrl& ctrl);
    /// The held balls shot out in a spread from the launch point, the floor turned into a wall: they stay in
    /// flight while the caller holds off the recall timer (StopTriggerBackBall) each frame. The balls; none
    /// when the scene has no floor.
    static std::vector<Ball*> LaunchForGood(GameCtrl& ctrl);
    /// One fixed step with the launched balls kept in flight.
    static void FlightStep(GameCtrl& ctrl);
    static int InFlight(const std::vector<Ball*>& balls);
    /// The aim the benchmarks launch along: up and to the right, off the vertical.
    static engine::Vector2 Aim() { return engine::Vector2{0.35f, 1}.Normalized(); }
};

}  // namespace zumzum
