/*
 * Exercises DispathMethod, a static bus that keeps listeners by event name. Ear and PanelProbe
 * components write their tags to the shared journal when they are called, and the tests compare
 * that journal with the expected order of calls. A post works on the list as it stood when the
 * post began, which is what the tests on changes, nesting and destruction rest on. Grouped
 * registrations (registerEvent2) are also recorded per instance, so that a panel can take back its
 * own without touching another's.
 */
#include "foundation/events/DispathMethod.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Object;
using zumzum::DispathMethod;
using Delgate = DispathMethod::MethodDelgate;

// Shared by the components and the tests; SetUp and Heard empty it, so entries do not leak from
// one check into the next.
std::vector<std::string> journal;

// A listener component; what it does when heard is set per test.
class Ear : public engine::Behaviour {
  public:
    explicit Ear(std::string t) : tag(std::move(t)) {}
    void OnHeard(const std::any& payload) {
        journal.push_back(tag);
        // The tag is written before the hook runs, so a hook that throws still leaves proof that
        // the listener was reached.
        if (onHeard) onHeard(payload);
    }
    void OnOther(const std::any&) { journal.push_back(tag + ".other"); }
    void OnTwo(const std::any& list, const std::any& oldList) {
        // These casts throw std::bad_any_cast unless both payloads hold a std::string, so a poster
        // has to pass std::string and not a literal.
        journal.push_back(tag + ":" + std::any_cast<std::string>(list) + "," +
                          std::any_cast<std::string>(oldList));
    }
    // Builds a new delegate on each call. Two built for the same Ear compare equal, so a test can
    // remove or look up a registration without keeping the original.
    Delgate Heard() { return Delgate::bind<&Ear::OnHeard>(this); }
    Delgate Other() { return Delgate::bind<&Ear::OnOther>(this); }

    std::string tag;
    std::function<void(const std::any&)> onHeard;
};

// A panel that registers its group when created and removes it when destroyed, as panels do.
class PanelProbe : public engine::Behaviour {
  public:
    static constexpr const char* EventGroup = "PanelProbeEventGroup";
    static constexpr const char* EventOpen = "PanelProbeEventOpen";
    static constexpr const char* EventClose = "PanelProbeEventClose";

    explicit PanelProbe(std::string t) : tag(std::move(t)) {}
    void OnEventOpen(const std::any&) { journal.push_back(tag + ".open"); }
    void OnEventClose(const std::any&) { journal.push_back(tag + ".close"); }
    std::string tag;

  protected:
    // Runs while the component is being added, so a panel already listens when OpenPanel returns.
    // Both events go under one group, which lets OnDestroy drop them with a single call.
    void Awake() override {
        DispathMethod::registerEvent2(EventGroup, EventOpen, Delgate::bind<&PanelProbe::OnEventOpen>(this));
        DispathMethod::registerEvent2(EventGroup, EventClose, Delgate::bind<&PanelProbe::OnEventClose>(this));
    }
    void OnDestroy() override { DispathMethod::removeEvent2(EventGroup, this); }
};

class DispathMethodTest : public zumzum::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
    }
    static Ear* MakeEar(const std::string& tag) { return GameObject::Create(tag)->AddComponent<Ear>(tag); }
    static PanelProbe* OpenPanel(const std::string& tag) {
        return GameObject::Create(tag)->AddComponent<PanelProbe>(tag);
    }
    // Empties the journal, posts, and returns a copy of what was written, so the result covers
    // this one post and the posts nested in it.
    static std::vector<std::string> Heard(std::string_view name, const std::any& payload = {}) {
        journal.clear();
        DispathMethod::dispathEvent(name, payload);
        return journal;
    }
};

using Journal = std::vector<std::string>;

