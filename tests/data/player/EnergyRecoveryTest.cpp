// The energy state machine over plain values: when a countdown starts, stays and stops, and what a tick
// grants after any absence.
#include "data/player/EnergyRecovery.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "data/settings/ConfigOther.h"
#include "support/LogCapture.h"

namespace zumzum::test {
namespace {

// Energy recovery is tested as pure arithmetic: the current time is passed in, so no clock, player
// or store is involved. TimeAfterSet decides which due time follows a change of energy, Due works
// out what has been earned by a given moment, and FromSettings builds the rules from the
// configuration.
constexpr int64_t kNow = 1700000000;
// At most 30 energy, one point every 600 seconds.
const EnergyRecovery kRules{30, 600};

struct SetCase {
    const char* what;
    int energy;
    int value;
    // The moment the next point is due, in seconds; 0 means that no countdown is running.
    int64_t powerTime;
    int64_t expected;
};

TEST(EnergyRecoveryTest, TheCountdownAfterASet) {
    // A running countdown survives changes below the maximum, so spending again does not push the
    // next point back. The requested value is compared as given: -10 counts as below the maximum
    // and starts a countdown.
    const SetCase cases[] = {
        {"spending from full starts it", 30, 20, 0, kNow + 600},
        {"spending while it runs keeps it", 20, 10, kNow + 100, kNow + 100},
        {"a rise below the maximum keeps it", 20, 25, kNow + 100, kNow + 100},
        {"a rise below the maximum with none running starts it", 10, 20, 0, kNow + 600},
        {"spending from above the maximum to below it starts it", 40, 20, 0, kNow + 600},
        {"a rise to the maximum stops it", 20, 30, kNow + 100, 0},
        {"a rise above the maximum stops it", 20, 50, kNow + 100, 0},
        {"spending that stays above the maximum starts none", 50, 40, 0, 0},
        {"spending to exactly the maximum starts none", 50, 30, 0, 0},
        {"spending below zero starts it", 5, -10, 0, kNow + 600},
        {"no change keeps it", 20, 20, kNow + 100, kNow + 100},
        {"no change starts none", 20, 20, 0, 0},
    };
    for (const SetCase& c : cases)
        EXPECT_EQ(kRules.TimeAfterSet(c.energy, c.value, c.powerTime, kNow), c.expected) << c.what;
}

struct TickCase {
    const char* what;
    int energy;
    int64_t powerTime;
    std::optional<EnergyRecovery::Grant> expected;
};

TEST(EnergyRecoveryTest, WhatATickGrants) {
    using Grant = EnergyRecovery::Grant;
    // Points earned are the whole periods missed plus the one that was due: 1000 s late gives 1000
    // / 600 + 1 = 2, so 10 becomes 12. The next one is due a full period from now, and the 400 s
    // left over are not credited. At 2401 s late it is 4 + 1 = 5, and 28 + 5 is cut to 30 with the
    // time set to 0.
    const TickCase cases[] = {
        {"not recovering", 10, 0, std::nullopt},
        {"due in the future", 10, kNow + 1, std::nullopt},
        {"due this very second: only strictly after", 10, kNow, std::nullopt},
        {"one second late", 10, kNow - 1, Grant{11, kNow + 600}},
        {"one period late: the point due and the next", 10, kNow - 600, Grant{12, kNow + 600}},
        {"1000 s late with a 600 s period", 10, kNow - 1000, Grant{12, kNow + 600}},
        {"five points due from 28 fills and stops", 28, kNow - 2401, Grant{30, 0}},
        {"exactly reaching the maximum stops", 29, kNow - 1, Grant{30, 0}},
        {"a long absence fills and stops", 0, kNow - 30LL * 86400, Grant{30, 0}},
        {"energy above the maximum is kept, recovery stops", 40, kNow - 1, Grant{40, 0}},
    };
    for (const TickCase& c : cases) {
        const auto grant = kRules.Due(c.energy, c.powerTime, kNow);
        // Stops here on a mismatch, because the lines below read both optionals.
        ASSERT_EQ(grant.has_value(), c.expected.has_value()) << c.what;
        if (!grant) continue;
        EXPECT_EQ(grant->power, c.expected->power) << c.what;
        EXPECT_EQ(grant->powerTime, c.expected->powerTime) << c.what;
    }
}

TEST(EnergyRecoveryTest, SettingsThatCannotDriveRecoveryFallBackWithAnErrorLine) {
    struct Case {
        int max;
        int period;
        int expectedMax;
        int expectedPeriod;
        // Setting that the logged line must mention; null means that nothing may be logged at all.
        const char* named;
    };
    const Case cases[] = {
        {40, 300, 40, 300, nullptr},
        {30, 0, 30, 600, "m_PowerRecover"},
        {30, -5, 30, 600, "m_PowerRecover"},
        {0, 600, 30, 600, "m_PowerMax"},
    };
    for (const Case& c : cases) {
        ConfigOther settings;
        settings.m_PowerMax = c.max;
        settings.m_PowerRecover = c.period;
        LogCapture log;
        const EnergyRecovery rules = EnergyRecovery::FromSettings(&settings);
        EXPECT_EQ(rules.Max(), c.expectedMax);
        EXPECT_EQ(rules.Period(), c.expectedPeriod);
        if (c.named != nullptr)
            EXPECT_TRUE(log.Contains(c.named)) << c.named;
        else
            EXPECT_TRUE(log.lines.empty());
    }
    LogCapture log;
    // Without any settings both defaults apply, and the line names the whole configuration instead
    // of one field.
    const EnergyRecovery missing = EnergyRecovery::FromSettings(nullptr);
    EXPECT_EQ(missing.Max(), 30);
    EXPECT_EQ(missing.Period(), 600);
    EXPECT_TRUE(log.Contains("ConfigOther"));
}

}  // namespace
}  // namespace zumzum::test
