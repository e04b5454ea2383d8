// The experience rules over a small level table: needs 100, 200, 300 and 400 for levels 1 to 4, so level 4
// is the top.
#include "data/player/ExperienceLadder.h"

#include <gtest/gtest.h>

#include <optional>

namespace zumzum::test {
namespace {

// An empty result means that the level has no row; levels below 1 and above 4 have none.
const ExperienceLadder kLadder([](int level) -> std::optional<int> {
    if (level < 1 || level > 4) return std::nullopt;
    return level * 100;
});

// One row for both Add and Set: `levels` is the number of levels gained, not the level reached,
// and `rest` is the experience left after the climb.
struct ClimbCase {
    const char* what;
    int level;
    int exp;
    int value;
    int levels;
    int rest;
};

// Add counts the experience already held: 50 + 400 = 450 pays 100 and 200, and the remaining 150
// is below the 300 of level 3. From level 1, 10000 pays 100 + 200 + 300 and reaches level 4 with
// 9400, which stays although it exceeds 400. Starting at level 4, 10 + 390 reaches 400 and is
// cleared to 0.
TEST(ExperienceLadderTest, AddingExperience) {
    const ClimbCase cases[] = {
        {"below the need", 1, 0, 99, 0, 99},
        {"exactly the need", 1, 0, 100, 1, 0},
        {"several levels at once: 450 - 100 - 200", 1, 50, 400, 2, 150},
        {"the climb stops at the top and keeps its rest", 1, 0, 10000, 3, 9400},
        {"one level onto the top keeps the rest beyond its need", 3, 0, 700, 1, 400},
        {"at the top below the need it accumulates", 4, 10, 100, 0, 110},
        {"at the top reaching the need leaves nothing", 4, 10, 390, 0, 0},
        {"a level the table has no row for counts as the top", 7, 5, 10, 0, 0},
    };
    for (const ClimbCase& c : cases) {
        const ExperienceLadder::Climb climb = kLadder.Add(c.level, c.exp, c.value);
        EXPECT_EQ(climb.levels, c.levels) << c.what;
        EXPECT_EQ(climb.exp, c.rest) << c.what;
    }
}

// Set replaces the experience, so the `exp` column is not passed on. 1000 at level 1 pays only 100
// and keeps 900, although level 2 needs just 200.
TEST(ExperienceLadderTest, SettingExperienceClimbsOneLevelAtMost) {
    const ClimbCase cases[] = {
        {"below the need", 1, 0, 50, 0, 50},
        {"over the need", 1, 0, 250, 1, 150},
        {"over several needs: still one level", 1, 0, 1000, 1, 900},
        {"at the top once the need is reached", 4, 0, 500, 0, 0},
        {"at the top below the need", 4, 0, 399, 0, 399},
    };
    for (const ClimbCase& c : cases) {
        const ExperienceLadder::Climb climb = kLadder.Set(c.level, c.value);
        EXPECT_EQ(climb.levels, c.levels) << c.what;
        EXPECT_EQ(climb.exp, c.rest) << c.what;
    }
}

TEST(ExperienceLadderTest, TheTopIsTheLevelWithoutANextRow) {
    EXPECT_FALSE(kLadder.IsTop(3));
    EXPECT_TRUE(kLadder.IsTop(4));
    // Level 9 has no row of its own either and still counts as the top.
    EXPECT_TRUE(kLadder.IsTop(9));
}

}  // namespace
}  // namespace zumzum::test
