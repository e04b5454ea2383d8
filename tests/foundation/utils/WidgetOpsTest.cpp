// Widget setters: what they write, the grey material, and absent widgets.
#include "foundation/utils/WidgetOps.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string_view>

#include "ObjectHelperFixture.h"
#include "engine/ui/RectTransform.h"
#include "foundation/resources/LoadManager.h"
#include "support/LogCapture.h"

namespace zumzum::test {
namespace {

using engine::Color;
using engine::Vector2;

// Adds a widget factory to the shared helper fixture, so that each test builds just the nodes it
// looks at.
class WidgetOpsTest : public ObjectHelperTest {
  protected:
    // The node is created with a RectTransform before the widget is added, because the size and
    // anchor tests reach it through the widget. Without a parent the node stands on its own.
    template <class W>
    static W* Widget(const std::string& name, engine::Transform* parent = nullptr) {
        return engine::GameObject::CreateWith<engine::RectTransform>(name, parent)->AddComponent<W>();
    }
};

TEST_F(WidgetOpsTest, LabelsTakeTheValuesText) {
    engine::Text* label = Widget<engine::Text>("Label");
    // Numbers are turned into text by the setter, in short form: 1.5f becomes "1.5", without
    // trailing zeros.
    Commonfun::SetLabel(label, 42);
    EXPECT_EQ(label->text(), "42");
    CommonFunction::SetLabel(label, 1.5f);
    EXPECT_EQ(label->text(), "1.5");
    Commonfun::SetLabel(label, "攻击");
    EXPECT_EQ(label->text(), "攻击");
    Commonfun::SetLabel(label, "shown", true);
    EXPECT_EQ(label->text(), "shown");
    // A false flag writes an empty text over "shown"; it neither keeps the old text nor stores the
    // new one.
    Commonfun::SetLabel(label, "hidden", false);
    EXPECT_EQ(label->text(), "");
}

TEST_F(WidgetOpsTest, SpritesComeFromTheLoader) {
    engine::Image* image = Widget<engine::Image>("Icon");
    Commonfun::SetSprite(image, "Bg22");
    EXPECT_EQ(image->sprite(), "Bg22");
    LogCapture log;
    // The image still shows "Bg22" here, so the empty result proves that a failed lookup
    // overwrites the old sprite.
    CommonFunction::SetSprite(image, "NoSuchSprite");
    EXPECT_EQ(image->sprite(), "") << "an id without a sprite leaves the image with none";
    // The flag chooses between the two ids, the first for true and the second for false. Both
    // calls change the sprite, so neither check can pass on a leftover.
    Commonfun::SetSprite(image, false, "Bg22", "btn_blue");
    EXPECT_EQ(image->sprite(), "btn_blue");
    Commonfun::SetSprite(image, true, "Bg22", "btn_blue");
    EXPECT_EQ(image->sprite(), "Bg22");
}

TEST_F(WidgetOpsTest, APerfectSpriteTakesTheSizeOfItsAtlasArea) {
    engine::Image* image = Widget<engine::Image>("Icon");
    engine::RectTransform* rect = image->rectTransform();
    // With anchors spread apart, sizeDelta is only an addition to the parent's size. Spreading
    // them first shows that the perfect variant must pull them together before its size means 64
    // by 32.
    rect->SetAnchorMax({1, 1});
    CommonFunction::SetSprite(image, "btn_blue", false);
    // Without the perfect flag only the sprite changes; the rect keeps the size it started with.
    EXPECT_EQ(rect->sizeDelta(), Vector2(100, 100));
    CommonFunction::SetSprite(image, "btn_blue", true);
    EXPECT_EQ(image->sprite(), "btn_blue");
    EXPECT_EQ(rect->anchorMax(), rect->anchorMin());
    EXPECT_EQ(rect->rect().width, 64);
    EXPECT_EQ(rect->rect().height, 32);
    // Only a sprite cut from an atlas has an area to copy, so this call must leave 64 from the
    // step before.
    CommonFunction::SetSprite(image, "Bg22", true);
    EXPECT_EQ(rect->rect().width, 64) << "a whole picture leaves the size as it was";
}

TEST_F(WidgetOpsTest, TheGreyMaterialComesAndGoes) {
    engine::Image* image = Widget<engine::Image>("Icon");
    Commonfun::SetImageGray(image, true);
    EXPECT_TRUE(image->grey());
    CommonFunction::SetImageGray(image, false);
    EXPECT_FALSE(image->grey());

    // As with sprites, true takes the first material id and false the second.
    Commonfun::SetImageMat(image, true, "UI_Gray", "Glow");
    EXPECT_TRUE(image->grey());
    // Switching grey off clears whatever material is set, not just one that SetImageGray put
    // there. Callers that want to keep a special material must not use it as a mere grey switch.
    Commonfun::SetImageGray(image, false);
    EXPECT_FALSE(image->grey()) << "also a material set by SetImageMat is removed";
    Commonfun::SetImageMat(image, false, "UI_Gray", "Glow");
    EXPECT_FALSE(image->grey()) << "the other material has another look";
}

TEST_F(WidgetOpsTest, AMissingSecondMaterialIsNoMaterialAndAnEmptyIdIsLookedUp) {
    engine::Image* image = Widget<engine::Image>("Icon");
    // An absent second id means no material and no lookup. An empty id is still passed to the
    // loader, which leaves a log line, while the image ends up with the default look in both
    // cases.
    const struct {
        std::optional<std::string_view> mat2;
        bool loaderLine;
    } cases[] = {{std::nullopt, false}, {"", true}};
    for (const auto& c : cases) {
        // The image is made grey first, so that the second call has a look to take away.
        Commonfun::SetImageMat(image, true, "UI_Gray", c.mat2);
        // Opened only now, so that lines logged while "UI_Gray" is being set cannot count as the
        // second material's lookup.
        LogCapture log;
        Commonfun::SetImageMat(image, false, "UI_Gray", c.mat2);
        EXPECT_FALSE(image->grey()) << "the default look";
        EXPECT_EQ(!log.lines.empty(), c.loaderLine) << c.mat2.has_value();
    }
}

TEST_F(WidgetOpsTest, ColourFillSliderAndSizes) {
    engine::Image* image = Widget<engine::Image>("Bar");
    Commonfun::SetColor(image, true, Color{1, 0, 0, 1}, Color{0, 0, 1, 1});
    EXPECT_EQ(image->color(), (Color{1, 0, 0, 1}));
    Commonfun::SetColor(image, false, Color{1, 0, 0, 1}, Color{0, 0, 1, 1});
    EXPECT_EQ(image->color(), (Color{0, 0, 1, 1}));
    // Only alpha changes; the blue from the call before must survive.
    CommonFunction::SetMaskableGraphicAlpha(image, 0.25f);
    EXPECT_EQ(image->color(), (Color{0, 0, 1, 0.25f}));
    Commonfun::SetFillAmount(image, 0.3f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.3f);

    engine::Slider* slider = Widget<engine::Slider>("Slider");
    CommonFunction::SetSlider(slider, 0.75f);
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);

