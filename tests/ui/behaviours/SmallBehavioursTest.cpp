// The small behaviours that templates carry: press feedback, spinning and following, the countdown fill,
// the self-removing shield and the move up the hierarchy.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "foundation/timers/DelayFunction.h"
#include "support/UiDriver.h"
#include "tests/ui/UiFixture.h"
#include "ui/behaviours/ImageDaojishi.h"
#include "ui/behaviours/InverseRotate.h"
#include "ui/behaviours/LockPosition.h"
#include "ui/behaviours/OnButtonScale.h"
#include "ui/behaviours/OnButtonScrollView.h"
#include "ui/behaviours/OnClickShield.h"
#include "ui/behaviours/ParentMoveUp.h"
#include "ui/behaviours/Rotate.h"

namespace zumzum::test {
namespace {

using engine::GameObject;
using engine::Vector3;

// Drives the small template behaviours through simulated frames of 0.05 s and checks what each
// does to its object. The pointer tests build a button on the canvas, push pointer events at its
// centre and count how often its two callback lists run. The remaining tests create bare objects,
// set the behaviour's fields and step time, some with the time scale at 0. Expected values follow
// from the number of frames stepped, so changing a step count changes what a check means.
struct Calls {
    void Down() { ++downs; }
    void Up() { ++ups; }
    int downs = 0;
    int ups = 0;
};

class SmallBehavioursTest : public UiFixture {
  protected:
    // Both lists are bound to the fixture's counters by address, which works because the fixture
    // outlives the steps of its test.
    template <class Pointer>
    Pointer* PointerButton() {
        auto* image = UiDriver::AddWidget<engine::Image>(canvas, "Button", {200, 100});
        auto* pointer = image->gameObject()->template AddComponent<Pointer>();
        pointer->DownEvent.push_back(engine::Callback<void()>::bind<&Calls::Down>(&calls));
        pointer->UpEvent.push_back(engine::Callback<void()>::bind<&Calls::Up>(&calls));
        return pointer;
    }
    // The event is only queued here; the step that follows lets the input system deliver it, so
    // callers can check the counters at once.
    static void Press(const engine::Component& on) {
        engine::Input::PushPointer(engine::PointerPhase::Down,
                                   on.gameObject()->GetComponent<engine::RectTransform>()->WorldCenter(), 0);
        Step();
    }
    static void Release(const engine::Component& on) {
        engine::Input::PushPointer(engine::PointerPhase::Up,
                                   on.gameObject()->GetComponent<engine::RectTransform>()->WorldCenter(), 0);
        Step();
    }
    Calls calls;
};

TEST_F(SmallBehavioursTest, AScaledButtonShrinksOnPressAndReturnsOnReleaseRunningItsLists) {
    auto* button = PointerButton<OnButtonScale>();
    button->Scale = 1.2f;
    Press(*button);
    EXPECT_EQ(calls.downs, 1);
    Step(4);
    // The press shrinks relative to Scale, not to 1: 1.2 x 0.95 = 1.14, reached within the five
    // frames since the press.
    EXPECT_NEAR(button->transform()->localScale().x, 1.14f, 1e-4f);
    Release(*button);
    EXPECT_EQ(calls.ups, 1);
    Step(4);
    EXPECT_NEAR(button->transform()->localScale().x, 1.2f, 1e-4f);
}

TEST_F(SmallBehavioursTest, AButtonInAScrollViewRunsNeitherList) {
    auto* button = PointerButton<OnButtonScrollView>();
    Press(*button);
    Release(*button);
    // Neither counter ever goes down, so a sum of 0 means both lists stayed silent.
    EXPECT_EQ(calls.downs + calls.ups, 0);
}

TEST_F(SmallBehavioursTest, SpinningWaitsForGameTimeAndFollowersCopyTheirTarget) {
    GameObject* spinner = GameObject::Create("Spinner");
    spinner->AddComponent<Rotate>();
    Step(10);  // 0.5 s
    // 50 degrees in 0.5 s is a default speed of 100 degrees a second about the y axis.
    EXPECT_NEAR(spinner->transform()->eulerAngles().y, 50, 0.01f);
    // The scale stays 0 for the rest of this test, so the followers below must copy their target
    // without game time passing.
    engine::Time::SetTimeScale(0);
    Step(10);
    EXPECT_NEAR(spinner->transform()->eulerAngles().y, 50, 0.01f) << "stops while paused";

    GameObject* target = GameObject::Create("Target");
    target->transform()->SetLocalEulerAngles({10, 20, 30});
    target->transform()->SetLocalPosition({1, 2, 3});
    auto* inverse = GameObject::Create("Inverse")->AddComponent<InverseRotate>();
    inverse->m_target = target->transform();
    auto* lock = GameObject::Create("Lock")->AddComponent<LockPosition>();
    lock->transform()->SetLocalPosition({7, 8, 9});
    lock->m_target = target->transform();
    Step();
    EXPECT_EQ(inverse->transform()->localEulerAngles(), (Vector3{-10, -20, -30}));
    // Only y comes from the target; x and z keep the 7 and 9 set beforehand.
    EXPECT_EQ(lock->transform()->localPosition(), (Vector3{7, 2, 9}));
}

struct Finish {
    void Done() { ++count; }
    int count = 0;
};

TEST_F(SmallBehavioursTest, TheCountdownFillsOverItsDurationAndAStopForgetsTheFinish) {
    auto* image = GameObject::Create("Fill")->AddComponent<engine::Image>();
    auto* countdown = image->gameObject()->AddComponent<ImageDaojishi>();
    countdown->m_image = image;
    Finish finish;
    countdown->Play(0, engine::Callback<void()>::bind<&Finish::Done>(&finish));
    Step(10);
    EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-4f) << "a duration of 0 counts one second";
    // Together with the ten frames before, this makes 21 frames or 1.05 s, just past the full
    // second.
    Step(11);
    EXPECT_EQ(finish.count, 1);
    EXPECT_EQ(countdown->m_state, ImageDaojishiState::Idle);
    Step(10);
    EXPECT_EQ(finish.count, 1) << "once";

