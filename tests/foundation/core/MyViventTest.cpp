/*
 * Records the lifecycle hooks of a MyVivent panel in one journal and compares their order.
 * Creation runs OnAwake and RegistEvent at once, the first frame runs OnStart and OnInit, and
 * destruction runs RemoveEvent, the DestroyCallBack and Destroy. Data given between creation and
 * the first frame is therefore visible to OnInit but not to OnAwake. The tests also cover hooks
 * that throw, callbacks whose target is gone and the animated close.
 */
#include "foundation/core/MyVivent.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace zumzum {
namespace {

using engine::GameObject;

// Shared by the panels, the listener and the callback lambdas, so that one list shows the order
// between them. Tests clear it again wherever only the later hooks matter.
std::vector<std::string> journal;

// Records each hook as "<tag>.<hook>"; throws from the hook named in throwIn after recording it.
class RecordingPanel : public MyVivent {
  public:
    std::string tag = "panel";
    // Matched as a prefix, because OnAwake and OnInit are recorded with their data attached:
    // "OnAwake" matches "OnAwake:". Leave it empty for a panel that never throws.
    std::string throwIn;
    std::string data;

    /// Stands in for a creator's SetInit: stores data after the creation hooks ran.
    void SetInit(std::string value) {
        journal.push_back(tag + ".SetInit");
        data = std::move(value);
    }

  protected:
    void OnAwake() override { Record("OnAwake:" + data); }
    void RegistEvent() override { Record("RegistEvent"); }
    void OnStart() override { Record("OnStart"); }
    void OnInit() override { Record("OnInit:" + data); }
    void RemoveEvent() override { Record("RemoveEvent"); }
    void Destroy() override { Record("Destroy"); }

  private:
    void Record(const std::string& hook) {
        journal.push_back(tag + "." + hook);
        // Every string starts with an empty one, so without the second test a panel with no
        // throwIn would throw from each hook.
        if (hook.starts_with(throwIn) && !throwIn.empty()) throw std::runtime_error(hook);
    }
};

class Listener : public engine::Behaviour {
  public:
    void OnPanelGone() { journal.push_back("listener.OnPanelGone"); }
};

class MyViventTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
    }
};

// Two ways a creator makes a panel: a component added to a fresh object, or a copy of a switched-off
// template, as the object operations instance templates.
RecordingPanel* CreateByAddComponent() {
    return GameObject::Create("Panel")->AddComponent<RecordingPanel>();
}
RecordingPanel* CreateByInstantiate() {
    // The switched-off holder keeps the template's component from waking, so the journal stays
    // empty until the copy is made. The copy gets no such parent and wakes inside Instantiate.
    GameObject* holder = GameObject::Create("Templates");
    holder->SetActive(false);
    GameObject* panelTemplate = GameObject::Create("Panel", holder->transform());
    panelTemplate->AddComponent<RecordingPanel>();
    return GameObject::Instantiate(*panelTemplate)->GetComponent<RecordingPanel>();
}

TEST_F(MyViventTest, CreationHooksRunBeforeSetInitAndFirstFrameHooksAfterIt) {
    for (auto create : {&CreateByAddComponent, &CreateByInstantiate}) {
        journal.clear();
        RecordingPanel* panel = create();
        panel->SetInit("data");
        EXPECT_EQ(journal,
                  (std::vector<std::string>{"panel.OnAwake:", "panel.RegistEvent", "panel.SetInit"}));
        // The first frame runs OnInit with the data that SetInit stored after creation.
        Frames(1);
        EXPECT_EQ(journal, (std::vector<std::string>{"panel.OnAwake:", "panel.RegistEvent", "panel.SetInit",
                                                     "panel.OnStart", "panel.OnInit:data"}));
        Frames(2);
        EXPECT_EQ(journal.size(), 5u) << "first-frame hooks run once";
    }
}

TEST_F(MyViventTest, DestructionRunsRemoveEventCallbackDestroyOnceForParentAndChild) {
    RecordingPanel* parent = CreateByAddComponent();
    RecordingPanel* child = GameObject::Create("Child", parent->transform())->AddComponent<RecordingPanel>();
    // The child woke under the default tag; renaming it now is enough, as the journal is cleared
    // before the destruction that matters.
    child->tag = "child";
    parent->DestroyCallBack = MyDelegate::VoidDelegate::FromLambda([] { journal.push_back("callback"); });
    Frames(1);
    journal.clear();

    engine::Object::Destroy(parent->gameObject());
    EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the frame";
    Frames(1);
    // The parent finishes its whole sequence before the child starts its own. The child has no
    // callback set, so it adds only two entries.
    EXPECT_EQ(journal, (std::vector<std::string>{"panel.RemoveEvent", "callback", "panel.Destroy",
                                                 "child.RemoveEvent", "child.Destroy"}));
    // Another frame shows that no hook runs a second time.
    Frames(1);
    EXPECT_EQ(journal.size(), 5u);
}

