/*
 * Exercises EventController, a bus keyed by an enum whose handlers carry typed parameters. Hand
 * components write to the shared journal when called, and the tests compare it with the expected
 * calls while LogCapture checks which situations produce an error line. A key takes on the
 * parameter list of the handlers it holds, called its shape here, and gives it up once it is
 * empty. Posts drop handlers whose owner has been freed and run on the list they started with, so
 * changes made by a handler count from the next post.
 */
#include "foundation/events/EventController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "foundation/events/GEM.h"
#include "foundation/events/GameEventEnum.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using engine::Callback;
using engine::GameObject;
using engine::Object;
using zumzum::GameEventEnum;
using Bus = zumzum::Utils::EventController<GameEventEnum>;

// Written by the handlers and emptied by SetUp and Posted; tests that post with arguments call the
// bus directly and read it afterwards.
std::vector<std::string> journal;

enum class Revive { eVideo = 0, eDiamond = 1 };

// Passed by value as a single argument, to show that a plain struct works as a parameter type.
struct HitArgs {
    bool isRemote;
    int attack;
};

// A handler component; what it does when called is set per test.
class Hand : public engine::Behaviour {
  public:
    explicit Hand(std::string t) : tag(std::move(t)) {}
    void On() {
        // Written before onCall runs, so the call is on record even when the hook throws.
        journal.push_back(tag);
        if (onCall) onCall();
    }
    void OnInt(int value) { journal.push_back(tag + " int " + std::to_string(value)); }
    void OnRevive(Revive value) {
        journal.push_back(tag + " revive " + std::to_string(static_cast<int>(value)));
    }
    void OnText(const std::string& text) { journal.push_back(tag + " text " + text); }
    void OnPoint(engine::Vector3 at) { journal.push_back(tag + " at " + std::to_string(at.x)); }
    void OnHit(HitArgs hit) {
        journal.push_back(tag + " hit " + std::to_string(hit.attack) + (hit.isRemote ? " remote" : ""));
    }
    void OnObject(GameObject* go) { journal.push_back(tag + " object " + go->name()); }
    void OnFour(int a, float b, std::string c, bool d) {
        journal.push_back(tag + " four " + std::to_string(a) + " " + std::to_string(b) + " " + c + " " +
                          std::to_string(d));
    }
    // Each call builds a new callback; one built again for the same Hand equals the first, which
    // is what lets RemoveEvent find it.
    Callback<void()> Plain() { return Callback<void()>::bind<&Hand::On>(this); }

    std::string tag;
    std::function<void()> onCall;
};

class EventControllerTest : public zumzum::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
    }
    static Hand* MakeHand(const std::string& tag) { return GameObject::Create(tag)->AddComponent<Hand>(tag); }
    // Serves the parameterless shape only, and returns just the entries of this post and those
    // nested in it.
    std::vector<std::string> Posted(GameEventEnum key) {
        journal.clear();
        bus.OnEvent(key);
        return journal;
    }

    // GoogleTest builds a new fixture object for each test, so a test starts with a bus that has
    // no keys.
    Bus bus;
};

using Journal = std::vector<std::string>;

TEST_F(EventControllerTest, HandlersRunInAddOrderAndEachAddCounts) {
    Hand* a = MakeHand("a");
    Hand* b = MakeHand("b");
    bus.AddEvent(GameEventEnum::GameOver, a->Plain());
    bus.AddEvent(GameEventEnum::GameOver, b->Plain());
    // Adding an equal handler again is not ignored: a is now listed twice and is called twice.
    bus.AddEvent(GameEventEnum::GameOver, a->Plain());
    EXPECT_EQ(Posted(GameEventEnum::GameOver), (Journal{"a", "b", "a"}));
    // From a, b, a this leaves a, b; taking out the first occurrence would have left b, a.
    bus.RemoveEvent(GameEventEnum::GameOver, a->Plain());  // takes out the last occurrence
    EXPECT_EQ(Posted(GameEventEnum::GameOver), (Journal{"a", "b"}));
    bus.RemoveEvent(GameEventEnum::GameOver, MakeHand("stranger")->Plain());  // not there: unchanged
    // StagePass has had no handler, so removing from it must neither fail nor touch GameOver.
    bus.RemoveEvent(GameEventEnum::StagePass, a->Plain());
    EXPECT_EQ(Posted(GameEventEnum::GameOver), (Journal{"a", "b"}));
    EXPECT_TRUE(Posted(GameEventEnum::MonsterMoveOver).empty());
}

