// The autoplay's watchdog over a flight: it recalls only after a quiet spell of its patience with the balls
// out, so a flight that keeps scoring (a ball circling over a tough boss) is left to the game's own rules.
#include "startup/autoplay/FlightWatchdog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zumzum::test {
namespace {

constexpr float kPatience = 60;
constexpr float kFrame = 1.0f / 60.0f;
/// Game seconds summed frame by frame in float drift by a few frames over minutes.
constexpr float kTolerance = 0.1f;

/// A stretch of frames: the balls out or home, the combo moving every so many seconds (0: never).
struct Stretch {
    float seconds;
    bool ballsOut;
    float comboEvery = 0;
};

struct WatchCase {
    std::string name;
    std::vector<Stretch> stretches;
    /// Game seconds at which the watchdog recalled, in order.
    std::vector<float> recalls;
};

/// Plays the stretches frame by frame; the seconds of each recall.
std::vector<float> Recalls(const std::vector<Stretch>& stretches) {
    FlightWatchdog watchdog(kPatience);
    std::vector<float> recalls;
    int combo = 0;
    long frame = 0;
    for (const Stretch& stretch : stretches) {
        const long frames = std::lround(stretch.seconds / kFrame);
        const long comboFrames = std::lround(stretch.comboEvery / kFrame);
        for (long i = 1; i <= frames; ++i, ++frame) {
            if (comboFrames > 0 && i % comboFrames == 0) ++combo;
            if (watchdog.Watch(kFrame, stretch.ballsOut, combo)) recalls.push_back((frame + 1) * kFrame);
        }
    }
    return recalls;
}

class FlightWatchdogTest : public ::testing::TestWithParam<WatchCase> {};

TEST_P(FlightWatchdogTest, RecallsAfterAQuietSpellOfItsPatience) {
    const std::vector<float> recalls = Recalls(GetParam().stretches);
    const std::vector<float>& expected = GetParam().recalls;
    ASSERT_EQ(recalls.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(recalls[i], expected[i], kTolerance) << "recall " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Flights, FlightWatchdogTest,
    ::testing::Values(WatchCase{"QuietFlight", {{61, true}}, {60}},
                      WatchCase{"QuietFlightRecalledAgainAfterAnotherSpell", {{125, true}}, {60, 120}},
                      // A ball circling over a boss scores every lap of 3.7 s: never recalled, however long.
                      WatchCase{"ScoringFlight", {{300, true, 3.7f}}, {}},
                      // The last combo at 36 s (every 4 s, the ninth): quiet from there.
                      WatchCase{"ScoringThenQuiet", {{38, true, 4}, {70, true}}, {96}},
                      WatchCase{"BallsHome", {{90, false}}, {}}),
    [](const ::testing::TestParamInfo<WatchCase>& info) { return info.param.name; });

TEST(FlightWatchdogRestartTest, ALaunchStartsTheSpellAgain) {
    FlightWatchdog watchdog(kPatience);
    for (int i = 0; i < 50 * 60; ++i)
        ASSERT_FALSE(watchdog.Watch(kFrame, true, 0));
    watchdog.Restart();
    for (int i = 0; i < 50 * 60; ++i)
        ASSERT_FALSE(watchdog.Watch(kFrame, true, 0)) << "frame " << i << " after the launch";
    int frames = 0;
    while (!watchdog.Watch(kFrame, true, 0))
        ++frames;
    EXPECT_NEAR(frames * kFrame, 10, kTolerance);
}

}  // namespace
}  // namespace zumzum::test
