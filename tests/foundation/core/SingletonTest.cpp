/*
 * Checks where Singleton gets its instance from: the stored one, one found by searching the scene,
 * or a newly created object that survives scene loads. A component that wakes stores itself, so a
 * search happens only when the singleton is asked for before that. The tests follow the instance
 * through scene loads and destruction, and check which of these paths write to the log.
 */
#include "foundation/core/Singleton.h"

#include <gtest/gtest.h>

#include <string_view>

#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace zumzum {
namespace {

using engine::GameObject;
using engine::Ref;

class Service : public Singleton<Service> {
  public:
    // Used for the name of a created object, which becomes "(singleton) GameCore.Service".
    static constexpr std::string_view kFullTypeName = "GameCore.Service";
};

// Reaches the singleton from its own creation callback, as a component of a loading scene may.
class EarlyCaller : public engine::Behaviour {
  public:
    Ref<Service> seen;

  protected:
    // Runs while the object is still waking, so a Service added after this component has not
    // stored itself yet and must be searched for.
    void Awake() override { seen = Service::Instance(); }
};

constexpr const char* kTooMany =
    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
    "scene might fix it.";

class SingletonTest : public test::EngineTest {
  protected:
    // A switched-off holder: objects under it are templates whose components have not woken.
    GameObject* TemplateHolder() {
        GameObject* holder = GameObject::Create("Templates");
        holder->SetActive(false);
        return holder;
    }
};

TEST_F(SingletonTest, NoneAnywhereCreatesOneKeptObjectSilently) {
    test::LogCapture log;
    Service* first = Service::i();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "(singleton) GameCore.Service");
    // Being in this scene is what lets the created object outlive scene loads.
    EXPECT_EQ(first->gameObject()->scene()->name(), "DontDestroyOnLoad");
    EXPECT_EQ(Service::Instance(), first);
    EXPECT_EQ(Service::i(), first);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(engine::FindObjectsOfType<Service>().size(), 1u);
}

TEST_F(SingletonTest, CreatedOneSurvivesSceneLoadsAndSceneOneDoesNot) {
    // The scene builds nothing, so after loading it only kept objects remain.
    engine::SceneManager::Register("Next", [] {});
    Ref<Service> created(Service::i());
    engine::SceneManager::LoadScene("Next");
    // The frame lets the load take place before the instance is looked at again.
    Frames(1);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(Service::i(), created.Get());

    // The created instance goes first, so that the placed one below is the only one.
    engine::Object::Destroy(created->gameObject());
    Frames(1);
    Ref<Service> placed(GameObject::Create("Placed")->AddComponent<Service>());
    EXPECT_EQ(Service::i(), placed.Get());
    engine::SceneManager::LoadScene("Next");
    Frames(1);
    EXPECT_EQ(placed, nullptr) << "a scene's own instance goes with its scene";
    // With the placed instance gone, asking again creates a new kept object.
    EXPECT_EQ(Service::i()->gameObject()->name(), "(singleton) GameCore.Service");
}

TEST_F(SingletonTest, DestroyedInstanceIsReplacedByAFreshOne) {
    Ref<Service> first(Service::i());
    engine::Object::Destroy(first->gameObject());
    Frames(1);
    ASSERT_EQ(first, nullptr);
    // The capture starts after the destruction, so it covers only the replacement.
    test::LogCapture log;
    Service* second = Service::i();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->gameObject()->name(), "(singleton) GameCore.Service");
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SingletonTest, NewlyWokenComponentReplacesTheStoredOneWithoutLogging) {
    Ref<Service> first(Service::i());
    test::LogCapture log;
    // Waking is enough to take over as the stored instance; no call to Instance is needed.
    Service* later = GameObject::Create("Later")->AddComponent<Service>();
    EXPECT_EQ(Service::i(), later);
    EXPECT_NE(first, nullptr) << "the earlier one is left alone";
    EXPECT_TRUE(first->enabled());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SingletonTest, SearchBeforeTheComponentsWokeLogsWhatItFound) {
    struct Case {
        int services;
        engine::LogLevel level;
        const char* line;
    };
    const Case cases[] = {
        {1, engine::LogLevel::Info, "[Singleton] Using instance already created: Panel"},
        {2, engine::LogLevel::Error, kTooMany},
    };
    for (const Case& c : cases) {
        // Each case starts in an empty world, otherwise the services of the first would be counted
        // in the second.
        engine::Engine::Reset();
        GameObject* panelTemplate = GameObject::Create("Panel", TemplateHolder()->transform());
        // The order matters: EarlyCaller is added before Service so that it wakes first and asks
        // while nothing is stored.
        panelTemplate->AddComponent<EarlyCaller>();
        panelTemplate->AddComponent<Service>();
        // The second service sits on a child of the same template, so both exist in the copy when
        // the search runs.
        if (c.services == 2) GameObject::Create("Inner", panelTemplate->transform())->AddComponent<Service>();

        test::LogCapture log;
        // The search and its log line happen inside this call, as the copy wakes, so the capture
        // must already exist.
        GameObject* panel = GameObject::Instantiate(*panelTemplate);
        ASSERT_EQ(log.lines.size(), 1u) << c.services;
        EXPECT_EQ(log.lines[0].level, c.level);
        EXPECT_EQ(log.lines[0].text, c.line);
        EXPECT_EQ(panel->GetComponent<EarlyCaller>()->seen, panel->GetComponent<Service>())
            << "the first one found is returned";
        // The template's own services are under a switched-off holder and are not counted, which
        // leaves just those of the copy.
        EXPECT_EQ(engine::FindObjectsOfType<Service>().size(), static_cast<size_t>(c.services))
            << "nothing created";
    }
}

}  // namespace
}  // namespace zumzum