TEST_F(DispathMethodTest, EqualListenersRegisterOnceAndListenersRunInRegistrationOrder) {
    Ear* a = MakeEar("a");
    Ear* b = MakeEar("b");
    DispathMethod::registerEvent("Order.Event", b->Heard());
    DispathMethod::registerEvent("Order.Event", a->Heard());
    DispathMethod::registerEvent("Order.Event", b->Heard());  // rebuilt, equal: no second registration
    // b was registered first and keeps its place; its second registration neither adds a call nor
    // moves it behind a.
    EXPECT_EQ(Heard("Order.Event"), (Journal{"b", "a"}));
    EXPECT_TRUE(DispathMethod::hasFun("Order.Event", a->Heard()));

    DispathMethod::removeEvent("Order.Event", b->Heard());  // a rebuilt listener removes the registration
    EXPECT_EQ(Heard("Order.Event"), (Journal{"a"}));
    DispathMethod::removeEvent("Order.Event", b->Heard());  // not registered: nothing happens
    DispathMethod::removeEvent("Order.Missing", a->Heard());
    EXPECT_EQ(Heard("Order.Event"), (Journal{"a"}));
    EXPECT_TRUE(Heard("Order.Missing").empty());
    EXPECT_TRUE(Heard("order.event").empty()) << "names are case-sensitive";
}

TEST_F(DispathMethodTest, PassesThePayloadToEveryListener) {
    struct Row {
        int id;
    };
    enum class Slot { Weapon = 1, Ring = 2 };
    Row row{7};
    std::vector<std::string> seen;
    Ear* ear = MakeEar("ear");
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the hook
    // can try one type after another. The match is exact: Slot::Ring is found as a Slot and not as
    // the int 2.
    ear->onHeard = [&](const std::any& payload) {
        if (!payload.has_value())
            seen.push_back("none");
        else if (auto* page = std::any_cast<int>(&payload))
            seen.push_back("int " + std::to_string(*page));
        else if (auto* r = std::any_cast<Row*>(&payload))
            seen.push_back("row " + std::to_string((*r)->id) + ((*r) == &row ? " shared" : " copied"));
        else if (auto* slot = std::any_cast<Slot>(&payload))
            seen.push_back("slot " + std::to_string(static_cast<int>(*slot)));
    };
    DispathMethod::registerEvent("Payload.Event", ear->Heard());
    // The row travels as a pointer inside the any, so the listener sees the caller's own object
    // and reports "shared".
    for (const std::any& payload : {std::any{}, std::any{2}, std::any{&row}, std::any{Slot::Ring}})
        DispathMethod::dispathEvent("Payload.Event", payload);
    EXPECT_EQ(seen, (std::vector<std::string>{"none", "int 2", "row 7 shared", "slot 2"}));

    // This delegate type takes two payloads; both are posted as std::string because OnTwo casts
    // them to that.
    DispathMethod::registerEvent("Payload.Two", DispathMethod::OldMethodDelgate::bind<&Ear::OnTwo>(ear));
    DispathMethod::dispathEvent("Payload.Two", std::string("new"), std::string("old"));
    EXPECT_EQ(journal.back(), "ear:new,old");
}

TEST_F(DispathMethodTest, ChangesDuringAPostTakeEffectFromTheNextPost) {
    Ear* selfRemover = MakeEar("self");
    Ear* remover = MakeEar("remover");
    Ear* later = MakeEar("later");
    Ear* adder = MakeEar("adder");
    Ear* added = MakeEar("added");
    selfRemover->onHeard = [&](const std::any&) {
        DispathMethod::removeEvent("Change.Event", selfRemover->Heard());
    };
    remover->onHeard = [&](const std::any&) { DispathMethod::removeEvent("Change.Event", later->Heard()); };
    adder->onHeard = [&](const std::any&) { DispathMethod::registerEvent("Change.Event", added->Heard()); };
    // Registration order matters here: remover has to run before later, and adder last, for the
    // two journals below to show both kinds of change.
    for (Ear* ear : {selfRemover, remover, later, adder})
        DispathMethod::registerEvent("Change.Event", ear->Heard());

    EXPECT_EQ(Heard("Change.Event"), (Journal{"self", "remover", "later", "adder"}))
        << "a listener removed by an earlier one is still called; one added is not yet";
    // The first post removed self and later and appended added, which leaves remover, adder,
    // added.
    EXPECT_EQ(Heard("Change.Event"), (Journal{"remover", "adder", "added"}));
}