    engine::RectTransform* rect = image->rectTransform();
    rect->SetSizeDelta({100, 40});
    // Only the width is replaced; the height of 40 stays. The new width of 250 is also what the
    // scale below is worked out from.
    Commonfun::SetBar(rect, 250);
    EXPECT_EQ(rect->sizeDelta(), Vector2(250, 40));
    // The wanted size is reached by scaling, not by resizing: 125 / 250 and 20 / 40 both give 0.5.
    // Since the target has only two components, nothing fills z.
    CommonFunction::SetRectTransformScale(rect, {125, 20});
    EXPECT_EQ(rect->localScale(), engine::Vector3(0.5f, 0.5f, 0)) << "the z scale becomes 0";
}

TEST_F(WidgetOpsTest, TextColourReachesActiveTextsOnly) {
    engine::Text* top = Widget<engine::Text>("Top");
    engine::Text* shown = Widget<engine::Text>("Shown", top->transform());
    engine::Text* hidden = Widget<engine::Text>("Hidden", top->transform());
    hidden->gameObject()->SetActive(false);
    // The colour is given as hex digits without a leading '#'. The starting node's own text is
    // coloured too, and the inactive child keeps its white, so a text that is shown later has to
    // be coloured again.
    CommonFunction::SetChildsTextColor(top->transform(), "ff0000");
    EXPECT_EQ(top->color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(shown->color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(hidden->color(), Color::white());
}

TEST_F(WidgetOpsTest, SetPositionDropsTheHeight) {
    engine::Transform* moved = Node("Moved")->transform();
    engine::Transform* target = Node("Target")->transform();
    target->SetPosition({3, 4, 5});
    // Only x and z are taken from the target; its height of 4 does not arrive.
    Commonfun::SetPosition(moved, target);
    EXPECT_EQ(moved->position(), engine::Vector3(3, 0, 5));
    // A null target is a no-op, so the position from the first call must still be there.
    CommonFunction::SetPosition(moved, nullptr);
    EXPECT_EQ(moved->position(), engine::Vector3(3, 0, 5));
}

TEST_F(WidgetOpsTest, SettersLeaveAbsentWidgetsAlone) {
    // Two kinds of absence are covered: this reference once pointed at a live label, while the
    // ones below were never set. The setters have to treat them alike.
    engine::Ref<engine::Text> gone = Widget<engine::Text>("Gone");
    engine::Object::Destroy(gone->gameObject());
    // Destruction is completed as frames run, so the label counts as gone only after this step.
    Frames(1);
    engine::Ref<engine::Image> noImage;
    engine::Ref<engine::RectTransform> noRect;
    // The calls are stored unrun, so that each can be checked for exceptions in the loop; they
    // refer to the locals above and must run before those end.
    const std::function<void()> setters[] = {
        [&] { Commonfun::SetLabel(gone, "x"); },
        [&] { CommonFunction::SetLabel(engine::Ref<engine::Text>(), 3); },
        [&] { Commonfun::SetLabel(gone, "x", true); },
        [&] { Commonfun::SetSprite(noImage, "Bg22"); },
        [&] { Commonfun::SetSprite(noImage, true, "Bg22", "Bg22"); },
        [&] { CommonFunction::SetSprite(noImage, "btn_blue", true); },
        [&] { Commonfun::SetImageGray(noImage, true); },
        [&] { Commonfun::SetImageMat(noImage, true, "UI_Gray", "Glow"); },
        [&] { Commonfun::SetColor(noImage, true, Color{}, Color{}); },
        [&] { CommonFunction::SetFillAmount(noImage, 1); },
        [&] { Commonfun::SetSlider(engine::Ref<engine::Slider>(), 1); },
        [&] { Commonfun::SetBar(noRect, 1); },
        [&] { CommonFunction::SetChildsTextColor(nullptr, "ffffff"); },
    };
    for (const auto& set : setters)
        EXPECT_NO_THROW(set());
    // The setters have to look at the widget before they ask for the sprite or material. The other
    // way round the widget would still be untouched, but the loader would hold data nobody uses.
    EXPECT_TRUE(LoadManager::Instance()->datas.empty()) << "nothing is loaded for an absent widget";
}

// These two do not share the tolerance above: a null widget throws, so their callers must be sure
// of it beforehand.
TEST_F(WidgetOpsTest, SomeSettersNeedTheirWidget) {
    EXPECT_THROW(CommonFunction::SetMaskableGraphicAlpha(nullptr, 1), engine::MissingReference);
    EXPECT_THROW(CommonFunction::SetRectTransformScale(nullptr, {1, 1}), engine::MissingReference);
}

}  // namespace
}  // namespace zumzum::test