TEST_F(MyViventTest, CallbackBoundToAGoneObjectIsSkipped) {
    for (bool listenerAlive : {true, false}) {
        RecordingPanel* panel = CreateByAddComponent();
        Listener* listener = GameObject::Create("Home")->AddComponent<Listener>();
        panel->DestroyCallBack = MyDelegate::VoidDelegate::bind<&Listener::OnPanelGone>(listener);
        // The delegate stays bound to a listener that is gone by the next frame; the panel must
        // skip the call and still run Destroy.
        if (!listenerAlive) engine::Object::Destroy(listener->gameObject());
        Frames(1);
        journal.clear();
        engine::Object::Destroy(panel->gameObject());
        Frames(1);
        std::vector<std::string> expected{"panel.RemoveEvent", "panel.Destroy"};
        // The callback belongs between RemoveEvent and Destroy, hence the insertion at index 1.
        if (listenerAlive) expected.insert(expected.begin() + 1, "listener.OnPanelGone");
        EXPECT_EQ(journal, expected) << "listener alive: " << listenerAlive;
    }
}

TEST_F(MyViventTest, AnExceptionStopsItsSequenceAndTheEngineLogsIt) {
    struct Case {
        const char* throwIn;
        std::vector<std::string> expected;
    };
    // A throw ends only the sequence it happens in. One in OnAwake skips RegistEvent but the
    // first-frame and destruction hooks still run; one in OnStart skips OnInit; one in RemoveEvent
    // skips both the callback and Destroy.
    const Case cases[] = {
        {"OnAwake",
         {"panel.OnAwake:", "panel.OnStart", "panel.OnInit:", "panel.RemoveEvent", "callback",
          "panel.Destroy"}},
        {"OnStart",
         {"panel.OnAwake:", "panel.RegistEvent", "panel.OnStart", "panel.RemoveEvent", "callback",
          "panel.Destroy"}},
        {"RemoveEvent",
         {"panel.OnAwake:", "panel.RegistEvent", "panel.OnStart", "panel.OnInit:", "panel.RemoveEvent"}},
    };
    for (const Case& c : cases) {
        journal.clear();
        // A new capture for each case, so that an exception logged by an earlier case cannot
        // satisfy the check below.
        test::LogCapture log;
        GameObject* go = GameObject::Create("Panel");
        // Adding the component to an active object would run OnAwake before throwIn could be set.
        // Switching the object on later starts the creation hooks with everything in place.
        go->SetActive(false);
        auto* panel = go->AddComponent<RecordingPanel>();
        panel->throwIn = c.throwIn;
        panel->DestroyCallBack = MyDelegate::VoidDelegate::FromLambda([] { journal.push_back("callback"); });
        go->SetActive(true);
        Frames(1);
        engine::Object::Destroy(go);
        Frames(1);
        EXPECT_EQ(journal, c.expected) << c.throwIn;
        EXPECT_TRUE(log.Contains(std::string("exception in "))) << c.throwIn;
    }
}

TEST_F(MyViventTest, PanelCloseShrinksToSevenTenthsInRealTimeThenDestroys) {
    engine::Time::SetTimeScale(0);
    RecordingPanel* panel = CreateByAddComponent();
    auto* group = panel->gameObject()->AddComponent<engine::CanvasGroup>();
    Frames(1);
    journal.clear();
    // The Ref turns null when the close destroys the object, which is what ends the loop below.
    engine::Ref<GameObject> go(panel->gameObject());

    panel->PanelClose();
    float lastScale = 1;
    float lastAlpha = 1;
    int frames = 0;
    // The limit of 60 frames keeps a close that never finishes from hanging the test.
    while (go != nullptr && frames < 60) {
        // Values are read before each frame, because the object may be gone after it; the last
        // reading is the state just before destruction.
        lastScale = go->transform()->localScale().x;
        lastAlpha = group->alpha();
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(go, nullptr);
    EXPECT_EQ(lastScale, 0.7f) << "lands exactly on the target before it goes";
    EXPECT_NEAR(lastAlpha, 0.0f, 1e-5f);
    // 0.2 s at 60 frames a second, plus the frame that destroys.
    EXPECT_GE(frames, 13);
    // 0.2 * 60 = 12 frames plus the destroying one make 13; the fourteenth leaves room for
    // rounding in the summed frame times.
    EXPECT_LE(frames, 14);
    // The animated close ends in the ordinary destruction hooks, each run once.
    EXPECT_EQ(journal, (std::vector<std::string>{"panel.RemoveEvent", "panel.Destroy"}));
}

}  // namespace
}  // namespace zumzum
