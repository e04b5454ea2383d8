// The test program registers the game's data object types before any test runs, as the game's start-up
// does, so every test that loads shipped data objects finds their classes.
#include <gtest/gtest.h>

#include "data/settings/RegisterSettingsDataObjects.h"

namespace zumzum::test {
namespace {

class GameDataTypes : public ::testing::Environment {
  public:
    void SetUp() override { RegisterSettingsDataObjects(); }
};

[[maybe_unused]] ::testing::Environment* const kGameDataTypes =
    ::testing::AddGlobalTestEnvironment(new GameDataTypes);

}  // namespace
}  // namespace zumzum::test