TEST_F(DispathMethodTest, NestedPostsRunWithTheirOwnCopy) {
    Ear* outer = MakeEar("outer");
    Ear* inner = MakeEar("inner");
    Ear* last = MakeEar("last");
    int depth = 0;
    outer->onHeard = [&](const std::any&) {
        DispathMethod::dispathEvent("Nest.Inner");
        // Only the first run of outer posts Nest.Outer again; without the counter it would call
        // itself without end. The first run writes outer and inner, removes last and posts again,
        // the nested run writes outer and inner, and then the first post goes on to last.
        if (depth++ == 0) {
            DispathMethod::removeEvent("Nest.Outer", last->Heard());
            DispathMethod::dispathEvent("Nest.Outer");  // the same event again, from inside its own post
        }
    };
    DispathMethod::registerEvent("Nest.Outer", outer->Heard());
    DispathMethod::registerEvent("Nest.Outer", last->Heard());
    DispathMethod::registerEvent("Nest.Inner", inner->Heard());
    EXPECT_EQ(Heard("Nest.Outer"), (Journal{"outer", "inner", "outer", "inner", "last"}))
        << "the nested post no longer sees last; the outer post still calls it";
}

TEST_F(DispathMethodTest, ListenerOfAFreedObjectIsSkippedAndDropped) {
    Ear* killer = MakeEar("killer");
    Ear* victim = MakeEar("victim");
    Ear* survivor = MakeEar("survivor");
    // Held as a Ref because killer runs again in the second post, after the object has been freed,
    // when a raw pointer would dangle.
    const engine::Ref<GameObject> victimObject(victim->gameObject());
    killer->onHeard = [&](const std::any&) { Object::Destroy(victimObject.Get()); };
    for (Ear* ear : {killer, victim, survivor})
        DispathMethod::registerEvent("Dead.Event", ear->Heard());
    // Built while the victim is still alive, for the lookup after it has been freed.
    const Delgate victimHeard = victim->Heard();

    EXPECT_EQ(Heard("Dead.Event"), (Journal{"killer", "victim", "survivor"}))
        << "destruction takes effect at the end of the frame";
    Frames(1);  // frees the victim, which never removed its listener
    EXPECT_EQ(Heard("Dead.Event"), (Journal{"killer", "survivor"}));
    // The post that skipped the dead listener also took its registration out.
    EXPECT_FALSE(DispathMethod::hasFun("Dead.Event", victimHeard));
}

TEST_F(DispathMethodTest, GroupRemovalTakesOnlyTheListenersOfThatInstance) {
    Ear* plain = MakeEar("plain");
    PanelProbe* closing = OpenPanel("old");
    DispathMethod::registerEvent(PanelProbe::EventOpen, plain->Heard());
    Object::Destroy(closing->gameObject());   // its group goes when the destroy flush runs
    PanelProbe* reopened = OpenPanel("new");  // reopened while the old copy is still closing
    // Both panels are registered at this moment, and the three listeners run in the order they
    // were added, with plain between the old panel and the new one.
    EXPECT_EQ(Heard(PanelProbe::EventOpen), (Journal{"old.open", "plain", "new.open"}));

    Frames(1);
    // The old panel's OnDestroy named the same group as the new panel uses, yet only the old
    // instance's listeners went.
    EXPECT_EQ(Heard(PanelProbe::EventOpen), (Journal{"plain", "new.open"}));
    EXPECT_EQ(Heard(PanelProbe::EventClose), (Journal{"new.close"}));
    // Naming an unknown group has no effect on what the instance registered under other groups.
    DispathMethod::removeEvent2("NoSuchEventGroup", reopened);
    EXPECT_EQ(Heard(PanelProbe::EventClose), (Journal{"new.close"}));
    DispathMethod::removeEvent2(PanelProbe::EventGroup, reopened);
    DispathMethod::removeEvent2(PanelProbe::EventGroup, reopened);  // a second call does nothing
    EXPECT_EQ(Heard(PanelProbe::EventOpen), (Journal{"plain"}));
    EXPECT_TRUE(Heard(PanelProbe::EventClose).empty());
}

