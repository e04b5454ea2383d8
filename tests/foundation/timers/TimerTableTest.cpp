/*
 * Checks a keyed table that lists its keys in the order they were first set. Values are read
 * through Find, which gives a null pointer for an absent key, and the order through CopyKeys.
 */
#include "foundation/timers/TimerTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zumzum {
namespace {

std::vector<int> Keys(const TimerTable<int, std::string>& table) {
    std::vector<int> keys;
    table.CopyKeys(keys);
    return keys;
}

TEST(TimerTable, KeepsRegistrationOrderAndReplacesInPlace) {
    TimerTable<int, std::string> table;
    table.Set(3, "a");
    table.Set(1, "b");
    table.Set(2, "c");
    table.Set(3, "d");
    // Setting key 3 again changes its value but not its place, so it stays first and the size
    // stays 3.
    EXPECT_EQ(Keys(table), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(*table.Find(3), "d");
    EXPECT_EQ(table.size(), 3u);
}

TEST(TimerTable, ErasedKeyComesBackAtTheEnd) {
    TimerTable<int, std::string> table;
    table.Set(1, "a");
    table.Set(2, "b");
    EXPECT_TRUE(table.Erase(1));
    // Only the first Erase reports a removal; repeating it is harmless and returns false.
    EXPECT_FALSE(table.Erase(1));
    EXPECT_EQ(table.Find(1), nullptr);
    table.Set(1, "c");
    EXPECT_EQ(Keys(table), (std::vector<int>{2, 1}));
    EXPECT_EQ(*table.Find(1), "c");
}

TEST(TimerTable, SqueezingOutHolesKeepsOrderAndLookups) {
    TimerTable<int, std::string> table;
    std::vector<int> expected;
    for (int key = 0; key < 200; ++key)
        table.Set(key, std::to_string(key));
    // Multiples of 3 stay, which leaves 67 of the 200 keys with gaps all through the table. Order
    // and lookups must both survive the removals.
    for (int key = 0; key < 200; ++key) {
        if (key % 3 == 0)
            expected.push_back(key);
        else
            table.Erase(key);
    }
    EXPECT_EQ(Keys(table), expected);
    for (int key : expected)
        ASSERT_EQ(*table.Find(key), std::to_string(key));
    // Key 1 was erased above, so it counts as new: it goes to the end and the size becomes 68.
    table.Set(1, "again");
    EXPECT_EQ(Keys(table).back(), 1);
    EXPECT_EQ(table.size(), expected.size() + 1);
}

}  // namespace
}  // namespace zumzum
