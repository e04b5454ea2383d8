// The battle's rule-test program registers the component types and data object classes of the battle and
// what it stands on, as the game's start-up does, but none of the screens': the rule tests must not need
// them.
#include <gtest/gtest.h>

#include "battle/BattleTypes.h"
#include "battle/balls/BallTypes.h"
#include "battle/board/GameData.h"
#include "battle/player/AvatarTypes.h"
#include "battle/visual/AnimCtrl.h"
#include "battle/visual/SceneAnimComponents.h"
#include "data/settings/RegisterSettingsDataObjects.h"
#include "engine/physics/PhysicsComponentRegistration.h"
#include "engine/ui/UiComponentRegistration.h"
#include "foundation/FoundationComponents.h"

namespace zumzum::test {
namespace {

class BattleRuleTypes : public ::testing::Environment {
  public:
    void SetUp() override {
        engine::RegisterUiComponents();
        engine::RegisterPhysicsComponents();
        RegisterFoundationComponents();
        RegisterSettingsDataObjects();
        RegisterBattleTypes();
        RegisterBallTypes();
        RegisterAvatarTypes();
        RegisterSceneAnimComponents();
        AnimCtrl::CellHeight = [] { return GameData::monsterHeight; };
    }
};

[[maybe_unused]] ::testing::Environment* const kBattleRuleTypes =
    ::testing::AddGlobalTestEnvironment(new BattleRuleTypes);

}  // namespace
}  // namespace zumzum::test