TEST_F(DispathMethodTest, GroupRemovalLeavesTheInstancesOwnPlainListeners) {
    PanelProbe* panel = OpenPanel("panel");
    Ear* ear = MakeEar("ear");
    // The same Ear gets one grouped and one plain registration, so removal by instance alone would
    // wrongly take both.
    DispathMethod::registerEvent2("EarEventGroup", "Group.Grouped", ear->Heard());
    DispathMethod::registerEvent("Group.Plain", ear->Other());
    DispathMethod::removeEvent2("EarEventGroup", ear);
    EXPECT_TRUE(Heard("Group.Grouped").empty());
    EXPECT_EQ(Heard("Group.Plain"), (Journal{"ear.other"}));
    EXPECT_EQ(Heard(PanelProbe::EventOpen), (Journal{"panel.open"})) << "another group is untouched";
    DispathMethod::removeEvent2(PanelProbe::EventGroup, panel);
}

TEST_F(DispathMethodTest, RemoveEvent3TakesOneRecordedRegistration) {
    Ear* ear = MakeEar("ear");
    DispathMethod::registerEvent2("Ear3EventGroup", "Group3.A", ear->Heard());
    DispathMethod::registerEvent2("Ear3EventGroup", "Group3.B", ear->Other());
    // Group, event name and listener must all match the record. Here the listener and group are
    // right but the name is not, so Group3.A still answers.
    DispathMethod::removeEvent3("Ear3EventGroup", "Group3.Wrong", ear->Heard());  // not recorded so: kept
    EXPECT_EQ(Heard("Group3.A"), (Journal{"ear"}));
    DispathMethod::removeEvent3("Ear3EventGroup", "Group3.A", ear->Heard());
    EXPECT_TRUE(Heard("Group3.A").empty());
    // Removes what is left in the group, which is now only Group3.B.
    DispathMethod::removeEvent2("Ear3EventGroup", ear);
    EXPECT_TRUE(Heard("Group3.B").empty());
}

TEST_F(DispathMethodTest, ClearingANameKeepsItKnown) {
    Ear* ear = MakeEar("ear");
    EXPECT_FALSE(DispathMethod::hasFun("Clear.Event", Delgate{}));
    DispathMethod::registerEvent("Clear.Event", ear->Heard());
    EXPECT_TRUE(DispathMethod::hasFun("Clear.Event", Delgate{}))
        << "a null listener asks whether the name is known";
    EXPECT_FALSE(DispathMethod::hasFun("Clear.Event", ear->Other()));
    // Without a listener argument the call drops all listeners of the name, but the name itself
    // stays known: the null query below still gives true while the query for a real listener gives
    // false.
    DispathMethod::removeEvent("Clear.Event");
    EXPECT_TRUE(Heard("Clear.Event").empty());
    EXPECT_FALSE(DispathMethod::hasFun("Clear.Event", ear->Heard()));
    EXPECT_TRUE(DispathMethod::hasFun("Clear.Event", Delgate{}));
    DispathMethod::registerEvent("Clear.Event", ear->Heard());
    EXPECT_EQ(Heard("Clear.Event"), (Journal{"ear"}));
}

TEST_F(DispathMethodTest, ListenerExceptionEndsThePostAndReachesThePoster) {
    Ear* thrower = MakeEar("thrower");
    Ear* after = MakeEar("after");
    thrower->onHeard = [](const std::any&) { throw std::runtime_error("listener failed"); };
    DispathMethod::registerEvent("Throw.Event", thrower->Heard());
    DispathMethod::registerEvent("Throw.Event", after->Heard());
    // The post below is made directly and not through Heard, so the journal has to be emptied
    // here.
    journal.clear();
    EXPECT_THROW(DispathMethod::dispathEvent("Throw.Event"), std::runtime_error);
    EXPECT_EQ(journal, (Journal{"thrower"}));
    // Clearing the hook leaves the registration as it was, so the next post shows that both
    // listeners survived the exception.
    thrower->onHeard = nullptr;
    EXPECT_EQ(Heard("Throw.Event"), (Journal{"thrower", "after"})) << "the bus is intact afterwards";
}

}  // namespace
