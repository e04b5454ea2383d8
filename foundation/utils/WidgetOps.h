#pragma once
// Writing the content of UI widgets: label texts, sprites by resource id, materials, colours, fill, slider
// values and sizes. Each setter does nothing when its widget is absent, unless its comment says the widget
// must be present (engine::MissingReference otherwise).
//
// A widget shows a material through the looks the renderer knows; of these a graphic carries the grey one.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/utils/ColorText.h"
#include "foundation/utils/TextValue.h"
#include "foundation/utils/UtilFlavor.h"
#include "foundation/utils/WidgetTexts.h"

namespace zumzum {

// The work behind the facade members below; their comments give the contracts.
namespace widget_ops {
void SetLabel(const engine::Ref<engine::Text>& label, const TextValue& value);
void SetSprite(const engine::Ref<engine::Image>& image, std::string_view id, bool isPerfect);
/// Gives the image the look of the material `id`; no id means no material (the default look).
void SetMaterial(const engine::Ref<engine::Image>& image, std::optional<std::string_view> id);
void SetBar(const engine::Ref<engine::RectTransform>& rect, float value);
void SetMaskableGraphicAlpha(const engine::Ref<engine::Graphic>& graphic, float alpha);
void SetRectTransformScale(const engine::Ref<engine::RectTransform>& rect, engine::Vector2 targetSize);
void SetChildsTextColor(const engine::Ref<engine::Transform>& parent, engine::Color color);
void SetPosition(const engine::Ref<engine::Transform>& t1, const engine::Ref<engine::Transform>& t2);
}  // namespace widget_ops

template <UtilFlavor F>
class WidgetOps {
  public:
    /// Text = the value's standard text (a text unchanged, numbers in decimal, booleans "True"/"False").
    static void SetLabel(const engine::Ref<engine::Text>& label, const TextValue& value) {
        widget_ops::SetLabel(label, value);
    }
    /// Text = `text` when isShow, else "".
    static void SetLabel(const engine::Ref<engine::Text>& label, std::string_view text,
                         bool isShow) requires(F == UtilFlavor::Commonfun) {
        widget_ops::SetLabel(label, isShow ? std::string(text) : std::string());
    }
    /// Sprite = the loader's sprite of `id`; an id without one leaves the image with none.
    static void SetSprite(const engine::Ref<engine::Image>& image, std::string_view id) {
        widget_ops::SetSprite(image, id, false);
    }
    /// The sprite of id1 when flag, else of id2.
    static void SetSprite(const engine::Ref<engine::Image>& image, bool flag, std::string_view id1,
                          std::string_view id2) requires(F == UtilFlavor::Commonfun) {
        widget_ops::SetSprite(image, flag ? id1 : id2, false);
    }
    /// The sprite of `id`; when isPerfect, the image then takes the sprite's native size (known for sprites
    /// cut from an atlas; a whole picture leaves the size as it was).
    static void SetSprite(const engine::Ref<engine::Image>& image, std::string_view id,
                          bool isPerfect) requires(F == UtilFlavor::CommonFunction) {
        widget_ops::SetSprite(image, id, isPerfect);
    }
    /// The material "UI_Gray" when isGray, else no material (the default look).
    static void SetImageGray(const engine::Ref<engine::Image>& image, bool isGray) {
        widget_ops::SetMaterial(image, isGray ? std::optional(widget_texts::kGrayMaterial) : std::nullopt);
    }
    /// The material mat1 when isGray; else mat2, or no material when mat2 is missing (an empty mat2 is an
    /// id like any other, which the loader does not find).
    static void SetImageMat(const engine::Ref<engine::Image>& image, bool isGray, std::string_view mat1,
                            std::optional<std::string_view> mat2) requires(F == UtilFlavor::Commonfun) {
        widget_ops::SetMaterial(image, isGray ? mat1 : mat2);
    }
    /// Colour color1 when iscolor, else color2.
    static void SetColor(const engine::Ref<engine::Image>& image, bool iscolor, engine::Color color1,
                         engine::Color color2) requires(F == UtilFlavor::Commonfun) {
        if (engine::Image* present = image.Get()) present->SetColor(iscolor ? color1 : color2);
    }
    /// Fill amount = value (the image holds it within 0..1).
    static void SetFillAmount(const engine::Ref<engine::Image>& image, float value) {
        if (engine::Image* present = image.Get()) present->SetFillAmount(value);
    }
    /// Slider value = value (its change handlers run when it changes).
    static void SetSlider(const engine::Ref<engine::Slider>& slider, float value) {
        if (engine::Slider* present = slider.Get()) present->SetValue(value);
    }
    /// Size delta = (value, the rectangle's current height).
    static void SetBar(const engine::Ref<engine::RectTransform>& rect,
                       float value) requires(F == UtilFlavor::Commonfun) {
        widget_ops::SetBar(rect, value);
    }
    /// Replaces only the alpha of the graphic's colour; the graphic must be present.
    static void SetMaskableGraphicAlpha(const engine::Ref<engine::Graphic>& graphic,
                                        float alpha) requires(F == UtilFlavor::CommonFunction) {
        widget_ops::SetMaskableGraphicAlpha(graphic, alpha);
    }
    /// Local scale = (target x / rectangle width, target y / rectangle height, 0): the z scale is 0. The
    /// rectangle must be present.
    static void SetRectTransformScale(const engine::Ref<engine::RectTransform>& rect,
                                      engine::Vector2 targetSize) requires(F == UtilFlavor::CommonFunction) {
        widget_ops::SetRectTransformScale(rect, targetSize);
    }
    /// Every text on parent and its active descendants gets the colour of the hexadecimal code (no alpha).
    static void SetChildsTextColor(const engine::Ref<engine::Transform>& parent,
                                   std::string_view hex) requires(F == UtilFlavor::CommonFunction) {
        widget_ops::SetChildsTextColor(parent, ColorText<F>::ConvertHexStringToColor(hex, false));
    }
    /// With both present, moves t1 to the world position (t2.x, 0, t2.z): the height is forced to 0.
    static void SetPosition(const engine::Ref<engine::Transform>& t1,
                            const engine::Ref<engine::Transform>& t2) {
        widget_ops::SetPosition(t1, t2);
    }
};

}  // namespace zumzum
