/*
 * Checks that LayerControl, on waking, copies the nine layer transforms set on the component into
 * static references and puts the layers into a fixed sibling order. Both tests build an inactive
 * canvas, fill the component's fields with new child objects and then activate the canvas, since
 * the fields must be set before the component wakes. The static references are shared by the whole
 * program, so they are cleared after each test.
 */
#include "ui/widgets/LayerControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace zumzum::test {
namespace {

class LayerControlTest : public EngineTest {
  protected:
    // Without this a later test could find roots left over from this one, and the check for null
    // before waking depends on a clean start.
    void TearDown() override {
        for (auto* root : {&LayerControl::Zero, &LayerControl::LayerWindowUI, &LayerControl::LayerGameUI,
                           &LayerControl::LayerGameUITop, &LayerControl::LayerWindowUIBottom,
                           &LayerControl::LayerWindowLeftBottom, &LayerControl::Tips, &LayerControl::Loading,
                           &LayerControl::Overlay})
            *root = nullptr;
        EngineTest::TearDown();
    }
};

TEST_F(LayerControlTest, WakingPublishesTheNineRootsTheSceneSet) {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->SetActive(false);
    auto* layers = canvas->AddComponent<LayerControl>();
    // Pairs each field of the component with the static it must end up in, so a swapped pair shows
    // up as a mismatch.
    const std::pair<engine::Ref<engine::Transform>*, engine::Ref<engine::Transform>*> fields[] = {
        {&layers->m_Zero, &LayerControl::Zero},
        {&layers->m_LayerWindowUI, &LayerControl::LayerWindowUI},
        {&layers->m_LayerGameUI, &LayerControl::LayerGameUI},
        {&layers->m_LayerGameUITop, &LayerControl::LayerGameUITop},
        {&layers->m_LayerWindowUIBottom, &LayerControl::LayerWindowUIBottom},
        {&layers->m_LayerWindowLeftBottom, &LayerControl::LayerWindowLeftBottom},
        {&layers->m_Tips, &LayerControl::Tips},
        {&layers->m_Loading, &LayerControl::Loading},
        {&layers->m_Overlay, &LayerControl::Overlay},
    };
    // The objects can share one name because this test compares transforms, not names.
    for (const auto& [field, root] : fields)
        *field = engine::GameObject::Create("Layer", canvas->transform())->transform();
    EXPECT_EQ(LayerControl::LayerGameUI, nullptr) << "nothing before the component wakes";

    canvas->SetActive(true);
    for (const auto& [field, root] : fields) {
        EXPECT_NE(*root, nullptr);
        EXPECT_EQ(*root, *field);
    }
    // Nothing sets the statics to null here: the layers go with their canvas, and after one frame
    // the references read as null by themselves.
    engine::Object::Destroy(canvas);
    Frames(1);
    EXPECT_EQ(LayerControl::LayerGameUI, nullptr) << "a freed root reads as null";
}

TEST_F(LayerControlTest, WakingDrawsTheRootsInOneOrderWithDimmingPopUpsOverTheDisplayAndToastsOnTop) {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->SetActive(false);
    auto* layers = canvas->AddComponent<LayerControl>();
    // Made in the fields' order, which is not the drawing order.
    const std::pair<engine::Ref<engine::Transform>*, const char*> fields[] = {
        {&layers->m_Zero, "Zero"},
        {&layers->m_LayerWindowUI, "LayerWindowUI"},
        {&layers->m_LayerGameUI, "LayerGameUI"},
        {&layers->m_LayerGameUITop, "LayerGameUITop"},
        {&layers->m_LayerWindowUIBottom, "LayerWindowUIBottom"},
        {&layers->m_LayerWindowLeftBottom, "LayerWindowLeftBottom"},
        {&layers->m_Tips, "Tips"},
        {&layers->m_Loading, "Loading"},
        {&layers->m_Overlay, "Overlay"},
    };
    // Named this time, because the order is read back by name.
    for (const auto& [field, name] : fields)
        *field = engine::GameObject::Create(name, canvas->transform())->transform();
    canvas->SetActive(true);
    // Child order is drawing order, with later children on top. LayerWindowUI is made second but
    // must come seventh, right above Overlay, and Tips must be last.
    std::vector<std::string> drawn;
    for (int i = 0; i < canvas->transform()->childCount(); ++i)
        drawn.push_back(canvas->transform()->GetChild(i)->gameObject()->name());
    EXPECT_EQ(drawn, (std::vector<std::string>{"Zero", "LayerGameUI", "LayerWindowUIBottom", "LayerGameUITop",
                                               "LayerWindowLeftBottom", "Overlay", "LayerWindowUI", "Loading",
                                               "Tips"}));
}

}  // namespace
}  // namespace zumzum::test
