/*
 * Pins down when the engine runs each behaviour hook and how objects are created, destroyed,
 * copied, found, parented and moved between scenes. Probes append every hook to one shared
 * journal, which the tests compare with the exact list they expect. Most tests clear the journal
 * after their set-up, so that only the step under test is recorded. Creation and activation run
 * their hooks at once, while destruction and scene loads wait for the end of a frame, so many
 * checks come in pairs around a Frames call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using engine::Behaviour;
using engine::GameObject;
using engine::Object;
using engine::Ref;

// Global because hooks run deep inside the engine; it outlives each test, so the fixture empties
// it before the next one.
std::vector<std::string> journal;

// Writes each hook as the tag, a dot and the hook name. With throwInUpdate set, the entry is
// written before the throw, so the journal still shows that Update was reached.
class Probe : public Behaviour {
  public:
    explicit Probe(std::string t = "p", bool throws = false) : tag(std::move(t)), throwInUpdate(throws) {}
    std::string tag;
    bool throwInUpdate;

  protected:
    void Awake() override { journal.push_back(tag + ".Awake"); }
    void OnEnable() override { journal.push_back(tag + ".OnEnable"); }
    void Start() override { journal.push_back(tag + ".Start"); }
    void FixedUpdate() override { journal.push_back(tag + ".FixedUpdate"); }
    void Update() override {
        journal.push_back(tag + ".Update");
        if (throwInUpdate) throw std::runtime_error("boom");
    }
    void LateUpdate() override { journal.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { journal.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(tag + ".OnDestroy"); }
};

// Adds a named probe child from inside its own Awake, to show Awake of a built hierarchy runs in tree order.
class Spawner : public Behaviour {
  protected:
    void Awake() override {
        journal.push_back("spawner.Awake");
        // AddComponent runs the child's Awake and OnEnable before it returns, so both land in the
        // journal while this Awake is still running.
        GameObject::Create("child", transform())->AddComponent<Probe>("spawned");
    }
};

class LifecycleTest : public zumzum::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
    }
};

// Creates a probe from inside its own Update, once.
class UpdateSpawner : public Behaviour {
  protected:
    void Update() override {
        // Without the flag every frame would create another probe, and the second frame would show
        // a new late.Awake.
        if (done) return;
        done = true;
        journal.push_back("spawner.Update");
        GameObject::Create("late")->AddComponent<Probe>("late");
    }
    void LateUpdate() override { journal.push_back("spawner.LateUpdate"); }
    bool done = false;
};

TEST_F(LifecycleTest, OrderOverTheFirstFrames) {
    struct FrameCase {
        const char* name;
        int frames;
        std::vector<std::string> expected;
    };
    // dt of one fixed step, so each frame runs exactly one FixedUpdate.
    const FrameCase cases[] = {
        {"between frames: Awake and OnEnable inside AddComponent, nothing else",
         0,
         {"p.Awake", "p.OnEnable"}},
        {"next frame: Start, then fixed, update, late",
         1,
         {"p.Awake", "p.OnEnable", "p.Start", "p.FixedUpdate", "p.Update", "p.LateUpdate"}},
    };
    for (const auto& c : cases) {
        // A fresh engine per case keeps the probe of the previous case from writing into this
        // journal.
        engine::Engine::Reset();
        journal.clear();
        GameObject::Create("a")->AddComponent<Probe>();
        Frames(c.frames, 0.02f);
        EXPECT_EQ(journal, c.expected) << c.name;
    }
}

TEST_F(LifecycleTest, ObjectCreatedInUpdateStartsNextFrame) {
    GameObject::Create("s")->AddComponent<UpdateSpawner>();
    // A millisecond is far below the fixed step of 0.02 s, so two such frames run no FixedUpdate
    // and the expected lists can leave it out.
    Frames(1, 0.001f);
    // The new probe wakes inside the spawner's Update but gets no Start, Update or LateUpdate
    // until the next frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"spawner.Update", "late.Awake", "late.OnEnable",
                                                 "spawner.LateUpdate"}));
    journal.clear();
    Frames(1, 0.001f);
    // The spawner's second Update returns early and writes nothing, so the frame opens with the
    // Start that was held back.
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Start", "late.Update", "spawner.LateUpdate",
                                                 "late.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndRunsDisableThenDestroyOnce) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Probe>();
    // The Ref turns null when the object dies, whereas the raw pointer would dangle after the
    // flush and could not be compared with anything useful.
    Ref<GameObject> ref(go);
    // Gets Start out of the way, so the journal below holds only the hooks of the frame that
    // destroys.
    Frames(2, 0.001f);
    journal.clear();
    Object::Destroy(go);
    // Asking twice before the flush must still give one OnDisable and one OnDestroy.
    Object::Destroy(go);
    EXPECT_NE(ref, nullptr) << "alive until the end-of-frame flush";
    EXPECT_TRUE(journal.empty());
    Frames(1, 0.001f);
    EXPECT_EQ(ref, nullptr);
    // An object marked for destruction still gets its Update and LateUpdate in that frame; the
    // last two hooks come from the flush after them.
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Update", "p.LateUpdate", "p.OnDisable", "p.OnDestroy"}));
    journal.clear();
    Frames(1, 0.001f);
    EXPECT_TRUE(journal.empty());
    // Reading through a Ref to a dead object throws instead of touching freed memory.
    EXPECT_THROW((void)ref->name(), engine::MissingReference);
}

TEST_F(LifecycleTest, NeverActiveObjectGetsNoHooksEvenOnDestroy) {
    GameObject* parent = GameObject::Create("parent");
    // Switched off before the child exists, so the probe is added to an object that is itself on
    // but inactive through its parent. Awake is then held back until the parent is switched on.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent->transform());
    child->AddComponent<Probe>();
    Frames(2, 0.001f);
    EXPECT_TRUE(journal.empty());
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    journal.clear();
    Object::Destroy(parent);
    GameObject* never = GameObject::Create("never");
    never->SetActive(false);
    never->AddComponent<Probe>("n");
    Object::Destroy(never);
    // Flushing directly instead of running a frame keeps Start and Update out of the journal. The
    // probe tagged n never woke, so it gets no OnDestroy either.
    engine::World::Current().FlushDestroyed();
    EXPECT_EQ(journal, (std::vector<std::string>{"p.OnDisable", "p.OnDestroy"}));
}

TEST_F(LifecycleTest, SetActiveAndEnabledToggleHooks) {
    GameObject* go = GameObject::Create("a");
    Probe* p = go->AddComponent<Probe>();
    journal.clear();
    go->SetActive(false);
    // Repeating the current state runs no hook. The four expected entries come from the four real
    // changes, and all are written without a frame in between.
    go->SetActive(false);
    go->SetActive(true);
    p->SetEnabled(false);
    p->SetEnabled(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.OnDisable", "p.OnEnable", "p.OnDisable", "p.OnEnable"}));
    journal.clear();
    // No frame has run yet, so the probe has not started; while it stays disabled, three frames
    // must bring neither Start nor Update.
    p->SetEnabled(false);
    Frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.OnDisable"}))
        << "a disabled behaviour neither starts nor updates";
}

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    GameObject* a = GameObject::Create("thrower");
    a->AddComponent<Probe>("t", true);
    GameObject::Create("b")->AddComponent<Probe>("q");
    // Must exist before the frames run, since it is there to catch what they log.
    zumzum::test::LogCapture log;
    Frames(2, 0.001f);
    EXPECT_TRUE(log.Contains("exception in Update of thrower: boom"));
    EXPECT_NE(std::find(journal.begin(), journal.end(), "q.Update"), journal.end());
}

TEST_F(LifecycleTest, InstantiateCopiesTheTreeAndWakesItWhole) {
    struct Holder : Behaviour {
        Ref<GameObject> target;
        int value = 0;

      protected:
        // Redirects the copied reference to the copied child. The plain value needs no such step.
        void RemapReferences(const engine::CloneMap& map) override { map.Remap(target); }
    };
    GameObject* original = GameObject::Create("tpl");
    GameObject* child = GameObject::Create("inner", original->transform());
    child->AddComponent<Probe>("c");
    Holder* holder = original->AddComponent<Holder>();
    holder->target = child;
    holder->value = 7;
    original->transform()->SetLocalPosition({1, 2, 0});
    journal.clear();

    GameObject* copy = GameObject::Instantiate(*original);
    // The hooks of the copied probe have run by the time Instantiate returns.
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    ASSERT_NE(copy, original);
    EXPECT_EQ(copy->name(), "tpl");
    EXPECT_EQ(copy->transform()->localPosition(), (engine::Vector3{1, 2, 0}));
    Holder* copied = copy->GetComponent<Holder>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->value, 7);
    // The copy points at its own inner object, while the original's reference is left untouched.
    EXPECT_EQ(copied->target.Get(), copy->transform()->Find("inner")->gameObject());
    EXPECT_EQ(holder->target.Get(), child);

    journal.clear();
    GameObject::Create("host")->AddComponent<Spawner>();
    EXPECT_EQ(journal, (std::vector<std::string>{"spawner.Awake", "spawned.Awake", "spawned.OnEnable"}));
}

TEST_F(LifecycleTest, ScenesLoadAtEndOfFrameAndKeptObjectsSurvive) {
    engine::SceneManager::Register("level", [] { GameObject::Create("level-root"); });
    GameObject* kept = GameObject::Create("kept");
    Object::DontDestroyOnLoad(kept);
    Ref<GameObject> lost(GameObject::Create("lost"));
    // Only requests the load: the old scene's objects stay valid for the rest of the frame, which
    // is why lost is checked on both sides of Frames.
    engine::SceneManager::LoadScene("level");
    EXPECT_NE(lost, nullptr);
    Frames(1);
    EXPECT_EQ(lost, nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "level");
    EXPECT_EQ(GameObject::Find("kept"), kept);
    EXPECT_NE(GameObject::Find("level-root"), nullptr);

    zumzum::test::LogCapture log;
    // An unknown name is reported in the log when the load is due, and the current scene stays
    // active.
    engine::SceneManager::LoadScene("nowhere");
    Frames(1);
    EXPECT_TRUE(log.Contains("scene not registered: nowhere"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "level");
}

TEST_F(LifecycleTest, FindsByNamePathTagAndType) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root->transform());
    GameObject* b = GameObject::Create("b", a->transform());
    b->SetTag("Enemy");
    b->AddComponent<Probe>();
    EXPECT_EQ(GameObject::Find("b"), b);
    // A bare name matches at any depth, while a name with slashes is followed down from a root.
    EXPECT_EQ(GameObject::Find("root/a/b"), b);
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), b);
    EXPECT_EQ(engine::FindObjectOfType<Probe>(), b->GetComponent<Probe>());
    // Switching off the parent is enough to hide b from the name and type searches; passing true
    // to the type search brings inactive objects back in.
    a->SetActive(false);
    EXPECT_EQ(GameObject::Find("b"), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<Probe>(true), b->GetComponent<Probe>());
    EXPECT_EQ(root->transform()->Find("a/b"), b->transform()) << "transform paths see inactive children";
}

TEST_F(LifecycleTest, ParentingKeepsWorldPlacementAndSiblingOrder) {
    GameObject* p = GameObject::Create("p");
    p->transform()->SetLocalPosition({10, 0, 0});
    p->transform()->SetLocalScale({2, 2, 1});
    p->transform()->SetLocalEulerAngles({0, 0, 90});
    GameObject* c = GameObject::Create("c");
    c->transform()->SetLocalPosition({10, 2, 0});
    c->transform()->SetParent(p->transform());
    // The child stands at (0, 2) from the parent in world space. Undoing the 90 degree turn gives
    // (2, 0), and undoing the scale of 2 gives (1, 0).
    engine::Vector3 local = c->transform()->localPosition();
    EXPECT_NEAR(local.x, 1, 1e-5);
    EXPECT_NEAR(local.y, 0, 1e-5);
    EXPECT_NEAR(c->transform()->position().y, 2, 1e-5);
    GameObject* d = GameObject::Create("d", p->transform());
    // Created after c, d starts as the second child; moving it to the front pushes c to index 1.
    d->transform()->SetAsFirstSibling();
    EXPECT_EQ(p->transform()->GetChild(0), d->transform());
    EXPECT_EQ(c->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(p->transform()->GetChild(5), nullptr);
}

TEST_F(LifecycleTest, ActiveInHierarchyFollowsEverySwitchAndMoveBelowIt) {
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    GameObject* on = GameObject::Create("on");
    GameObject* child = GameObject::Create("child", off->transform());
    GameObject* grandchild = GameObject::Create("grandchild", child->transform());
    EXPECT_FALSE(grandchild->activeInHierarchy()) << "created under a switched-off parent";
    child->transform()->SetParent(on->transform());
    EXPECT_TRUE(grandchild->activeInHierarchy()) << "moved under a live parent";
    on->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_FALSE(grandchild->activeInHierarchy()) << "two levels below the switch";
    // The former parent is still off, so only leaving it can make the grandchild active again.
    child->transform()->SetParent(nullptr);
    EXPECT_TRUE(grandchild->activeInHierarchy()) << "made a root";
    child->SetActive(false);
    // The copy is held off twice, by its own copied switch and by its new parent, so both must be
    // switched on before its child becomes active.
    GameObject* copy = GameObject::Instantiate(*child, on->transform());
    EXPECT_FALSE(copy->transform()->GetChild(0)->gameObject()->activeInHierarchy())
        << "a copy of a switched-off tree";
    on->SetActive(true);
    copy->SetActive(true);
    EXPECT_TRUE(copy->transform()->GetChild(0)->gameObject()->activeInHierarchy());
    child->SetActive(true);
    EXPECT_TRUE(grandchild->activeInHierarchy()) << "switched back on";
}

}  // namespace
