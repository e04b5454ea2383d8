/*
 * Drives taps, drags and keys through the input queue and checks which UI handlers hear them, and
 * in what order. Events pushed to Input wait until a frame runs; then a pointer event finds the
 * object hit and goes to the nearest suitable handler on it or on its parents. Small logging
 * components append to one list owned by the fixture, so the expected order across several objects
 * can be compared in one step. Tests that act more than once clear that list between steps.
 * Buttons, toggles, triggers and canvas groups are then checked on the same path.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Toggle.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/UiDriver.h"

namespace engine {
namespace {

using zumzum::test::UiDriver;

// Middle of a 1080 x 1920 screen, where a widget at position zero on the canvas lies. Offsets from
// it match canvas positions as long as one unit is one pixel.
constexpr Vector2 kCentre{540, 960};

// Every handler writes "<object>:<event>" to one log, so tests read who got what in which order.
struct Logger : Behaviour {
    explicit Logger(std::vector<std::string>* log = nullptr) : log(log) {}
    // The pointer is not checked here, so a component that hears events must have been given a
    // log.
    void Write(const char* event) const { log->push_back(gameObject()->name() + ":" + event); }
    // Not owned; the tests pass the address of the fixture's log.
    std::vector<std::string>* log;
};
// Kept apart from ClickLog so that an object can take presses while a parent takes the click.
struct PressLog : Logger, IPointerDownHandler, IPointerUpHandler {
    using Logger::Logger;
    void OnPointerDown(const PointerEventData&) override { Write("down"); }
    void OnPointerUp(const PointerEventData&) override { Write("up"); }
};
struct ClickLog : Logger, IPointerClickHandler {
    using Logger::Logger;
    void OnPointerClick(const PointerEventData&) override { Write("click"); }
};
// Besides logging, keeps where the drag began and the sum of its deltas, which lets a test check
// positions as well as order.
struct DragLog : Logger, IBeginDragHandler, IDragHandler, IEndDragHandler {
    using Logger::Logger;
    void OnBeginDrag(const PointerEventData& e) override {
        Write("begin");
        begunAt = e.position;
    }
    void OnDrag(const PointerEventData& e) override {
        Write("drag");
        moved += e.delta;
    }
    void OnEndDrag(const PointerEventData&) override { Write("end"); }
    Vector2 begunAt;
    // Keeps adding up over successive drags until a test sets it back to zero.
    Vector2 moved;
};

class EventSystemTest : public zumzum::test::EngineTest {
  protected:
    // The base set-up runs first, since building the canvas needs a working engine.
    void SetUp() override {
        EngineTest::SetUp();
        canvas = UiDriver::BuildCanvas();
    }
    /// A 200 x 200 image (a raycast target) under parent.
    GameObject* Target(Component* parent, std::string name, Vector2 position = {}) {
        return UiDriver::AddWidget<Image>(parent, std::move(name), {200, 200}, position)->gameObject();
    }
    Canvas* canvas = nullptr;
    // Shared by the handlers of a test, which hold its address, so its order is the order of
    // delivery across objects.
    std::vector<std::string> log;
};

TEST_F(EventSystemTest, TapClicksTheNearestClickHandlerAboveTheHit) {
    // Panel and Row are bare rectangles without an image; the hit lands on Icon and the search for
    // a handler climbs from there.
    GameObject* panel = UiDriver::AddRect(canvas, "Panel", {600, 600})->gameObject();
    GameObject* row = UiDriver::AddRect(panel->transform(), "Row", {600, 200})->gameObject();
    GameObject* icon = Target(row->transform(), "Icon");
    panel->AddComponent<ClickLog>(&log);
    UiDriver::Tap(*icon->transform());
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:click"})) << "the click bubbles up from a plain image";

    auto* rowLog = row->AddComponent<ClickLog>(&log);
    log.clear();
    UiDriver::Tap(*icon->transform());
    EXPECT_EQ(log, (std::vector<std::string>{"Row:click"})) << "only the nearest handler hears it";

    rowLog->SetEnabled(false);
    log.clear();
    UiDriver::Tap(*icon->transform());
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:click"})) << "a disabled handler does not count";
}

TEST_F(EventSystemTest, MovingPastTheThresholdTurnsATapIntoADrag) {
    struct Case {
        float distance;
        bool clicks;
    };
    // The threshold is 10 pixels and belongs to the drag: 9.9 still clicks, exactly 10 does not.
    const Case cases[] = {{0, true}, {9.9f, true}, {10, false}, {40, false}};
    GameObject* card = Target(canvas, "Card");
    card->AddComponent<ClickLog>(&log);
    auto* drag = card->AddComponent<DragLog>(&log);
    for (const Case& c : cases) {
        log.clear();
        // One step means a press, a single move and a release. The move that crosses the threshold
        // therefore gives both a begin and a drag.
        UiDriver::Drag(kCentre, kCentre + Vector2{0, c.distance}, 1);
        std::vector<std::string> expected =
            c.clicks ? std::vector<std::string>{"Card:click"}
                     : std::vector<std::string>{"Card:begin", "Card:drag", "Card:end"};
        EXPECT_EQ(log, expected) << c.distance << " px";
    }

    // Moving out and back ends the click too; drags report every move.
    log.clear();
    // The cases above left 10 + 40 in y here, from the two that became drags.
    drag->moved = {};
    engine::Input::PushPointer(PointerPhase::Down, kCentre);
    engine::Input::PushPointer(PointerPhase::Move, kCentre + Vector2{30, 0});
    engine::Input::PushPointer(PointerPhase::Move, kCentre + Vector2{30, 40});
    // Ends about 7 pixels from the press, back under the threshold, yet the drag goes on and no
    // click follows.
    engine::Input::PushPointer(PointerPhase::Move, kCentre + Vector2{5, 5});
    engine::Input::PushPointer(PointerPhase::Up, kCentre + Vector2{5, 5});
    // The five queued events are handled in this one frame, one after the other and without
    // merging the moves.
    UiDriver::Frame();
    EXPECT_EQ(log,
              (std::vector<std::string>{"Card:begin", "Card:drag", "Card:drag", "Card:drag", "Card:end"}));
    // The begin event carries the position of the move that crossed the threshold, not that of the
    // press.
    EXPECT_EQ(drag->begunAt, kCentre + Vector2(30, 0));
    // The first drag includes the whole way from the press: (30, 0) + (0, 40) + (-25, -35) = (5,
    // 5).
    EXPECT_EQ(drag->moved, (Vector2{5, 5}));
}

TEST_F(EventSystemTest, ReleaseGoesToThePressedObjectWhereverThePointerIs) {
    GameObject* left = Target(canvas, "Left", {-200, 0});
    GameObject* right = Target(canvas, "Right", {200, 0});
    for (GameObject* go : {left, right}) {
        go->AddComponent<PressLog>(&log);
        go->AddComponent<ClickLog>(&log);
    }
    // Left was pressed, so it hears the release, although the pointer is over Right by then. Right
    // hears nothing, not even the release.
    UiDriver::Drag(kCentre + Vector2{-200, 0}, kCentre + Vector2{200, 0}, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"Left:down", "Left:up"})) << "no click: released over another";

    log.clear();
    // Five pixels stay under the drag threshold and over the same object, so the click comes,
    // after the release.
    UiDriver::Drag(kCentre + Vector2{-200, 0}, kCentre + Vector2{-195, 0}, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"Left:down", "Left:up", "Left:click"}));

    // Press feedback on a child does not keep the click from the button above it.
    log.clear();
    // Label covers Left's centre. Its own press handler is nearer than Left's, so Left logs no
    // down or up, but the search for a click handler is a separate one and reaches Left.
    GameObject* label = Target(left->transform(), "Label");
    label->AddComponent<PressLog>(&log);
    UiDriver::Tap(*label->transform());
    EXPECT_EQ(log, (std::vector<std::string>{"Label:down", "Label:up", "Left:click"}));

    log.clear();
    engine::Input::PushPointer(PointerPhase::Down, kCentre + Vector2{-200, 0});
    UiDriver::Frame();
    // Label holds the press and goes with its parent, so the later release has no one to report
    // to.
    Object::Destroy(left);
    UiDriver::Frame();
    engine::Input::PushPointer(PointerPhase::Up, kCentre + Vector2{-200, 0});
    UiDriver::Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Label:down"}))
        << "a destroyed pressed object hears nothing more";
}

TEST_F(EventSystemTest, PointersArePressedAndReleasedIndependently) {
    Target(canvas, "Left", {-200, 0})->AddComponent<ClickLog>(&log);
    Target(canvas, "Right", {200, 0})->AddComponent<ClickLog>(&log);
    // The last argument tells the pointers apart. They are released in the opposite order to the
    // presses, and the clicks follow the order of release.
    engine::Input::PushPointer(PointerPhase::Down, kCentre + Vector2{-200, 0}, 0);
    engine::Input::PushPointer(PointerPhase::Down, kCentre + Vector2{200, 0}, 1);
    engine::Input::PushPointer(PointerPhase::Up, kCentre + Vector2{200, 0}, 1);
    engine::Input::PushPointer(PointerPhase::Up, kCentre + Vector2{-200, 0}, 0);
    UiDriver::Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Right:click", "Left:click"}));

    // A second press of a pointer still down releases the first without a click.
    log.clear();
    // Left so far logs only clicks; the press log added here makes the forced release visible.
    GameObject* left = GameObject::Find("Canvas/Left");
    left->AddComponent<PressLog>(&log);
    engine::Input::PushPointer(PointerPhase::Down, kCentre + Vector2{-200, 0});
    // The same pointer goes down again with no release between. Left gets its up at this point,
    // and the release that follows belongs to Right alone.
    engine::Input::PushPointer(PointerPhase::Down, kCentre + Vector2{200, 0});
    engine::Input::PushPointer(PointerPhase::Up, kCentre + Vector2{200, 0});
    UiDriver::Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Left:down", "Left:up", "Right:click"}));
}

TEST_F(EventSystemTest, ButtonsRespondOnlyWhileInteractable) {
    GameObject* panel = UiDriver::AddRect(canvas, "Panel", {600, 600})->gameObject();
    // A click handler above the button, which would log a click that slipped past it.
    panel->AddComponent<ClickLog>(&log);
    auto* button = Target(panel->transform(), "Button")->AddComponent<Button>();
    int clicks = 0;
    // The callback refers to the local counter, so the button must not be tapped after this test's
    // scope ends.
    button->onClick.push_back(Callback<void()>::FromLambda([&clicks] { ++clicks; }));
    UiDriver::Tap(*button);
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    UiDriver::Tap(*button);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.empty()) << "a switched-off button still takes the click from what lies above it";

    button->SetInteractable(true);
    auto* group = panel->AddComponent<CanvasGroup>();
    // The button's own flag is still on; the group above is enough to stop it. Turning the group
    // back on restores the button without touching it.
    group->SetInteractable(false);
    UiDriver::Tap(*button);
    EXPECT_EQ(clicks, 1) << "a group that takes no interaction switches its buttons off";
    group->SetInteractable(true);
    UiDriver::Tap(*button);
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, ClosingPanelLetsTapsThroughToWhatLiesBelow) {
    Target(canvas, "Home")->AddComponent<ClickLog>(&log);
    // Added after Home and so in front of it; both targets cover the centre of the screen.
    GameObject* popup = UiDriver::AddRect(canvas, "Popup", {600, 600})->gameObject();
    auto* group = popup->AddComponent<CanvasGroup>();
    Target(popup->transform(), "Btn_Close")->AddComponent<ClickLog>(&log);
    UiDriver::TapAt(kCentre);
    // The popup stays active and in place. Its group only takes Btn_Close out of the hit test, and
    // the second tap reaches Home.
    group->SetBlocksRaycasts(false);
    UiDriver::TapAt(kCentre);
    EXPECT_EQ(log, (std::vector<std::string>{"Btn_Close:click", "Home:click"}));
}

TEST_F(EventSystemTest, HandlerErrorsAreLoggedAndTheOtherHandlersStillRun) {
    zumzum::test::LogCapture logs;
    auto* button = Target(canvas, "Button")->AddComponent<Button>();
    int clicks = 0;
    // The throwing callback comes first, so the counter can reach 1 only if the list goes on after
    // the error.
    button->onClick.push_back(Callback<void()>::FromLambda([] { throw std::runtime_error("boom"); }));
    button->onClick.push_back(Callback<void()>::FromLambda([&clicks] { ++clicks; }));
    UiDriver::Tap(*button);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(logs.Contains("boom"));
}

TEST_F(EventSystemTest, ToggleFlipsOnEachTapAndShowsItsCheckMark) {
    auto* toggle = Target(canvas, "Sound")->AddComponent<Toggle>();
    auto* check = UiDriver::AddWidget<Image>(toggle, "Check", {50, 50});
    toggle->SetGraphic(check);
    std::vector<bool> heard;
    toggle->onValueChanged.push_back(
        Callback<void(bool)>::FromLambda([&heard](bool on) { heard.push_back(on); }));
    UiDriver::Tap(*toggle);
    UiDriver::Tap(*toggle);
    UiDriver::Tap(*toggle);
    // A new toggle is on, so the first tap turns it off and three taps leave it off.
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(check->enabled());
    // The check mark follows the new state, but the callbacks are not run: the list of heard
    // values stays at three.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(check->enabled());
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(EventSystemTest, EventTriggerRunsTheListOfEachEvent) {
    auto* trigger = Target(canvas, "Pad")->AddComponent<EventTrigger>();
    // Entries hold only the event name, since one object is involved. The label is kept as a
    // pointer, which is fine for string literals.
    auto record = [this](const char* what) {
        return Callback<void()>::FromLambda([this, what] { log.push_back(what); });
    };
    trigger->onPointerDown.push_back(record("down"));
    trigger->onPointerUp.push_back(record("up"));
    trigger->onPointerClick.push_back(record("click"));
    trigger->onBeginDrag.push_back(record("begin"));
    trigger->onDrag.push_back(record("drag"));
    trigger->onEndDrag.push_back(record("end"));
    UiDriver::Tap(*trigger);
    // Two steps of 30 pixels: the first crosses the threshold and gives begin and drag, the second
    // another drag. On release the up comes before the end of the drag, and there is no click.
    UiDriver::Drag(kCentre, kCentre + Vector2{60, 0}, 2);
    EXPECT_EQ(
        log, (std::vector<std::string>{"down", "up", "click", "down", "begin", "drag", "drag", "up", "end"}));
}

TEST_F(EventSystemTest, KeysAndThePointerAreReadForTheFrame) {
    engine::Input::PushKey(KeyCode::Escape, true);
    engine::Input::PushPointer(PointerPhase::Down, {100, 200});
    EXPECT_FALSE(engine::Input::GetKeyDown(KeyCode::Escape)) << "queued input waits for the next frame";
    UiDriver::Frame();
    EXPECT_TRUE(engine::Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(engine::Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(engine::Input::GetKeyDown(KeyCode::Return));
    // Pointer 0 is also read as mouse button 0.
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    EXPECT_EQ(engine::Input::mousePosition(), (Vector2{100, 200}));
    // Nothing was pushed for this frame: the down state is gone, while the key and the button
    // count as held until their release arrives.
    UiDriver::Frame();
    EXPECT_FALSE(engine::Input::GetKeyDown(KeyCode::Escape)) << "down only in the frame it happened";
    EXPECT_TRUE(engine::Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(engine::Input::GetMouseButton(0));
    EXPECT_FALSE(engine::Input::GetMouseButtonDown(0));
    engine::Input::PushKey(KeyCode::Escape, false);
    engine::Input::PushPointer(PointerPhase::Up, {120, 200});
    UiDriver::Frame();
    EXPECT_TRUE(engine::Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(engine::Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
    EXPECT_FALSE(engine::Input::GetMouseButton(1));

    // A press and release in one frame is seen as both.
    engine::Input::PushKey(KeyCode::Space, true);
    engine::Input::PushKey(KeyCode::Space, false);
    // Both edges are kept for the frame, while the held state shows only the last event, the
    // release.
    UiDriver::Frame();
    EXPECT_TRUE(engine::Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(engine::Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(engine::Input::GetKey(KeyCode::Space));
}

}  // namespace
}  // namespace engine
