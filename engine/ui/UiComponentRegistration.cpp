/*
 * Binds template keys to component setters. RegisterUiComponents hands one registry to four group
 * functions, which register component types and attach keys to the builders they get back. Keys
 * with a setter go through Set, where TemplateValue picks the type the value is read as and turns
 * it into the setter's argument, so a loaded value takes the same path as one set from code. The
 * keys are plain strings shared with the template data, so renaming one means changing the
 * templates that use it.
 */
#include "engine/ui/UiComponentRegistration.h"

#include <string>
#include <type_traits>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFieldCodecs.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {
// How a setter's argument is written in a template: enums by member name, objects by node reference.
template <class Arg>
struct TemplateValue {
    using Type = Arg;
    // The plain case: the value is read as the argument's own type and handed on by reference.
    static const Arg& Get(const Type& value) { return value; }
};
// Enums with MemberNames are read through EnumField, whose codec takes a name or a checked number:
// for TextAnchor both "MiddleCenter" and 4 give MiddleCenter, and 9 is refused. An enum without
// MemberNames falls back to the plain case above.
template <NamedEnum E>
struct TemplateValue<E> {
    using Type = EnumField<E>;
    static E Get(const Type& value) { return value.value; }
};
// A pointer argument is read as a Ref and becomes a raw pointer only when the setter is called, so
// the setter has to cope with null.
template <class X>
struct TemplateValue<X*> {
    using Type = Ref<X>;
    static X* Get(const Type& value) { return value.Get(); }
};

/// A template field passed to one of the component's setters.
template <class T, class C, class Arg>
void Set(ComponentTypeBuilder<T>& type, const std::string& name, void (C::*setter)(Arg)) {
    using Value = TemplateValue<std::remove_cvref_t<Arg>>;
    // C is deduced apart from T, so a setter inherited from a base fits: Image takes
    // &Graphic::SetColor. Stripping const and reference lets setters taking X and const X& share
    // one TemplateValue. The member pointer is copied into the lambda, which can therefore outlive
    // this call. An overloaded setter would not deduce and would need a cast at the call.
    type.template Setter<typename Value::Type>(name,
                                               [setter](T& component, const typename Value::Type& value) {
                                                   (component.*setter)(Value::Get(value));
                                               });
}

// Keys common to Image, RawImage and Text, which each add their own afterwards.
template <class T>
void GraphicFields(ComponentTypeBuilder<T>& type) {
    Set(type, "m_Color", &Graphic::SetColor);
    Set(type, "m_RaycastTarget", &Graphic::SetRaycastTarget);
    Set(type, "m_Grey", &Graphic::SetGrey);
}

// Shared by rows, columns and grids. Spacing is left out because the grid binds m_Spacing to a
// setter of its own.
template <class T>
void LayoutGroupFields(ComponentTypeBuilder<T>& type) {
    Set(type, "m_Padding", &LayoutGroup::SetPadding);
    Set(type, "m_ChildAlignment", &LayoutGroup::SetChildAlignment);
}

// Takes the builder by value so the result of Register can be passed straight in;
// LayoutGroupFields takes a non-const reference and needs a named builder, which the parameter
// provides.
template <class T>
void RowOrColumnFields(ComponentTypeBuilder<T> type) {
    LayoutGroupFields(type);
    Set(type, "m_Spacing", &HorizontalOrVerticalLayoutGroup::SetSpacing);
    Set(type, "m_ChildControlWidth", &HorizontalOrVerticalLayoutGroup::SetChildControlWidth);
    Set(type, "m_ChildControlHeight", &HorizontalOrVerticalLayoutGroup::SetChildControlHeight);
}

