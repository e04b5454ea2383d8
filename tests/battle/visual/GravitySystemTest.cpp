/*
 * Drives a GravitySystem frame by frame and checks how it pulls its object towards an attractor.
 * The fixture puts the attractor at (100, 200) and leaves the item unattached; a test then sets
 * position, speed and pull, advances frames of 0.02 s and reads position and speed back. Arrival
 * shows as m_gravityPoint turning null, which also ends the loop that waits for it. Further tests
 * cover the limits per axis, the random launch velocity and the line logged per frame.
 */
#include "battle/visual/GravitySystem.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "foundation/core/MyDebug.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace zumzum {
namespace {

using engine::Vector3;

class GravitySystemTest : public test::EngineTest {
  protected:
    static constexpr float kFrame = 0.02f;

    void SetUp() override {
        EngineTest::SetUp();
        attractor = engine::GameObject::Create("Home")->transform();
        attractor->SetPosition({100, 200, 0});
        item = engine::GameObject::Create("Coin")->AddComponent<GravitySystem>();
    }
    void TearDown() override {
        // The flag is shared by the whole program, so leaving it on would make later tests log as
        // well.
        MyDebug::isLog = false;
        EngineTest::TearDown();
    }
    /// Runs frames until the attractor is reached, at most `limit`; calls `check` after each.
    template <class Check>
    int FramesUntilReached(int limit, Check check) {
        int frames = 0;
        // The item clears m_gravityPoint itself on arrival. The limit ends a run that never
        // arrives, and the returned count cannot tell that apart from arriving in the last
        // permitted frame, so a caller must still test the pointer.
        while (item->m_gravityPoint != nullptr && frames < limit) {
            Frames(1, kFrame);
            ++frames;
            check();
        }
        return frames;
    }

    engine::Transform* attractor = nullptr;
    GravitySystem* item = nullptr;
};

TEST_F(GravitySystemTest, WithoutAnAttractorTheObjectStays) {
    item->transform()->SetPosition({1, 2, 0});
    item->m_speedX = 50;
    Frames(3, kFrame);
    EXPECT_EQ(item->transform()->position(), Vector3(1, 2, 0));
}

TEST_F(GravitySystemTest, LimitYNeverCrossesTheAttractorsLineAndSnapsOntoIt) {
    // Below the attractor, flying up fast and sideways: without the limit it would shoot past the line.
    item->transform()->SetPosition({40, 100, 0});
    item->m_gravityPoint = attractor;
    item->m_g = 2000;
    item->m_speedX = 10;
    // At 900 units a second the first frame alone climbs at least 18 of the 100 units to the line,
    // so the item soon comes to a step that would overshoot.
    item->m_speedY = 900;
    int frames =
        FramesUntilReached(2000, [&] { EXPECT_LE(item->transform()->position().y, 200.0f + 1e-3f); });
    ASSERT_EQ(item->m_gravityPoint, nullptr) << "reached within " << frames << " frames";
    EXPECT_EQ(item->transform()->position(), Vector3(100, 200, 0)) << "snapped onto the attractor";
}

TEST_F(GravitySystemTest, TheLimitsCutEachAxisAtTheAttractor) {
    using enum GravitySystemLimitType;
    struct Case {
        GravitySystemLimitType type;
        Vector3 from, to;
    };
    // One frame's step is (20, 10); the attractor is at (100, 200).
    for (Case c : {Case{Free, {95, 100, 0}, {115, 110, 0}}, Case{Free, {0, 195, 0}, {20, 205, 0}},
                   Case{LimitX, {95, 100, 0}, {100, 110, 0}}, Case{LimitX, {0, 195, 0}, {20, 205, 0}},
                   Case{LimitY, {95, 100, 0}, {115, 110, 0}}, Case{LimitY, {0, 195, 0}, {20, 200, 0}},
                   Case{LimitXY, {95, 100, 0}, {100, 110, 0}}, Case{LimitXY, {0, 195, 0}, {20, 200, 0}}}) {
        item->transform()->SetPosition(c.from);
        item->m_gravityPoint = attractor;
        item->type = c.type;
        // Without pull the speed stays constant, so a frame moves exactly 1000 * 0.02 = 20 across
        // and 500 * 0.02 = 10 up. From x = 95 that gives 115, which LimitX cuts to 100 while y
        // still goes on to 110.
        item->m_g = 0;
        item->m_speedX = 1000;
        item->m_speedY = 500;
        Frames(1, kFrame);
        Vector3 at = item->transform()->position();
        EXPECT_FLOAT_EQ(at.x, c.to.x) << static_cast<int>(c.type) << " from " << c.from.x << ", " << c.from.y;
        EXPECT_FLOAT_EQ(at.y, c.to.y) << static_cast<int>(c.type) << " from " << c.from.x << ", " << c.from.y;
    }
}

TEST_F(GravitySystemTest, TheAttractionGrowsTheSpeedTowardsTheAttractor) {
    item->transform()->SetPosition({100, 0, 0});
    item->m_gravityPoint = attractor;
    item->m_g = 100;
    Frames(1, kFrame);
    EXPECT_NEAR(item->m_speedX, 0, 1e-4f);
    // The pull adds 0.02 * 100 = 2 to the speed before the move, so the same frame already travels
    // 0.02 * 2 = 0.04. Moving with the old speed would leave y at 0.
    EXPECT_FLOAT_EQ(item->m_speedY, kFrame * 100);
    EXPECT_FLOAT_EQ(item->transform()->position().y, kFrame * kFrame * 100);
}

TEST_F(GravitySystemTest, ALaunchPicksADownwardVelocityOnce) {
    for (uint32_t seed : {1u, 2u, 3u, 99u}) {
        engine::Random::InitState(seed);
        // The next frame consumes this request and clears it, so each seed has to raise it again.
        item->isSetSpeed = true;
        Frames(1, kFrame);
        EXPECT_FALSE(item->isSetSpeed);
        float force = std::hypot(item->m_speedX, item->m_speedY);
        EXPECT_GE(force, 300 - 1e-2f);
        EXPECT_LT(force, 500);
        // 150 to 209 degrees from +y: within 30 degrees of straight down.
        EXPECT_LE(item->m_speedY, -force * std::cos(30.0f * 3.14159265f / 180) + 1e-2f) << seed;
    }
}

TEST_F(GravitySystemTest, EachFrameIsLoggedWhileLoggingIsOn) {
    MyDebug::isLog = true;
    test::LogCapture log;
    // Straight below the attractor and 200 units away, a direction the log writes as 360 degrees.
    item->transform()->SetPosition({100, 0, 0});
    item->m_gravityPoint = attractor;
    Frames(1, kFrame);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].text.find("重力角度 = 360   x = "), std::string::npos) << log.lines[0].text;
    EXPECT_NE(log.lines[0].text.find(" dis = 200"), std::string::npos) << log.lines[0].text;
}

}  // namespace
}  // namespace zumzum