TEST_F(EventControllerTest, PassesArgumentsOfEachShape) {
    Hand* h = MakeHand("h");
    GameObject* ball = GameObject::Create("ball");
    bus.AddEvent(GameEventEnum::PickUpFinished, Callback<void(int)>::bind<&Hand::OnInt>(h));
    bus.AddEvent(GameEventEnum::resurgence, Callback<void(Revive)>::bind<&Hand::OnRevive>(h));
    // The shape comes from the Callback signature and not from the method: OnText takes a const
    // reference, but the key holds void(std::string).
    bus.AddEvent(GameEventEnum::ChangePlayerAnim, Callback<void(std::string)>::bind<&Hand::OnText>(h));
    bus.AddEvent(GameEventEnum::FristBallBack, Callback<void(engine::Vector3)>::bind<&Hand::OnPoint>(h));
    bus.AddEvent(GameEventEnum::PlayerHit, Callback<void(HitArgs)>::bind<&Hand::OnHit>(h));
    bus.AddEvent(GameEventEnum::ChessWipeOut, Callback<void(GameObject*)>::bind<&Hand::OnObject>(h));
    bus.AddEvent(GameEventEnum::DamageFlyText,
                 Callback<void(int, float, std::string, bool)>::bind<&Hand::OnFour>(h));

    bus.OnEvent(GameEventEnum::PickUpFinished, 120);
    bus.OnEvent(GameEventEnum::resurgence, Revive::eDiamond);
    bus.OnEvent(GameEventEnum::ChangePlayerAnim, std::string("Idle"));
    bus.OnEvent(GameEventEnum::FristBallBack, engine::Vector3{2.0f, 0.0f, 0.0f});
    bus.OnEvent(GameEventEnum::PlayerHit, HitArgs{true, 35});
    bus.OnEvent(GameEventEnum::ChessWipeOut, ball);
    bus.OnEvent(GameEventEnum::DamageFlyText, 1, 0.5f, std::string("x"), true);
    // std::to_string writes floats with six decimals and a bool as 0 or 1, hence 2.000000 and the
    // final 1.
    EXPECT_EQ(journal, (Journal{"h int 120", "h revive 1", "h text Idle", "h at 2.000000", "h hit 35 remote",
                                "h object ball", "h four 1 0.500000 x 1"}));
}

TEST_F(EventControllerTest, KeyKeepsOneShape) {
    Hand* h = MakeHand("h");
    zumzum::test::LogCapture log;
    // The first add fixes the key to void(int), so the parameterless add that follows is refused
    // and logged.
    bus.AddEvent(GameEventEnum::GetSkill, Callback<void(int)>::bind<&Hand::OnInt>(h));
    bus.AddEvent(GameEventEnum::GetSkill, h->Plain());
    EXPECT_TRUE(log.Contains("AddEvent == null, eventName is GetSkill"));
    bus.OnEvent(GameEventEnum::GetSkill, 3);
    bus.OnEvent(GameEventEnum::GetSkill);        // other shape: nothing called
    // A normal C++ call would turn 3.0f into 3, but the bus does not convert between number types.
    bus.OnEvent(GameEventEnum::GetSkill, 3.0f);  // other argument type: nothing called
    bus.OnEvent(GameEventEnum::GetSkill, std::string("3"));
    EXPECT_EQ(journal, (Journal{"h int 3"}));

    // This takes out the last int handler. Until the entry is empty, a handler of another shape
    // could not get in.
    bus.RemoveEvent(GameEventEnum::GetSkill, Callback<void(int)>::bind<&Hand::OnInt>(h));
    bus.AddEvent(GameEventEnum::GetSkill, h->Plain());  // an empty entry takes any shape
    EXPECT_EQ(Posted(GameEventEnum::GetSkill), (Journal{"h"}));
}

