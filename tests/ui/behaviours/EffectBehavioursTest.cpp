// The behaviours templates put on effects and icons: release feedback, breathing, billboards, particle
// speed and particle scale.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "support/UiDriver.h"
#include "tests/ui/UiFixture.h"
#include "ui/behaviours/ButtonScaleAnim.h"
#include "ui/behaviours/LookatCamera.h"
#include "ui/behaviours/ParticleScaler.h"
#include "ui/behaviours/ParticleSystemSpeed.h"
#include "ui/behaviours/ScaleAnim.h"

namespace zumzum::test {
namespace {

using engine::GameObject;
using engine::Vector3;

class EffectBehavioursTest : public UiFixture {
  protected:
    // The switch is static and outlives the test that sets it; left on, it would make scalers in
    // later tests resize their objects too.
    void TearDown() override {
        ParticleScaler::alsoScaleScenode = false;
        UiFixture::TearDown();
    }
    // Reads x alone, which stands for the whole scale as long as the scaling is uniform.
    static float ScaleOf(const engine::Component& c) { return c.transform()->localScale().x; }
};

TEST_F(EffectBehavioursTest, AReleaseDipsSwellsAndSettlesInGameTime) {
    auto* image = UiDriver::AddWidget<engine::Image>(canvas, "Button", {200, 100});
    auto* anim = image->gameObject()->AddComponent<ButtonScaleAnim>();
    engine::Input::PushPointer(engine::PointerPhase::Down, image->rectTransform()->WorldCenter(), 0);
    Step(4);
    EXPECT_EQ(ScaleOf(*anim), 1) << "a press alone does nothing";

    engine::Input::PushPointer(engine::PointerPhase::Up, image->rectTransform()->WorldCenter(), 0);
    // Both start at the resting scale, so they move only if the animation really goes below and
    // above 1. Sampling after each frame catches the turning points.
    float least = 1, most = 1;
    for (int frame = 0; frame < 8; ++frame) {  // 0.4 s against the 0.3 s of the three steps
        Step();
        least = std::min(least, ScaleOf(*anim));
        most = std::max(most, ScaleOf(*anim));
    }
    EXPECT_NEAR(least, 0.9f, 1e-4f);
    EXPECT_NEAR(most, 1.1f, 1e-4f);
    EXPECT_NEAR(ScaleOf(*anim), 1, 1e-4f);

    // Step still passes 0.4 s of real time, but at time scale 0 no game time goes by, so the tap's
    // animation does not advance.
    engine::Time::SetTimeScale(0);
    UiDriver::Tap(*image);
    Step(8);
    EXPECT_NEAR(ScaleOf(*anim), 1, 1e-4f) << "held while the game is paused";
}

TEST_F(EffectBehavioursTest, BreathingGoesOnWhileThePauseHoldsTheGame) {
    engine::Time::SetTimeScale(0);
    auto* breath = GameObject::Create("Icon")->AddComponent<ScaleAnim>();
    breath->animTime = 0.5f;
    Step();
    // The scale climbs from 0.9 to 1.1 in animTime. One frame of 0.05 s is a tenth of 0.5 s, so it
    // adds a tenth of 0.2: 0.92.
    EXPECT_NEAR(ScaleOf(*breath), 0.92f, 1e-4f) << "from startScale at its first frame, one frame along";
    // Start values outside the range of the breath, so the first sample replaces both. A rise and
    // a fall of 0.5 s each make one breath per second.
    float least = 2, most = 0;
    for (int frame = 0; frame < 40; ++frame) {  // two seconds: two breaths
        Step();
        least = std::min(least, ScaleOf(*breath));
        most = std::max(most, ScaleOf(*breath));
    }
    EXPECT_NEAR(least, 0.9f, 1e-3f);
    EXPECT_NEAR(most, 1.1f, 1e-3f);
    EXPECT_NEAR(breath->transform()->localScale().y, ScaleOf(*breath), 1e-6f) << "uniform";
}

TEST_F(EffectBehavioursTest, ABillboardTurnsAboutYToFaceTheMainCamera) {
    auto* board = GameObject::Create("Board")->AddComponent<LookatCamera>();
    board->transform()->SetEulerAngles({10, 20, 30});
    Step();
    EXPECT_EQ(board->transform()->eulerAngles(), (Vector3{10, 20, 30})) << "no camera: left alone";

    GameObject* camera = GameObject::Create("Main Camera");
    // The tag is what makes this the main camera; until now the board had none to turn to.
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->AddComponent<engine::Camera>();
    struct Case {
        Vector3 camera, board;
        float y;
    };
    // The angle follows the direction from the camera to the board, in x and z only. For the
    // second case that is (10, 0, 10), and the angle whose tangent is 10/10 is 45 degrees. In the
    // last case the height difference of 5 is dropped, so the angle stays 0.
    const Case cases[] = {
        {{0, 0, -10}, {0, 0, 0}, 0},    // straight in front
        {{0, 0, -10}, {10, 0, 0}, 45},  // the camera to the left
        {{0, 0, 10}, {0, 0, 0}, 180},   // behind
        {{0, 5, -10}, {0, 0, 0}, 0},    // above: upright all the same
    };
    for (const Case& c : cases) {
        camera->transform()->SetPosition(c.camera);
        board->transform()->SetPosition(c.board);
        Step();
        const Vector3 angles = board->transform()->eulerAngles();
        EXPECT_NEAR(angles.y, c.y, 1e-3f) << c.board.x << " " << c.camera.z;
        // The first step left a pitch of 10 and a roll of 30 on the board; with a camera present
        // both are set to exactly 0.
        EXPECT_EQ(angles.x, 0);
        EXPECT_EQ(angles.z, 0);
    }
}

// The systems sit one and two levels below the effect, so the search has to go deeper than direct
// children and include inactive objects.
TEST_F(EffectBehavioursTest, ParticleSpeedSetsEverySystemBelowItsObject) {
    GameObject* effect = GameObject::Create("Effect");
    auto* own = effect->AddComponent<engine::ParticleSystem>();
    GameObject* sparks = GameObject::Create("Sparks", effect->transform());
    auto* spark = sparks->AddComponent<engine::ParticleSystem>();
    GameObject* hidden = GameObject::Create("Smoke", sparks->transform());
    hidden->SetActive(false);
    auto* smoke = hidden->AddComponent<engine::ParticleSystem>();
    // The speed is applied while AddComponent runs, so this assignment comes too late and the
    // systems keep the default of 0.3.
    effect->AddComponent<ParticleSystemSpeed>()->speed = 0.5f;  // read at creation: the default
    EXPECT_FLOAT_EQ(spark->simulationSpeed(), 0.3f);
    EXPECT_FLOAT_EQ(smoke->simulationSpeed(), 0.3f) << "switched-off systems too";
    EXPECT_FLOAT_EQ(own->simulationSpeed(), 1) << "not its own object's";
}

TEST_F(EffectBehavioursTest, ParticleScaleRescalesByTheRatioToTheLastAppliedScale) {
    GameObject* effect = GameObject::Create("Effect");
    auto* particles = effect->AddComponent<engine::ParticleSystem>();
    particles->SetGravityModifier(1);
    auto* trail = effect->AddComponent<engine::TrailRenderer>();
    trail->SetEndWidth(0.5f);
    auto* scaler = effect->AddComponent<ParticleScaler>();
    ParticleScaler::alsoScaleScenode = true;
    Step();
    EXPECT_FLOAT_EQ(scaler->prevScale, 1);

    struct Case {
        float set;
        float total;  // against the start
    };
    // Scales of 0 and -1 are ignored and leave the last applied scale at 2. The step to 3 then
    // multiplies by 3/2, taking the start speed from 10 to 15, and the step to 1.5 multiplies by
    // 1.5/3, giving 7.5. Had -1 been remembered, the step to 3 would have multiplied by -3.
    for (const Case c : {Case{2, 2}, Case{0, 2}, Case{-1, 2}, Case{3, 3}, Case{1.5f, 1.5f}}) {
        scaler->particleScale = c.set;
        Step();
        EXPECT_FLOAT_EQ(particles->startSpeed(), 5 * c.total) << c.set;
        EXPECT_FLOAT_EQ(particles->startSize(), 1 * c.total) << c.set;
        EXPECT_FLOAT_EQ(particles->gravityModifier(), 1 * c.total) << c.set;
        EXPECT_FLOAT_EQ(trail->startWidth(), 1 * c.total) << c.set;
        EXPECT_FLOAT_EQ(trail->endWidth(), 0.5f * c.total) << c.set;
        EXPECT_FLOAT_EQ(ScaleOf(*scaler), c.total) << c.set;
    }

    // The particles still follow: from 1.5 to 3 is a ratio of 2, so the start size goes from 1.5
    // to 3 while the object stays at 1.5.
    ParticleScaler::alsoScaleScenode = false;
    scaler->particleScale = 3;
    Step();
    EXPECT_FLOAT_EQ(ScaleOf(*scaler), 1.5f) << "the object keeps its scale when the switch is off";
    EXPECT_FLOAT_EQ(particles->startSize(), 3);
}

TEST_F(EffectBehavioursTest, AScalerStartedAtZeroAdoptsItsFirstRealScale) {
    GameObject* effect = GameObject::Create("Effect");
    auto* particles = effect->AddComponent<engine::ParticleSystem>();
    auto* scaler = effect->AddComponent<ParticleScaler>();
    scaler->particleScale = 0;
    // This step has to run while the scale is 0, so that the scaler starts from 0. A ratio against
    // it would divide by zero.
    Step();
    scaler->particleScale = 2;
    Step();
    // The 2 is only taken over as the new base. The next change, to 4, is then 4/2 and doubles the
    // size from 1 to 2.
    EXPECT_FLOAT_EQ(particles->startSize(), 1) << "nothing to take a ratio against";
    scaler->particleScale = 4;
    Step();
    EXPECT_FLOAT_EQ(particles->startSize(), 2);
}

}  // namespace
}  // namespace zumzum::test
