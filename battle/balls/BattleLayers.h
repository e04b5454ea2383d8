#pragma once
// The battle's physics layers: their numbers (project settings: object templates name a layer by number),
// their names, given at start-up, and the layers the balls test, resolved by name.
#include <cstdint>

namespace zumzum {

class BattleLayers {
  public:
    BattleLayers() = delete;

    static constexpr int kEnvironment = 8;
    static constexpr int kMonster = 9;
    static constexpr int kBall = 10;
    static constexpr int kRecycle = 11;
    static constexpr int kProp = 12;

    /// Names the five layers (a number already named otherwise keeps its name and is reported).
    static void NameLayers();

    /// "Chess": board pieces.
    static int MonsterLayer();
    /// "Env": the board's walls.
    static int EnvironmentLayer();
    /// "Ball": the balls.
    static int BallLayer();
    /// "Recycle": the floor.
    static int RecycleLayer();
    /// "ChessProp": prop pieces.
    static int PropLayer();
    /// What the prediction casts against: "Env", "Chess" and "Recycle".
    static uint32_t PredictionMask();
};

}  // namespace zumzum