TEST_F(EventControllerTest, OnlyTheParameterlessAddEventReportsAShapeClash) {
    Hand* h = MakeHand("h");
    zumzum::test::LogCapture log;
    bus.AddEvent(GameEventEnum::StagePass, h->Plain());
    // Clashing adds that have parameters are refused too, but without a line, so a caller gets no
    // sign that the handler is missing.
    bus.AddEvent(GameEventEnum::StagePass, Callback<void(int)>::bind<&Hand::OnInt>(h));
    bus.AddEvent(GameEventEnum::StagePass,
                 Callback<void(int, float, std::string, bool)>::bind<&Hand::OnFour>(h));
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(Posted(GameEventEnum::StagePass), (Journal{"h"})) << "the entry is kept";
}

TEST_F(EventControllerTest, FreedOwnersArePrunedBeforeTheShapeTest) {
    Hand* kept = MakeHand("kept");
    Hand* gone = MakeHand("gone");
    for (Hand* h : {kept, gone})
        bus.AddEvent(GameEventEnum::ComboUpdate, Callback<void(int)>::bind<&Hand::OnInt>(h));
    // Neither Hand removes its handler on destruction, so after the frame the bus still lists one
    // whose owner is gone.
    Object::Destroy(gone->gameObject());
    Frames(1);

    zumzum::test::LogCapture log;
    // The argument does not fit void(int), yet the log line shows that the freed owner was found
    // and dropped. Pruning therefore comes before the comparison of shapes.
    bus.OnEvent(GameEventEnum::ComboUpdate, std::string("3"));  // reaches no handler
    EXPECT_TRUE(journal.empty());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text, "gateList[i].Target == null, eventName is ComboUpdate");
    bus.OnEvent(GameEventEnum::ComboUpdate, 3);
    EXPECT_EQ(journal, (Journal{"kept int 3"}));
    // Still one line after the second post, so the freed handler was not met again.
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(EventControllerTest, TheFourArgumentPostDropsFreedOwnersWithoutALine) {
    Hand* kept = MakeHand("kept");
    Hand* gone = MakeHand("gone");
    for (Hand* h : {kept, gone})
        bus.AddEvent(GameEventEnum::DamageFlyText,
                     Callback<void(int, float, std::string, bool)>::bind<&Hand::OnFour>(h));
    Object::Destroy(gone->gameObject());
    Frames(1);

    zumzum::test::LogCapture log;
    // Also passes a literal where the handler takes std::string; it is converted on the way.
    bus.OnEvent(GameEventEnum::DamageFlyText, 1, 0.5f, "x", true);
    EXPECT_EQ(journal, (Journal{"kept four 1 0.500000 x 1"}));
    EXPECT_TRUE(log.lines.empty());
    // A post without arguments does report freed owners, even when its shape does not fit, so
    // silence here means the four-argument post had already taken the handler out.
    bus.OnEvent(GameEventEnum::DamageFlyText);
    EXPECT_TRUE(log.lines.empty()) << "the freed owner's handler is gone";
}

TEST_F(EventControllerTest, EmptiedKeyStaysUntilClear) {
    Hand* h = MakeHand("h");
    EXPECT_FALSE(bus.CheckEvent(GameEventEnum::ShowGuideAnim));
    bus.AddEvent(GameEventEnum::ShowGuideAnim, h->Plain());
    bus.RemoveEvent(GameEventEnum::ShowGuideAnim, h->Plain());
    EXPECT_TRUE(Posted(GameEventEnum::ShowGuideAnim).empty());
    // CheckEvent tells whether the key exists and not whether it has handlers; only Clear makes
    // the bus forget the key.
    EXPECT_TRUE(bus.CheckEvent(GameEventEnum::ShowGuideAnim));
    bus.Clear();
    EXPECT_FALSE(bus.CheckEvent(GameEventEnum::ShowGuideAnim));
}

TEST_F(EventControllerTest, HandlerOfAFreedOwnerIsDroppedWithOneErrorLine) {
    Hand* first = MakeHand("first");
    Hand* gone = MakeHand("gone");
    Hand* last = MakeHand("last");
    for (Hand* h : {first, gone, last})
        bus.AddEvent(GameEventEnum::UpdateRayCast, h->Plain());
    Object::Destroy(gone->gameObject());
    Frames(1);

    zumzum::test::LogCapture log;
    // The dead handler sits between two live ones, so this also shows that dropping it does not
    // make the post skip its neighbour.
    EXPECT_EQ(Posted(GameEventEnum::UpdateRayCast), (Journal{"first", "last"}));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.lines[0].text, "gateList[i].Target == null, eventName is UpdateRayCast");
    EXPECT_EQ(Posted(GameEventEnum::UpdateRayCast), (Journal{"first", "last"}));
    EXPECT_EQ(log.lines.size(), 1u) << "dropped for good";
}

