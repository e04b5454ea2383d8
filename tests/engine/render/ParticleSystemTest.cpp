// The world's particle emitters and trails: what they simulate and what the frame draws of them.
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/render/BuildDrawList.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace zumzum::test {
namespace {

using engine::GameObject;
using engine::ParticleSystem;
using engine::Vector2;

// Frames of 1/20 s.
constexpr float kFrame = 0.05f;

// Runs emitters and trails for a known number of frames and checks what is alive, where it is, and
// the meshes that reach the draw list. Emitter gives the tests a common starting point at one
// particle a frame, so expected counts follow from the frames run. Frames moves the world on by
// game time, while Simulate steps a single emitter directly where exact seconds matter.
class ParticleSystemTest : public EngineTest {
  protected:
    ParticleSystem* Emitter() {
        auto* particles = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
        particles->SetEmissionRate(20);  // one a frame
        // Half a second is ten frames, so an emitter left running levels off at ten live
        // particles.
        particles->SetStartLifetime(0.5f);
        return particles;
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndParticlesDieAtTheEndOfTheirLives) {
    ParticleSystem* particles = Emitter();
    Frames(5, kFrame);
    EXPECT_EQ(particles->particles().size(), 5u);
    // This makes 25 frames and 25 particles in all. Those aged 0 to 0.45 s remain, which is ten;
    // one that reaches 0.5 s is gone.
    Frames(20, kFrame);
    EXPECT_EQ(particles->particles().size(), 10u) << "emitted as fast as they die";
    for (const ParticleSystem::Particle& p : particles->particles())
        EXPECT_LT(p.age, 0.5f);
    particles->Stop();
    // Ten frames are one whole lifetime, enough for even the newest particle to die.
    Frames(10, kFrame);
    EXPECT_TRUE(particles->particles().empty()) << "stopped: the live ones fly out their lives";

    // Ten frames at this rate would give ten particles and none would be old enough to die, so
    // only the limit can hold the count at three.
    particles->SetMaxParticles(3);
    particles->Play();
    Frames(10, kFrame);
    EXPECT_EQ(particles->particles().size(), 3u);
}

TEST_F(ParticleSystemTest, ParticlesFlyAtTheirSpeedUnderGravityOnTheirPlaybackClock) {
    ParticleSystem* particles = Emitter();
    // One a second for one second gives exactly one particle, and the long lifetime keeps it alive
    // through the rest of the checks.
    particles->SetEmissionRate(1);
    particles->SetStartLifetime(10);
    particles->SetGravityModifier(1);
    particles->Simulate(1);  // the first particle, at the origin
    ASSERT_EQ(particles->particles().size(), 1u);
    // Stopping ends emission but not motion, so the next Simulate moves this particle without
    // adding another.
    particles->Stop();
    // Taken as a copy, because the next Simulate changes the velocity stored in the particle.
    const Vector2 launch = particles->particles()[0].velocity;
    EXPECT_NEAR(launch.Magnitude(), 5, 1e-4f);
    particles->Simulate(0.5f);
    const ParticleSystem::Particle& p = particles->particles()[0];
    EXPECT_NEAR(p.velocity.y, launch.y - ParticleSystem::kGravity * 0.5f, 1e-4f);
    // Gravity pulls along y only, so x is plain speed times time.
    EXPECT_NEAR(p.position.x, launch.x * 0.5f, 1e-4f);

    ParticleSystem* fast = Emitter();
    fast->SetSimulationSpeed(2);
    ParticleSystem* paused = Emitter();
    engine::Time::SetTimeScale(0);
    Frames(4, kFrame);
    EXPECT_TRUE(paused->particles().empty()) << "game time: a paused game holds them";
    engine::Time::SetTimeScale(1);
    Frames(4, kFrame);
    // Time scale 0 holds this emitter too, so only the last four frames count: 4 * 0.05 s * speed
    // 2 * 20 a second = 8.
    EXPECT_EQ(fast->particles().size(), 8u) << "twice as fast";
}

TEST_F(ParticleSystemTest, DirectionsSpreadRoundTheCircleTheSameEveryRun) {
    ParticleSystem* a = Emitter();
    ParticleSystem* b = Emitter();
    Frames(8, kFrame);
    float sumX = 0, sumY = 0;
    for (size_t i = 0; i < a->particles().size(); ++i) {
        // Both emitters run side by side and must still agree particle by particle, so neither may
        // draw its directions from a sequence the other advances.
        EXPECT_EQ(a->particles()[i].velocity, b->particles()[i].velocity);
        sumX += a->particles()[i].velocity.x;
        sumY += a->particles()[i].velocity.y;
    }
    // Eight particles at speed 5 all flying one way would sum to at least 40 here; the limit is
    // half of that.
    EXPECT_LT(std::abs(sumX) + std::abs(sumY), 5 * 8 * 0.5f) << "no one-sided spray";
}

TEST_F(ParticleSystemTest, TrailsKeepThePlacesOfTheirTimeAndTaperToTheirEndWidth) {
    auto* trail = GameObject::Create("Trail")->AddComponent<engine::TrailRenderer>();
    // The half frame keeps the cut-off between two frames, so rounding can't decide whether a
    // place is kept: ages 0, 0.05, 0.10 and 0.15 s stay and 0.20 s goes.
    trail->SetTime(0.175f);  // three and a half frames
    for (int x = 1; x <= 3; ++x) {
        trail->transform()->SetPosition({static_cast<float>(x), 0, 0});
        Frames(1, kFrame);
    }
    EXPECT_EQ(trail->Positions().size(), 3u);
    // The oldest place is now 0.15 s old and still within the time, so the count would be four if
    // standing still added one.
    Frames(1, kFrame);
    EXPECT_EQ(trail->Positions().size(), 3u) << "standing still adds no place";
    for (int x = 4; x <= 9; ++x) {
        trail->transform()->SetPosition({static_cast<float>(x), 0, 0});
        Frames(1, kFrame);
    }
    const auto places = trail->Positions();
    ASSERT_EQ(places.size(), 4u) << "the places of the last 0.175 s and the present one";
    EXPECT_EQ(places.front().x, 6);
    EXPECT_EQ(places.back().x, 9);

    const engine::Mesh band = trail->LocalMesh();
    // The width grows evenly from 0 to 1, so the mean width is 0.5 over the length from x 6 to x
    // 9.
    EXPECT_NEAR(band.Area(), 3 * 0.5f, 1e-4f) << "from width 0 at the end to 1 at the object over 3 units";
    EXPECT_NEAR(band.Bounds().height, 1, 1e-4f);
    EXPECT_EQ(band.vertices.front().uv.x, 0) << "a sprite runs from the trail's end";
    EXPECT_EQ(band.vertices.back().uv.x, 1) << "to the object";
}

TEST_F(ParticleSystemTest, TheFrameDrawsParticlesAndTrailsInTheWorld) {
    engine::Screen::SetSize(540, 960);
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // The size is half the visible height: 960 pixels over 19.2 units.
    camera->SetOrthographicSize(9.6f);  // 50 pixels a unit
    ParticleSystem* particles = Emitter();
    particles->SetSprite("spark");
    Frames(3, kFrame);
    auto* trail = GameObject::Create("Trail")->AddComponent<engine::TrailRenderer>();
    // The trail needs a frame at its first place before it moves; otherwise it would have only one
    // place and no length to draw.
    Frames(1, kFrame);
    trail->transform()->SetPosition({2, 0, 0});
    Frames(1, kFrame);

    const engine::DrawList frame = engine::BuildDrawList(camera);
    const engine::DrawCommand* sparks = nullptr;
    const engine::DrawCommand* band = nullptr;
    for (const engine::DrawCommand& command : frame.commands) {
        // A command is matched by the component it came from. A component that drew nothing leaves
        // its pointer null, which the assertions below catch before it is used.
        if (command.source == particles) sparks = &command;
        if (command.source == trail) band = &command;
    }
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(sparks->sprite, "spark");
    // Each particle is a quad of two triangles, so six indices, and one unit wide, so 50 by 50
    // pixels.
    EXPECT_EQ(sparks->mesh.indices.size(), particles->particles().size() * 6);
    EXPECT_NEAR(sparks->mesh.Area(), particles->particles().size() * 50.0f * 50.0f, 1);
    ASSERT_NE(band, nullptr);
    EXPECT_NEAR(band->mesh.Bounds().width, 100, 1e-2f) << "two units long on the screen";
}

}  // namespace
}  // namespace zumzum::test
