// The tween components' timing, frame by frame at 1/20 s: delays and durations in scaled game time, the end
// callback on the last pass, and nothing at all for an object that is gone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "ui/tweens/AniAlphaImage.h"
#include "ui/tweens/AniColor.h"
#include "ui/tweens/AniImageFill.h"
#include "ui/tweens/AniLocalRat.h"
#include "ui/tweens/AniLp2Lp.h"
#include "ui/tweens/AniOffect.h"
#include "ui/tweens/AniScale.h"
#include "ui/tweens/AniScaleX.h"
#include "ui/tweens/AniSize.h"
#include "ui/tweens/AniTr2Tr.h"

namespace zumzum::test {
namespace {

using engine::GameObject;
using engine::Vector3;

// At a twentieth of a second, every non-zero delay and duration used below is a whole number of
// frames, 0.1 s being 2 and 0.2 s being 4, so a table can list one value per frame.
constexpr float kFrame = 0.05f;

/// Notes the frame of each completion call.
struct EndJournal {
    // A list instead of a flag, so a second call shows up as an extra entry and a late one as a
    // wrong number.
    void Call() { frames.push_back(engine::Time::frameCount()); }
    // The delegate holds a pointer to this journal, so the journal must outlive every tween that
    // was given it.
    AniBase::Done Done() { return AniBase::Done::bind<&EndJournal::Call>(this); }
    std::vector<long> frames;
};

class AniTweenTimingTest : public EngineTest {
  protected:
    // The tests also call this by hand after an engine reset. It replaces target but leaves ends
    // as it was.
    void SetUp() override {
        EngineTest::SetUp();
        GameObject::Create("DelayFunction")->AddComponent<DelayFunction>();
        target = GameObject::Create("Target");
    }
    GameObject* target = nullptr;
    EndJournal ends;
};

struct TimingCase {
    std::string name;
    float timeScale;
    // Runs after the time scale is set and before the first frame, so a case can also put the
    // target into its starting state here.
    std::function<void(GameObject*, AniBase::Done)> start;
    std::function<float(GameObject*)> read;
    /// The property after each frame.
    std::vector<float> values;
    /// The frame of the completion call; 0 for none.
    long endFrame;
};

float ScaleX(GameObject* go) {
    return go->transform()->localScale().x;
}
float PositionX(GameObject* go) {
    return go->transform()->localPosition().x;
}

TEST_F(AniTweenTimingTest, EachMemberRunsItsDelayAndDurationInScaledTimeAndEndsOnTheLastPass) {
    // In the first case the delay of 0.1 leaves the scale at 1 for two frames, so the start value
    // 0 is not applied while waiting. Frame 3 writes 0.05 / 0.2 = 0.25, and frame 6 writes 1 and
    // calls back. The seventh value shows that nothing moves after the end.
    const TimingCase cases[] = {
        {"a value tween waits its delay, then reaches the end on the pass its duration is over",
         1,
         [](GameObject* go, AniBase::Done done) { AniScale::Create(go, 0, 1, 0.2f, 0.1f, done); },
         ScaleX,
         {1, 1, 0.25f, 0.5f, 0.75f, 1, 1},
         6},
        {"a delay of 0 still starts on the next frame",
         1,
         [](GameObject* go, AniBase::Done done) { AniScale::Create(go, 2, 4, 0.1f, 0, done); },
         ScaleX,
         {1, 3, 4, 4},
         3},
        {"a duration of 0 makes one call with the end value",
         1,
         [](GameObject* go, AniBase::Done done) { AniScale::Create(go, 2, 4, 0, 0, done); },
         ScaleX,
         {1, 4, 4},
         2},
        {"at time scale 2 the delay and the duration take half the frames",
         2,
         [](GameObject* go, AniBase::Done done) { AniScale::Create(go, 0, 1, 0.2f, 0.1f, done); },
         ScaleX,
         {1, 0.5f, 1, 1},
         3},
        {"at time scale 0 it holds at its start value and never ends",
         0,
         [](GameObject* go, AniBase::Done done) { AniScale::Create(go, 0, 1, 0.2f, 0, done); },
         ScaleX,
         {1, 0, 0, 0, 0, 0, 0, 0},
         0},
        {"an increment tween adds shares that sum to exactly its offset",
         1,
         [](GameObject* go, AniBase::Done done) { AniOffect::Create(go, 100, 0, 0, 0.2f, 0.1f, done); },
         PositionX,
         {0, 0, 25, 50, 75, 100, 100},
         6},
        {"an increment tween of duration 0 applies the whole offset in one pass",
         1,
         [](GameObject* go, AniBase::Done done) {
             AniOffect::Create(go, {100, 0, 0}, 0, 0, done);
         },
         PositionX,
         {0, 100, 100},
         2},
        {"a looping increment tween snaps back by what it moved at each cycle's end",
         1,
         [](GameObject* go, AniBase::Done done) {
             // Frame 2 adds half, 50. Frame 3 completes the 100 and takes it off again in the same
             // pass, so 100 is never read and no completion call is made.
             AniOffect::Create(go, 100, 0, 0, 0.1f, 0, done, nullptr, true);
         },
         PositionX,
         {0, 50, 0, 50, 0},
         0},
        {"a local position runs from the first point to the second",
         1,
         [](GameObject* go, AniBase::Done done) { AniLp2Lp::Create(go, 10, 0, 0, 30, 0, 0, 0.1f, 0, done); },
         PositionX,
         {0, 20, 30, 30},
         3},
        {"euler angles turn linearly with no shortest-way wrap",
         1,
         [](GameObject* go, AniBase::Done done) {
             // Half-way from 350 to 10 is 180 when the plain numbers are blended; the shortest
             // turn would pass through 360 instead.
             go->transform()->SetLocalEulerAngles({0, 0, 350});
             AniLocalRat::Create(go, 0, 0, 10, 0.1f, 0, done);
         },
         [](GameObject* go) { return go->transform()->localEulerAngles().z; },
         {350, 180, 10},
         3},
        {"the x of the scale moves while y keeps what it was at the start",
         1,
         [](GameObject* go, AniBase::Done done) {
             go->transform()->SetLocalScale({1, 3, 1});
             AniScaleX::Create(go, 1, 2, 0.1f, 0, done);
         },
         [](GameObject* go) {
             // Packs both axes into one number: x = 1.5 with y = 3 reads 18, and a change of y
             // would shift the sum.
             return go->transform()->localScale().x * 10 + go->transform()->localScale().y;
         },
         {13, 18, 23},
         3},
    };
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine::Reset();
        // Each case needs its own target and DelayFunction after the reset, and the end frames in
        // the table count from that reset.
        SetUp();
        engine::Time::SetTimeScale(c.timeScale);
        c.start(target, ends.Done());
        for (size_t frame = 0; frame < c.values.size(); ++frame) {
            Frames(1, kFrame);
            EXPECT_NEAR(c.read(target), c.values[frame], 1e-4f) << "after frame " << frame + 1;
        }
        const std::vector<long> expectedEnds =
            c.endFrame == 0 ? std::vector<long>{} : std::vector<long>{c.endFrame};
        EXPECT_EQ(ends.frames, expectedEnds);
        // Some rows stop on their end frame, such as the rotation with 3 values and its end at 3,
        // so the component must be gone as soon as that frame is over.
        EXPECT_EQ(target->GetComponent<AniBase>() != nullptr, c.endFrame == 0)
            << "an ended tween removes itself";
        // SetUp does not empty the journal, so without this the next case would also see this
        // one's end.
        ends.frames.clear();
    }
}

TEST_F(AniTweenTimingTest, AnObjectDestroyedDuringTheDelayOrTheRunNeverCallsBack) {
    // The delay covers frames 1 and 2, so 1 destroys the object while it waits and 3 destroys it
    // after its first step to 0.25. The ten frames that follow run past frame 6, where the call
    // would have come.
    for (int destroyAfter : {1, 3}) {
        engine::Engine::Reset();
        SetUp();
        AniScale::Create(target, 0, 1, 0.2f, 0.1f, ends.Done());
        Frames(destroyAfter, kFrame);
        engine::Object::Destroy(target);
        Frames(10, kFrame);
        EXPECT_TRUE(ends.frames.empty()) << "destroyed after frame " << destroyAfter;
    }
}

TEST_F(AniTweenTimingTest, TwoScalesOnOneObjectBothRunAndTheLaterWritesWin) {
    AniScale::Create(target, 0, 1, 0.1f, 0, ends.Done());
    AniScale::Create(target, 5, 6, 0.1f, 0, ends.Done());
    EXPECT_EQ(target->GetComponents<AniScale>().size(), 2u);
    Frames(2, kFrame);
    // Half-way through, the first tween stands at 0.5 and the second at 5.5, so the value tells
    // which one wrote last.
    EXPECT_NEAR(ScaleX(target), 5.5f, 1e-4f) << "both wrote, the later one last";
    Frames(1, kFrame);
    EXPECT_EQ(ends.frames.size(), 2u) << "both end";
}

TEST_F(AniTweenTimingTest, TheEndOfAWorldMoveIsReadOnceAndAnImageFadeTurnsItWhite) {
    GameObject* end = GameObject::Create("End");
    end->transform()->SetPosition({100, 0, 0});
    AniTr2Tr::Create(target->transform(), end->transform(), 0.1f, 0);
    // Moved before any frame runs, so a tween that read its end on the first pass or later would
    // finish at 500.
    end->transform()->SetPosition({500, 0, 0});
    auto* image = GameObject::Create("Image")->AddComponent<engine::Image>();
    image->SetColor({1, 0, 0, 1});
    AniAlphaImage::Create(image, 1, 0.5f, 0.1f, 0);
    AniImageFill::Create(image, 0, 1, 0.1f, 0);
    Frames(3, kFrame);
    EXPECT_EQ(target->transform()->position(), (Vector3{100, 0, 0}))
        << "the end transform moving changes nothing";
    EXPECT_EQ(image->color(), (engine::Color{1, 1, 1, 0.5f})) << "the red tint is replaced by white";
    EXPECT_EQ(image->fillAmount(), 1.0f);
}

TEST_F(AniTweenTimingTest, SizesAndColoursBlendFromTheFirstToTheSecondValue) {
    GameObject* box = GameObject::CreateWith<engine::RectTransform>("Box");
    AniSize::Create(box, 100, 50, 200, 150, 0.1f, 0);
    auto* text = GameObject::Create("Label")->AddComponent<engine::Text>();
    AniColor::Create(text, {1, 0, 0, 1}, {0, 0, 1, 0}, 0.1f, 0, ends.Done());
    Frames(2, kFrame);
    // The blend is at 0.05 / 0.1 = 0.5 here: 100 to 200 gives 150, 50 to 150 gives 100, and alpha
    // falls with the colour from 1 to 0.5.
    EXPECT_EQ(box->GetComponent<engine::RectTransform>()->sizeDelta(), (engine::Vector2{150, 100}));
    EXPECT_EQ(text->color(), (engine::Color{0.5f, 0, 0.5f, 0.5f}));
    Frames(1, kFrame);
    EXPECT_EQ(text->color(), (engine::Color{0, 0, 1, 0}));
    EXPECT_EQ(ends.frames.size(), 1u);
}

}  // namespace
}  // namespace zumzum::test
