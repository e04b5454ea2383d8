/*
 * Builds trees of game objects from JSON templates and checks how fields are bound, when
 * components wake and what is reported. The fixture registers two component types and a handler
 * under the names that the templates use, and Build passes its own error list to the instancer. An
 * unknown name or a bad value adds an error and leaves the rest of the tree standing, while a
 * template that is not an object gives null.
 */
#include "engine/assets/TemplateInstancer.h"

#include <gtest/gtest.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/HandlerRegistry.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using nlohmann::json;

struct Label : engine::Behaviour {
    std::string m_text;
    int m_size = 0;
    engine::Color m_color;
};

struct Panel : engine::Behaviour {
    // In a template a reference is written as a node's name or path. A Ref to a component resolves
    // to that component on the node, a Ref to a GameObject to the node itself.
    engine::Ref<Label> m_title;
    engine::Ref<GameObject> m_body;
    engine::Ref<GameObject> m_icon;  // bound by default to a descendant of its name
    std::vector<engine::Callback<void()>> onClick;
    int clicks = 0;
    std::string seenTitleInAwake;
    void Btn_Close() { ++clicks; }

  protected:
    // Records what was bound at the moment of waking. Looking at `m_title` after Build could not
    // tell whether the binding came before Awake or after it.
    void Awake() override { seenTitleInAwake = m_title ? m_title->m_text : "<unbound>"; }
};

class TemplateInstancerTest : public zumzum::test::EngineTest {
  protected:
    // Once for the suite is enough, because the registries are reached through static calls and do
    // not belong to a single test's fixture.
    static void SetUpTestSuite() {
        auto& registry = engine::ComponentRegistry::Get();
        registry.Register<Label>("TestLabel")
            .Field("m_text", &Label::m_text)
            .Field("m_size", &Label::m_size)
            .Field("m_color", &Label::m_color);
        registry.Register<Panel>("TestPanel")
            .Field("m_title", &Panel::m_title)
            .Field("m_body", &Panel::m_body)
            .Field("m_icon", &Panel::m_icon)
            .Field("onClick", &Panel::onClick);
        engine::HandlerRegistry::Register<&Panel::Btn_Close, Panel>("TestPanel.Btn_Close");
    }

    // Errors of every Build call in a test gather in the same list, so a test that compares the
    // whole list must do so before it builds again.
    GameObject* Build(const json& tpl) {
        return engine::TemplateInstancer::Instantiate(tpl, nullptr, errors);
    }
    std::vector<std::string> errors;
};

// The panel names no "m_icon", yet a node of that name lies below "Body", which exercises the
// default binding. "Body/Inner" is a path that starts from the panel's own node.
const json kPanel = json::parse(R"({
  "name": "PanelTest",
  "transform": {"position": [1, 2], "scale": [2, 2, 1]},
  "components": [{"type": "TestPanel", "m_title": "Title", "m_body": "Body/Inner", "onClick": ["TestPanel.Btn_Close"]}],
  "children": [
    {"name": "Title", "components": [{"type": "TestLabel", "m_text": "Hello", "m_size": 32, "m_color": [1, 0, 0]}]},
    {"name": "Body", "active": false, "tag": "Finish", "layer": 5, "children": [{"name": "Inner"}, {"name": "m_icon"}]}
  ]
})");

TEST_F(TemplateInstancerTest, BuildsBindsAndWakesOnceWhole) {
    GameObject* root = Build(kPanel);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
    auto* panel = root->GetComponent<Panel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->seenTitleInAwake, "Hello") << "fields are bound before Awake";
    EXPECT_EQ(panel->m_title->m_size, 32);
    // The template gives three numbers and alpha becomes 1. In the same way the two-number
    // position below gets a z of 0.
    EXPECT_EQ(panel->m_title->m_color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(panel->m_body->name(), "Inner");
    EXPECT_EQ(panel->m_icon->name(), "m_icon");
    GameObject* body = root->transform()->Find("Body")->gameObject();
    EXPECT_FALSE(body->activeSelf());
    EXPECT_EQ(body->tag(), "Finish");
    EXPECT_EQ(body->layer(), 5);
    EXPECT_EQ(root->transform()->localPosition(), (engine::Vector3{1, 2, 0}));
    ASSERT_EQ(panel->onClick.size(), 1u);
    // The handler was registered by name for the type; calling it here must reach this very panel.
    panel->onClick[0]();
    EXPECT_EQ(panel->clicks, 1);

    GameObject* second = Build(kPanel);
    EXPECT_NE(second, root) << "each call makes a new copy";
    // The second panel's title must hang under the second root; a reference leading back into the
    // first tree would fail here.
    EXPECT_EQ(second->GetComponent<Panel>()->m_title->gameObject()->transform()->parent(),
              second->transform());
}

TEST_F(TemplateInstancerTest, ReportsEveryBadNameAndStillBuildsTheRest) {
    const json bad = json::parse(R"({
      "name": "Bad",
      "transform": {"type": "NoSuchTransform"},
      "components": [
        {"type": "Missing"},
        {"type": "TestLabel", "m_text": 5, "m_nope": 1},
        {"type": "TestPanel", "m_title": "Ghost", "onClick": ["TestPanel.Btn_Nope"]}
      ],
      "children": [{"name": "Child"}]
    })");
    GameObject* root = Build(bad);
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->transform()->Find("Child"), nullptr);
    // The whole list is compared, so order and count matter. nlohmann's json keeps its keys
    // sorted, which puts "m_nope" before "m_text" although the template has them the other way
    // round.
    const std::vector<std::string> expected = {
        "Bad: unknown transform type 'NoSuchTransform'",
        "Bad: unknown component type 'Missing'",
        "Bad: TestLabel has no field 'm_nope'",  // fields in key order
        "Bad: TestLabel.m_text: value of the wrong type",
        "Bad: TestPanel.m_title: no node 'Ghost'",
        "Bad: TestPanel.onClick: unknown handler 'TestPanel.Btn_Nope'",
    };
    EXPECT_EQ(errors, expected);
    // A list cannot be a template. This comes after the comparison because the call writes to the
    // same error list.
    EXPECT_EQ(Build(json::array()), nullptr);
}

TEST_F(TemplateInstancerTest, ALayerBeyondTheIntegersIsReportedAndTheRestBuilt) {
    // 10000000000 does not fit a 32-bit int, whose maximum is 2147483647. The node keeps layer 0
    // instead of a truncated number, and its child still gets layer 3.
    GameObject* root =
        Build(json::parse(R"({"name": "L", "layer": 10000000000, "children": [{"name": "C", "layer": 3}]})"));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->layer(), 0);
    EXPECT_EQ(root->transform()->Find("C")->gameObject()->layer(), 3);
    EXPECT_EQ(errors, std::vector<std::string>{"L: layer 10000000000 out of range"});
}

}  // namespace
