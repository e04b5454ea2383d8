// Templates carry the layout components with their fields, set before the components come up.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/TemplateInstancer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"
#include "ui/UiScreenComponents.h"
#include "ui/layout/BackgroundFullScreen.h"
#include "ui/layout/LayerEventManager.h"
#include "ui/layout/MyDrag.h"
#include "ui/layout/TiledImage.h"
#include "ui/layout/UIBackgroundAdjustor.h"

namespace zumzum::test {
namespace {

using engine::GameObject;

// Builds a small node tree from JSON and checks that component fields arrive with the right type
// and in time. Numbers, flags, enum names and node names are all read from the template, a node
// name becoming a reference to the component type that the field wants. Type registration comes
// before instantiation, and no frame is run in between, so the checks see the components as
// creation left them.
class LayoutTemplatesTest : public EngineTest {};

TEST_F(LayoutTemplatesTest, FieldsAreReadFromTheTemplateBeforeTheComponentsComeUp) {
    RegisterUiScreenComponents();
    std::vector<std::string> errors;
    const auto tpl = nlohmann::json::parse(R"({
      "name": "Sample",
      "children": [
        {"name": "Guide", "transform": {"type": "RectTransform"},
         "components": [{"type": "LayerEventManager", "m_Event": "引导中", "OrderLayer": 9}]},
        {"name": "Bg", "transform": {"type": "RectTransform"}, "components": [
          {"type": "Image", "m_Sprite": "bg"},
          {"type": "BackgroundFullScreen", "m_image": "Bg", "m_rectTransform": "Bg"},
          {"type": "UIBackgroundAdjustor", "resourceType": "AdjustResourceType_Item",
           "adjustMode": "AdjustMode_Size_All", "needUniformScale": false}]},
        {"name": "Floor", "transform": {"type": "RectTransform"},
         "components": [{"type": "TiledImage", "m_Texture": "floor", "m_RaycastTarget": false}]},
        {"name": "Handle", "transform": {"type": "RectTransform"},
         "components": [{"type": "Image"}, {"type": "MyDrag", "canvas": "Floor"}]}
      ]
    })");
    GameObject* go = engine::TemplateInstancer::Instantiate(tpl, nullptr, errors);
    // The streamed message is evaluated on failure alone, so front() is not called on an empty
    // list.
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_NE(go, nullptr);
    engine::Transform* root = go->transform();

    GameObject* guide = root->Find("Guide")->gameObject();
    // Sent straight after creation: a listener that came up before its m_Event was set would not
    // be listening for this event yet.
    LayerEventManager::Send(LayerEvent::引导中, true);
    // The Guide node lists no canvas, so finding one shows that the listener added it in answer to
    // the event, with OrderLayer as its sorting order.
    ASSERT_NE(guide->GetComponent<engine::Canvas>(), nullptr) << "it listens from creation";
    EXPECT_EQ(guide->GetComponent<engine::Canvas>()->sortingOrder(), 9);

    GameObject* bg = root->Find("Bg")->gameObject();
    // The same name "Bg" fills an image field and a rect field; the field's type picks the
    // component.
    EXPECT_EQ(bg->GetComponent<BackgroundFullScreen>()->m_image.Get(), bg->GetComponent<engine::Image>());
    auto* adjustor = bg->GetComponent<UIBackgroundAdjustor>();
    EXPECT_EQ(adjustor->resourceType, AdjustResourceType::AdjustResourceType_Item);
    EXPECT_EQ(adjustor->adjustMode, AdjustMode::AdjustMode_Size_All);
    EXPECT_FALSE(adjustor->needUniformScale);

    auto* floor = root->Find("Floor")->GetComponent<TiledImage>();
    EXPECT_EQ(floor->texture(), "floor");
    EXPECT_FALSE(floor->raycastTarget());
    // The handle's parent is the root, so getting Floor here shows that the template's value won
    // over a default.
    EXPECT_EQ(root->Find("Handle")->GetComponent<MyDrag>()->canvas.Get(),
              floor->gameObject()->GetComponent<engine::RectTransform>());
}

}  // namespace
}  // namespace zumzum::test
