// The test program registers the game's component types and data object classes before any test runs, as
// the game's start-up does, so every test that loads shipped templates and data objects finds their classes.
#include <gtest/gtest.h>

#include "startup/GameTypes.h"

namespace zumzum::test {
namespace {

class GameDataTypes : public ::testing::Environment {
  public:
    void SetUp() override { RegisterGameTypes(); }
};

[[maybe_unused]] ::testing::Environment* const kGameDataTypes =
    ::testing::AddGlobalTestEnvironment(new GameDataTypes);

}  // namespace
}  // namespace zumzum::test
