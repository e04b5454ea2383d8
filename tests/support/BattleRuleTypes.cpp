// The battle's rule-test program registers the types of the battle and what it stands on before any test
// runs, as the game's start-up does, but none of the screens': the rule tests must not need them.
#include <gtest/gtest.h>

#include "battle/BattleWorldTypes.h"

namespace zumzum::test {
namespace {

class BattleRuleTypes : public ::testing::Environment {
  public:
    void SetUp() override { RegisterBattleWorldTypes(); }
};

[[maybe_unused]] ::testing::Environment* const kBattleRuleTypes =
    ::testing::AddGlobalTestEnvironment(new BattleRuleTypes);

}  // namespace
}  // namespace zumzum::test