void RegisterCanvas(ComponentRegistry& registry) {
    auto rect = registry.RegisterTransform<RectTransform>("RectTransform");
    Set(rect, "m_AnchorMin", &RectTransform::SetAnchorMin);
    Set(rect, "m_AnchorMax", &RectTransform::SetAnchorMax);
    Set(rect, "m_Pivot", &RectTransform::SetPivot);
    Set(rect, "m_AnchoredPosition", &RectTransform::SetAnchoredPosition);
    Set(rect, "m_SizeDelta", &RectTransform::SetSizeDelta);
    // These two keys have no "m_" prefix and go to setters named through Transform rather than
    // RectTransform.
    Set(rect, "euler", &Transform::SetLocalEulerAngles);
    Set(rect, "scale", &Transform::SetLocalScale);

    auto canvas = registry.Register<Canvas>("Canvas");
    Set(canvas, "m_SortingOrder", &Canvas::SetSortingOrder);
    Set(canvas, "m_OverrideSorting", &Canvas::SetOverrideSorting);
    auto scaler = registry.Register<CanvasScaler>("CanvasScaler");
    Set(scaler, "m_ReferenceResolution", &CanvasScaler::SetReferenceResolution);
    Set(scaler, "m_MatchWidthOrHeight", &CanvasScaler::SetMatchWidthOrHeight);
    auto group = registry.Register<CanvasGroup>("CanvasGroup");
    Set(group, "m_Alpha", &CanvasGroup::SetAlpha);
    Set(group, "m_BlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
    Set(group, "m_Interactable", &CanvasGroup::SetInteractable);
}

void RegisterGraphics(ComponentRegistry& registry) {
    auto image = registry.Register<Image>("Image");
    GraphicFields(image);
    Set(image, "m_Sprite", &Image::SetSprite);
    Set(image, "m_Type", &Image::SetType);
    Set(image, "m_FillAmount", &Image::SetFillAmount);
    Set(image, "m_FillMethod", &Image::SetFillMethod);
    Set(image, "m_FillOrigin", &Image::SetFillOrigin);
    Set(image, "m_FillClockwise", &Image::SetFillClockwise);
    Set(image, "m_PreserveAspect", &Image::SetPreserveAspect);
    auto raw = registry.Register<RawImage>("RawImage");
    GraphicFields(raw);
    Set(raw, "m_Texture", &RawImage::SetTexture);
    Set(raw, "m_UVRect", &RawImage::SetUvRect);
    auto text = registry.Register<Text>("Text");
    GraphicFields(text);
    Set(text, "m_Text", &Text::SetText);
    Set(text, "m_FontSize", &Text::SetFontSize);
    Set(text, "m_Alignment", &Text::SetAlignment);
    Set(text, "m_RichText", &Text::SetSupportRichText);
    auto mask = registry.Register<Mask>("Mask");
    Set(mask, "m_ShowMaskGraphic", &Mask::SetShowMaskGraphic);
    // No keys are bound, so this only makes the type known by name.
    registry.Register<RectMask2D>("RectMask2D");
}

void RegisterControls(ComponentRegistry& registry) {
    auto button = registry.Register<Button>("Button");
    Set(button, "m_Interactable", &Selectable::SetInteractable);
    // The handler list is a member rather than a setter, so Field binds it directly.
    button.Field("m_OnClick", &Button::onClick);
    auto toggle = registry.Register<Toggle>("Toggle");
    Set(toggle, "m_Interactable", &Selectable::SetInteractable);
    // The quiet setter keeps template loading from running onValueChanged, yet still updates the
    // check mark. m_IsOn and m_Graphic may be applied in either order, since both setters end in
    // ShowGraphic.
    Set(toggle, "m_IsOn", &Toggle::SetIsOnWithoutNotify);
    Set(toggle, "m_Graphic", &Toggle::SetGraphic);
    auto slider = registry.Register<Slider>("Slider");
    Set(slider, "m_MinValue", &Slider::SetMinValue);
    Set(slider, "m_MaxValue", &Slider::SetMaxValue);
    Set(slider, "m_WholeNumbers", &Slider::SetWholeNumbers);
    Set(slider, "m_Value", &Slider::SetValueWithoutNotify);
    Set(slider, "m_FillRect", &Slider::SetFillRect);
    Set(slider, "m_HandleRect", &Slider::SetHandleRect);
    auto scroll = registry.Register<ScrollRect>("ScrollRect");
    Set(scroll, "m_Content", &ScrollRect::SetContent);
    Set(scroll, "m_Viewport", &ScrollRect::SetViewport);
    Set(scroll, "m_Horizontal", &ScrollRect::SetHorizontal);
    Set(scroll, "m_Vertical", &ScrollRect::SetVertical);
    Set(scroll, "m_MovementType", &ScrollRect::SetMovementType);
    Set(scroll, "m_Elasticity", &ScrollRect::SetElasticity);
    Set(scroll, "m_Inertia", &ScrollRect::SetInertia);
    Set(scroll, "m_DecelerationRate", &ScrollRect::SetDecelerationRate);
    // Every key here binds a handler list member, so the calls chain on the builder without Set.
    registry.Register<EventTrigger>("EventTrigger")
        .Field("m_OnPointerDown", &EventTrigger::onPointerDown)
        .Field("m_OnPointerUp", &EventTrigger::onPointerUp)
        .Field("m_OnPointerClick", &EventTrigger::onPointerClick)
        .Field("m_OnBeginDrag", &EventTrigger::onBeginDrag)
        .Field("m_OnDrag", &EventTrigger::onDrag)
        .Field("m_OnEndDrag", &EventTrigger::onEndDrag);
}

void RegisterLayout(ComponentRegistry& registry) {
    RowOrColumnFields(registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup"));
    RowOrColumnFields(registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup"));
    auto grid = registry.Register<GridLayoutGroup>("GridLayoutGroup");
    LayoutGroupFields(grid);
    Set(grid, "m_CellSize", &GridLayoutGroup::SetCellSize);
    Set(grid, "m_Spacing", &GridLayoutGroup::SetSpacing);
    Set(grid, "m_Constraint", &GridLayoutGroup::SetConstraint);
    Set(grid, "m_ConstraintCount", &GridLayoutGroup::SetConstraintCount);
    auto fitter = registry.Register<ContentSizeFitter>("ContentSizeFitter");
    Set(fitter, "m_HorizontalFit", &ContentSizeFitter::SetHorizontalFit);
    Set(fitter, "m_VerticalFit", &ContentSizeFitter::SetVerticalFit);
    auto element = registry.Register<LayoutElement>("LayoutElement");
    Set(element, "m_IgnoreLayout", &LayoutElement::SetIgnoreLayout);
    Set(element, "m_PreferredWidth", &LayoutElement::SetPreferredWidth);
    Set(element, "m_PreferredHeight", &LayoutElement::SetPreferredHeight);
}
}  // namespace

// All four groups fill the same registry, and none uses another's result.
void RegisterUiComponents() {
    ComponentRegistry& registry = ComponentRegistry::Get();
    RegisterCanvas(registry);
    RegisterGraphics(registry);
    RegisterControls(registry);
    RegisterLayout(registry);
}

}  // namespace engine
