/*
 * Builds user interface panels from JSON templates and checks that the resulting objects are laid
 * out, wired and configured as written. The suite first registers the component types and one
 * click handler by name, since templates refer to both as strings. One large template serves a
 * test that taps through the live panel and another that reads the fields back; a second, faulty
 * template checks the messages gathered in errors. Problems in a template are collected there
 * while the objects are still built.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/HandlerRegistry.h"
#include "engine/assets/TemplateInstancer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiComponentRegistration.h"
#include "support/EngineTest.h"
#include "support/UiDriver.h"

namespace engine {
namespace {

using nlohmann::json;
using zumzum::test::UiDriver;

// Counts calls, so a test can tell whether the handler named in the template reached this very
// object.
struct TemplatePanel : Behaviour {
    int closes = 0;
    void Btn_Close() { ++closes; }
};

class UiTemplateTest : public zumzum::test::EngineTest {
  protected:
    // Runs once, before the first test of the suite. The handler is registered under the exact
    // string that the template lists in m_OnClick; both spellings must change together.
    static void SetUpTestSuite() {
        RegisterUiComponents();
        ComponentRegistry::Get().Register<TemplatePanel>("TemplatePanel");
        HandlerRegistry::Register<&TemplatePanel::Btn_Close, TemplatePanel>("TemplatePanel.Btn_Close");
    }
    // Builds at the top of the scene, with no parent, and adds any messages to errors.
    GameObject* Build(const json& tpl) { return TemplateInstancer::Instantiate(tpl, nullptr, errors); }
    std::vector<std::string> errors;
};

// The reference resolution equals the default screen, so a canvas unit is a pixel. Object
// references take two forms: m_FillRect is a path that starts below the root, while m_Graphic and
// m_Content name a child of the component's own object. Enum fields appear by name, and
// m_VerticalFit as a number.
const json kPanel = json::parse(R"({
  "name": "Canvas",
  "transform": {"type": "RectTransform"},
  "components": [{"type": "Canvas", "m_SortingOrder": 2}, {"type": "CanvasScaler", "m_ReferenceResolution": [1080, 1920]}],
  "children": [{
    "name": "PanelSetting",
    "transform": {"type": "RectTransform", "m_AnchorMin": [0, 0], "m_AnchorMax": [1, 1], "m_SizeDelta": [-40, -40]},
    "components": [
      {"type": "TemplatePanel"},
      {"type": "CanvasGroup", "m_Alpha": 0.5},
      {"type": "Image", "m_Sprite": "bg_panel", "m_Color": [0, 0, 0, 0.8], "m_Grey": true}
    ],
    "children": [
      {"name": "Btn_Close",
       "transform": {"type": "RectTransform", "m_AnchorMin": [1, 1], "m_AnchorMax": [1, 1], "m_Pivot": [1, 1],
                     "m_AnchoredPosition": [-10, -10], "m_SizeDelta": [120, 120]},
       "components": [{"type": "Image", "m_Sprite": "btn_close"},
                      {"type": "Button", "m_OnClick": ["TemplatePanel.Btn_Close"]}]},
      {"name": "Title", "transform": {"type": "RectTransform"},
       "components": [{"type": "Text", "m_Text": "设置", "m_FontSize": 48, "m_Alignment": "MiddleCenter", "m_RaycastTarget": false}]},
      {"name": "Progress", "transform": {"type": "RectTransform"},
       "components": [{"type": "Image", "m_Type": "Filled", "m_FillMethod": "Horizontal", "m_FillOrigin": "Right", "m_FillAmount": 0.25},
                      {"type": "Slider", "m_MaxValue": 10, "m_WholeNumbers": true, "m_Value": 6.6, "m_FillRect": "PanelSetting/Progress/Fill"}],
       "children": [{"name": "Fill", "transform": {"type": "RectTransform"}}]},
      {"name": "Sound", "transform": {"type": "RectTransform"},
       "components": [{"type": "Toggle", "m_IsOn": false, "m_Graphic": "Check"}],
       "children": [{"name": "Check", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}]}]},
      {"name": "List", "transform": {"type": "RectTransform"},
       "components": [{"type": "RectMask2D"}, {"type": "ScrollRect", "m_Content": "Items", "m_Horizontal": false}],
       "children": [{"name": "Items", "transform": {"type": "RectTransform"},
                     "components": [{"type": "GridLayoutGroup", "m_Constraint": "FixedColumnCount", "m_ConstraintCount": 3,
                                     "m_Padding": [1, 2, 3, 4], "m_CellSize": [200, 240]},
                                    {"type": "ContentSizeFitter", "m_VerticalFit": 1}]}]}
    ]
  }]
})");

TEST_F(UiTemplateTest, PanelFromATemplateTakesATapOnItsCloseButton) {
    GameObject* root = Build(kPanel);
    ASSERT_NE(root, nullptr);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    auto* panel = UiDriver::Find<TemplatePanel>("Canvas/PanelSetting");
    ASSERT_NE(panel, nullptr);
    auto* close = UiDriver::Find<Button>("Canvas/PanelSetting/Btn_Close");
    ASSERT_NE(close, nullptr);
    // Corner 2 is the top right one. The panel spans the canvas less 40 in each direction, so its
    // edge lies 20 in, and the button's anchor and pivot at that corner add the offset of 10.
    auto corners = close->GetComponent<RectTransform>()->GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[2].x, 1080 - 30) << "20 in from the panel's edge, 10 more from the button's";
    EXPECT_FLOAT_EQ(corners[2].y, 1920 - 30);
    // The tap goes through raycast, button and handler lookup, so it covers the whole chain from
    // the pointer to the method named in the template.
    UiDriver::Tap(*close);
    EXPECT_EQ(panel->closes, 1);
    // The middle of the screen is on the panel but far from the button in the corner.
    UiDriver::TapAt({540, 960});
    EXPECT_EQ(panel->closes, 1) << "a tap beside the button";
}

TEST_F(UiTemplateTest, WidgetFieldsComeFromTheTemplate) {
    Build(kPanel);
    // Stops the test here if anything failed to load, because the lookups below are used without
    // null checks.
    ASSERT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(UiDriver::Find<Canvas>("Canvas")->sortingOrder(), 2);
    EXPECT_FLOAT_EQ(UiDriver::Find<CanvasGroup>("Canvas/PanelSetting")->alpha(), 0.5f);
    auto* background = UiDriver::Find<Image>("Canvas/PanelSetting");
    EXPECT_EQ(background->sprite(), "bg_panel");
    EXPECT_EQ(background->color(), (Color{0, 0, 0, 0.8f}));
    EXPECT_TRUE(background->grey());
    auto* title = UiDriver::Find<Text>("Canvas/PanelSetting/Title");
    EXPECT_EQ(title->text(), "设置");
    EXPECT_EQ(title->fontSize(), 48);
    EXPECT_EQ(title->alignment(), TextAnchor::MiddleCenter);
    EXPECT_FALSE(title->raycastTarget());
    auto* bar = UiDriver::Find<Image>("Canvas/PanelSetting/Progress");
    EXPECT_EQ(bar->type(), Image::Type::Filled);
    EXPECT_EQ(bar->fillMethod(), Image::FillMethod::Horizontal);
    EXPECT_EQ(bar->fillOrigin(), Image::FillOrigin::Right);
    // The slider sits on the same object but drives its Fill child, so this image keeps the amount
    // given in the template.
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.25f);
    auto* slider = UiDriver::Find<Slider>("Canvas/PanelSetting/Progress");
    // 6.6 is rounded to 7 for whole numbers. The maximum of 10 must count as well; against a range
    // of 0..1 the value would have been cut to 1.
    EXPECT_FLOAT_EQ(slider->value(), 7);
    ASSERT_NE(slider->fillRect(), nullptr);
    // 7 of 10, which also shows that the fill path led to a live object that follows the value.
    EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax().x, 0.7f);
    auto* toggle = UiDriver::Find<Toggle>("Canvas/PanelSetting/Sound");
    EXPECT_FALSE(toggle->isOn());
    // A toggle that is off hides its check mark by disabling the graphic, not the object.
    EXPECT_FALSE(toggle->graphic()->enabled());
    auto* list = UiDriver::Find<ScrollRect>("Canvas/PanelSetting/List");
    EXPECT_EQ(list->content()->gameObject()->name(), "Items");
    EXPECT_FALSE(list->horizontal());
    auto* grid = list->content()->GetComponent<GridLayoutGroup>();
    EXPECT_EQ(grid->constraint(), GridLayoutGroup::Constraint::FixedColumnCount);
    EXPECT_EQ(grid->constraintCount(), 3);
    // The four numbers fill RectOffset in the order its own initialiser takes them.
    EXPECT_EQ(grid->padding(), (RectOffset{1, 2, 3, 4}));
    EXPECT_EQ(grid->cellSize(), (Vector2{200, 240}));
}

TEST_F(UiTemplateTest, BadEnumAndPaddingValuesFailAtLoad) {
    // Mixes wrong types, an unknown enum name, numbers outside the enum and a list that is too
    // short with one valid field, to show that each is judged separately.
    const json bad = json::parse(R"({
      "name": "Bad", "transform": {"type": "RectTransform", "m_Pivot": "middle"},
      "components": [
        {"type": "Image", "m_Type": "Sliced", "m_FillMethod": 5},
        {"type": "VerticalLayoutGroup", "m_ChildAlignment": -1, "m_Padding": [1, 2]},
        {"type": "ContentSizeFitter", "m_HorizontalFit": "PreferredSize"}
      ]
    })");
    GameObject* root = Build(bad);
    // Bad fields do not stop the build; the object still comes back.
    ASSERT_NE(root, nullptr);
    // The transform comes first, then the components as listed. Within a component the order is
    // alphabetical, because nlohmann::json keeps object keys sorted: m_FillMethod is reported
    // before m_Type although the template has them the other way round.
    const std::vector<std::string> expected = {
        "Bad: RectTransform.m_Pivot: value of the wrong type",
        "Bad: Image.m_FillMethod: value of the wrong type",
        "Bad: Image.m_Type: value of the wrong type",
        "Bad: VerticalLayoutGroup.m_ChildAlignment: value of the wrong type",
        "Bad: VerticalLayoutGroup.m_Padding: value of the wrong type",
    };
    EXPECT_EQ(errors, expected);
    // The valid field on the same object is applied despite the errors in the other components.
    EXPECT_EQ(root->GetComponent<ContentSizeFitter>()->horizontalFit(),
              ContentSizeFitter::FitMode::PreferredSize);
    EXPECT_EQ(root->GetComponent<Image>()->type(), Image::Type::Simple) << "a bad value leaves the default";
}

}  // namespace
}  // namespace engine