    countdown->Play(1, engine::Callback<void()>::bind<&Finish::Done>(&finish));
    Step(5);
    countdown->Stop();
    EXPECT_EQ(image->fillAmount(), 0);
    // 0.25 s had run before the stop, so these 1.5 s go well beyond the 0.75 s that were left.
    Step(30);
    EXPECT_EQ(finish.count, 1) << "a stopped run never finishes";
}

TEST_F(SmallBehavioursTest, AShieldGoesAfterItsDurationAndAnObjectMovesUpItsLayersOrToTheRoot) {
    GameObject* shield = GameObject::Create("Shield");
    shield->AddComponent<OnClickShield>()->Dur(0.2f);
    // The reference turns null when the object is destroyed, which the raw pointer could not show.
    engine::Ref<GameObject> kept = shield;
    Step(3);
    EXPECT_NE(kept, nullptr);
    // Three frames are 0.15 s, short of the 0.2 s duration; six are 0.3 s and past it.
    Step(3);
    EXPECT_EQ(kept, nullptr);

    struct Case {
        int layer;
        const char* lands;  // null: the scene's root
    };
    // Layer 0 leaves the mover under its parent C, 1 lifts it to B, and 5 exceeds the three
    // ancestors, so it ends without a parent.
    for (const Case c : {Case{0, "C"}, Case{1, "B"}, Case{5, nullptr}}) {
        SCOPED_TRACE(c.layer);
        GameObject* a = GameObject::Create("A");
        GameObject* b = GameObject::Create("B", a->transform());
        GameObject* cNode = GameObject::Create("C", b->transform());
        GameObject* mover = GameObject::Create("Mover", cNode->transform());
        mover->transform()->SetLocalPosition({3, 4, 0});
        mover->AddComponent<ParentMoveUp>()->layer = c.layer;
        Step(2);
        engine::Transform* parent = mover->transform()->parent();
        if (c.lands == nullptr)
            EXPECT_EQ(parent, nullptr);
        else
            EXPECT_EQ(parent->gameObject()->name(), c.lands);
        EXPECT_EQ(mover->transform()->position(), (Vector3{3, 4, 0})) << "the world position is kept";
        EXPECT_EQ(mover->GetComponent<ParentMoveUp>(), nullptr) << "removes itself";
        engine::Object::Destroy(a);
        // A mover that reached the root is no longer below A, so destroying A alone would leave it
        // for the next case.
        engine::Object::Destroy(mover);
        Step();
    }
}

}  // namespace
}  // namespace zumzum::test
