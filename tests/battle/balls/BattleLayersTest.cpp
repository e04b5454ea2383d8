// The battle's physics layers: named at start-up, resolved by name, and the prediction's mask.
#include <gtest/gtest.h>

#include "battle/balls/BattleLayers.h"
#include "engine/physics/LayerMask.h"
#include "support/LogCapture.h"

namespace zumzum::test {
namespace {

using engine::LayerMask;

TEST(BattleLayersTest, TheFiveLayersAreNamedAndResolvedAndTheBallLayerIsHandedToThePieces) {
    BattleLayers::NameLayers();
    EXPECT_EQ(LayerMask::LayerToName(BattleLayers::kEnvironment), "Env");
    EXPECT_EQ(BattleLayers::MonsterLayer(), LayerMask::NameToLayer("Chess"));
    EXPECT_EQ(BattleLayers::BallLayer(), BattleLayers::kBall);
    EXPECT_EQ(BattleLayers::RecycleLayer(), BattleLayers::kRecycle);
    EXPECT_EQ(BattleLayers::PropLayer(), LayerMask::NameToLayer("ChessProp"));
}

TEST(BattleLayersTest, ThePredictionSeesWallsPiecesAndTheFloorButNotBallsOrProps) {
    BattleLayers::NameLayers();
    const uint32_t mask = BattleLayers::PredictionMask();
    EXPECT_EQ(mask, LayerMask::GetMask({"Env", "Chess", "Recycle"}));
    EXPECT_EQ(mask & LayerMask::Bit(BattleLayers::kBall), 0u);
    EXPECT_EQ(mask & LayerMask::Bit(BattleLayers::kProp), 0u);
}

TEST(BattleLayersTest, ANumberNamedOtherwiseKeepsItsNameAndIsReported) {
    LayerMask::SetLayerName(BattleLayers::kProp, "Elsewhere");
    LogCapture log;
    BattleLayers::NameLayers();
    EXPECT_EQ(LayerMask::LayerToName(BattleLayers::kProp), "Elsewhere");
    EXPECT_TRUE(log.Contains("layer 12 is already named Elsewhere"));
    LayerMask::SetLayerName(BattleLayers::kProp, "");
    BattleLayers::NameLayers();
    EXPECT_EQ(LayerMask::LayerToName(BattleLayers::kProp), "ChessProp");
}

}  // namespace
}  // namespace zumzum::test