TEST_F(EventControllerTest, DroppingAFreedOwnerKeepsChangesMadeDuringThePost) {
    Hand* changer = MakeHand("changer");
    Hand* gone = MakeHand("gone");
    Hand* removed = MakeHand("removed");
    Hand* added = MakeHand("added");
    // The list starts as changer, gone, removed. While it is being posted, this hook removes one
    // handler and adds another, and the post itself has to drop gone. If the post then stored its
    // own pruned list, removed would come back and added would be lost; the second post must give
    // changer, added.
    changer->onCall = [&] {
        bus.RemoveEvent(GameEventEnum::UpdateRayCast, removed->Plain());
        bus.AddEvent(GameEventEnum::UpdateRayCast, added->Plain());
    };
    for (Hand* h : {changer, gone, removed})
        bus.AddEvent(GameEventEnum::UpdateRayCast, h->Plain());
    Object::Destroy(gone->gameObject());
    Frames(1);

    zumzum::test::LogCapture log;
    EXPECT_EQ(Posted(GameEventEnum::UpdateRayCast), (Journal{"changer", "removed"}))
        << "the running post keeps its list: removed is still called, added not yet";
    // Without this the second post would run the hook again and add another handler.
    changer->onCall = nullptr;
    EXPECT_EQ(Posted(GameEventEnum::UpdateRayCast), (Journal{"changer", "added"}));
}

TEST_F(EventControllerTest, NestedPostsAndExceptions) {
    Hand* outer = MakeHand("outer");
    Hand* inner = MakeHand("inner");
    Hand* after = MakeHand("after");
    int depth = 0;
    outer->onCall = [&] {
        bus.OnEvent(GameEventEnum::StagePass);
        // The counter lets only the first run of outer post GameOver again, which ends the
        // recursion. The nested post runs to its end first, so its after is written before the
        // outer post reaches its own.
        if (depth++ == 0) bus.OnEvent(GameEventEnum::GameOver);
    };
    bus.AddEvent(GameEventEnum::GameOver, outer->Plain());
    bus.AddEvent(GameEventEnum::GameOver, after->Plain());
    bus.AddEvent(GameEventEnum::StagePass, inner->Plain());
    EXPECT_EQ(Posted(GameEventEnum::GameOver),
              (Journal{"outer", "inner", "outer", "inner", "after", "after"}));

    // inner writes its tag and then throws. The exception leaves the StagePass post, passes
    // through outer and ends the GameOver post, so after is not reached.
    inner->onCall = [] { throw std::runtime_error("handler failed"); };
    depth = 1;
    journal.clear();
    EXPECT_THROW(bus.OnEvent(GameEventEnum::GameOver), std::runtime_error);
    EXPECT_EQ(journal, (Journal{"outer", "inner"})) << "the exception ends the post";
}

TEST_F(EventControllerTest, GemIsTheSharedBattleBus) {
    Hand* h = MakeHand("h");
    const auto onInt = Callback<void(int)>::bind<&Hand::OnInt>(h);
    zumzum::GEM::instance()->AddEvent(GameEventEnum::PickUpFinished, onInt);
    // The handler was added through instance() and is posted to through GetInstance(), so both
    // must lead to the same bus.
    zumzum::GEM::GetInstance()->OnEvent(GameEventEnum::PickUpFinished, 120);
    // This bus is not the fixture's own, so the handler is taken out by hand; the post of 121 then
    // shows that it is gone.
    zumzum::GEM::instance()->RemoveEvent(GameEventEnum::PickUpFinished, onInt);
    zumzum::GEM::instance()->OnEvent(GameEventEnum::PickUpFinished, 121);
    EXPECT_EQ(journal, (Journal{"h int 120"}));
}

}  // namespace
