/*
 * Binds the names that object templates use for component types and fields to C++ classes and
 * their members. RegisterUiScreenComponents is the single entry point: it fetches the shared
 * registry and passes it through the local helpers, each covering one family of components, then
 * calls the registration functions of other modules. A plain member is bound with Field, while a
 * value that must be converted or passed through a component's method goes through a Setter. Small
 * templates cover families whose types share the same fields, such as text labels, bars, flying
 * icons and pointer handlers.
 */
#include "ui/UiScreenComponents.h"

#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/HandlerRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/UiFieldCodecs.h"
#include "ui/batching/UIBatches.h"
#include "ui/batching/UITextBatches.h"
#include "ui/behaviours/ImageDaojishi.h"
#include "ui/behaviours/InverseRotate.h"
#include "ui/behaviours/LockPosition.h"
#include "ui/behaviours/LogEventButtonClick.h"
#include "ui/behaviours/OnButtonScale.h"
#include "ui/behaviours/OnButtonScrollView.h"
#include "ui/behaviours/OnClickShield.h"
#include "ui/behaviours/OnPointerUpDown.h"
#include "ui/behaviours/ParentMoveUp.h"
#include "ui/behaviours/Rotate.h"
#include "ui/behaviours/UiKitComponents.h"
#include "ui/items/ItemFlyDiamond.h"
#include "ui/items/ItemFlyGold.h"
#include "ui/items/ItemFlyPower.h"
#include "ui/items/ItemFlyStone.h"
#include "ui/items/ItemPositionDiamond.h"
#include "ui/items/ItemPositionGold.h"
#include "ui/items/ItemPositionPower.h"
#include "ui/items/ItemPositionStone.h"
#include "ui/items/ItemTips.h"
#include "ui/items/ItemUpdataATK.h"
#include "ui/items/ItemUpdataDiamond.h"
#include "ui/items/ItemUpdataDiamondHL.h"
#include "ui/items/ItemUpdataGold.h"
#include "ui/items/ItemUpdataGoldHL.h"
#include "ui/items/ItemUpdataHP.h"
#include "ui/items/ItemUpdataLv.h"
#include "ui/items/ItemUpdataLvProgress.h"
#include "ui/items/ItemUpdataLvProgress1.h"
#include "ui/items/ItemUpdataPower.h"
#include "ui/items/ItemUpdataPower1.h"
#include "ui/items/ItemUpdataPowerTime.h"
#include "ui/items/ItemUpdataStone.h"
#include "ui/items/ItemUpdataStoneHL.h"
#include "ui/layout/BGLimitFull.h"
#include "ui/layout/BackgroundFullScreen.h"
#include "ui/layout/CanvasFullScreen.h"
#include "ui/layout/ChangeLayerState.h"
#include "ui/layout/HideScenodeManager.h"
#include "ui/layout/LayerEventManager.h"
#include "ui/layout/MyDrag.h"
#include "ui/layout/MyLayer.h"
#include "ui/layout/MyLayoutGroup.h"
#include "ui/layout/MyLayoutHorizontal.h"
#include "ui/layout/OGUISize.h"
#include "ui/layout/ScreenZero.h"
#include "ui/layout/ScrollViewHelper.h"
#include "ui/layout/ScrollViewSize.h"
#include "ui/layout/SizeDeltaFull.h"
#include "ui/layout/TiledImage.h"
#include "ui/layout/UIBackgroundAdjustor.h"
#include "ui/panels/DropItemViews.h"
#include "ui/panels/HudPanelComponents.h"
#include "ui/panels/ItemDiamond.h"
#include "ui/panels/ItemGold.h"
#include "ui/panels/ItemLv.h"
#include "ui/panels/ItemPower.h"
#include "ui/panels/ItemStone.h"
#include "ui/panels/ItemTopBar.h"
#include "ui/panels/PickPanelTypes.h"
#include "ui/panels/ResultPanelComponents.h"
#include "ui/widgets/CanvasWidth.h"
#include "ui/widgets/LayerControl.h"
#include "ui/widgets/PanelTypeRegistration.h"

namespace zumzum {
namespace {

using engine::ComponentRegistry;

// A field that a label inherits, as a member of the label's own type (what the registry binds).
template <class Label, class Base, class V>
V Label::*Own(V Base::*member) {
    // The address of an inherited member has the base's type, so &ItemUpdataGold::m_Text may be a
    // pointer to a member of a base class. C++ converts it implicitly to a pointer to a member of
    // the derived class, which this return relies on; Base and V are deduced, and only Label has
    // to be named. The base must be accessible, unambiguous and not virtual, or the conversion
    // does not compile.
    return member;
}

// The quoted field names are bound separately from the member pointers beside them. Renaming a C++
// member is therefore harmless to templates as long as its string stays, while changing a string
// cuts off the templates that use it.
void RegisterLayers(ComponentRegistry& registry) {
    registry.Register<LayerControl>("LayerControl")
        .Field("m_Zero", &LayerControl::m_Zero)
        .Field("m_LayerWindowUI", &LayerControl::m_LayerWindowUI)
        .Field("m_LayerGameUI", &LayerControl::m_LayerGameUI)
        .Field("m_LayerGameUITop", &LayerControl::m_LayerGameUITop)
        .Field("m_LayerWindowUIBottom", &LayerControl::m_LayerWindowUIBottom)
        .Field("m_LayerWindowLeftBottom", &LayerControl::m_LayerWindowLeftBottom)
        .Field("m_Tips", &LayerControl::m_Tips)
        .Field("m_Loading", &LayerControl::m_Loading)
        .Field("m_Overlay", &LayerControl::m_Overlay);
    // Registered without fields: a template can name this type but has nothing to set on it
    // through this binding.
    registry.Register<CanvasWidth>("CanvasWidth");
}

// For labels whose one bound field is m_Text. A label with further fields needs its own
// registration or a different helper.
template <class Label>
void RegisterTextLabel(ComponentRegistry& registry, const std::string& name) {
    registry.Register<Label>(name).Field("m_Text", Own<Label>(&Label::m_Text));
}

// Value and m_Value are two separate members whose names differ only by the prefix. Each string
// must stay paired with its own member, since a swap would go unnoticed by the compiler if both
// had the same type.
template <class Label>
void RegisterBarLabel(ComponentRegistry& registry, const std::string& name) {
    registry.Register<Label>(name)
        .Field("Value", Own<Label>(&Label::Value))
        .Field("m_Value", Own<Label>(&Label::m_Value));
}

// The class and the string are given separately here, so nothing checks that they agree: a copied
// line with only one of them changed would compile and bind the wrong class to a name.
void RegisterLabels(ComponentRegistry& registry) {
    RegisterTextLabel<ItemUpdataGold>(registry, "ItemUpdataGold");
    RegisterTextLabel<ItemUpdataDiamond>(registry, "ItemUpdataDiamond");
    RegisterTextLabel<ItemUpdataStone>(registry, "ItemUpdataStone");
    RegisterTextLabel<ItemUpdataPower>(registry, "ItemUpdataPower");
    RegisterTextLabel<ItemUpdataPowerTime>(registry, "ItemUpdataPowerTime");
    RegisterTextLabel<ItemUpdataLv>(registry, "ItemUpdataLv");
    RegisterTextLabel<ItemUpdataLvProgress>(registry, "ItemUpdataLvProgress");
    RegisterTextLabel<ItemUpdataATK>(registry, "ItemUpdataATK");
    RegisterTextLabel<ItemUpdataHP>(registry, "ItemUpdataHP");
    // These two are bound through Value and m_Value instead of m_Text, so they cannot go through
    // the text helper above.
    RegisterBarLabel<ItemUpdataPower1>(registry, "ItemUpdataPower1");
    RegisterBarLabel<ItemUpdataLvProgress1>(registry, "ItemUpdataLvProgress1");
    // The types from here to the end of the function expose no fields, so they are registered
    // directly, without a helper.
    registry.Register<ItemUpdataGoldHL>("ItemUpdataGoldHL");
    registry.Register<ItemUpdataDiamondHL>("ItemUpdataDiamondHL");
    registry.Register<ItemUpdataStoneHL>("ItemUpdataStoneHL");
    registry.Register<ItemPositionGold>("ItemPositionGold");
    registry.Register<ItemPositionDiamond>("ItemPositionDiamond");
    registry.Register<ItemPositionPower>("ItemPositionPower");
    registry.Register<ItemPositionStone>("ItemPositionStone");
}

// No name is passed to these calls, unlike Register; the helper has only the panel type to work
// from. It returns a builder, which is how ItemTopBar adds its m_parents field while the others
// need none.
void RegisterTopBar(ComponentRegistry& registry) {
    RegisterPanelType<ItemTopBar>(registry).Field("m_parents", &ItemTopBar::m_parents);
    RegisterPanelType<ItemLv>(registry);
    RegisterPanelType<ItemPower>(registry);
    RegisterPanelType<ItemStone>(registry);
    RegisterPanelType<ItemGold>(registry);
    RegisterPanelType<ItemDiamond>(registry);
}

// The registered name comes from the icon class's own kClassName, so the class and its template
// name cannot drift apart here. Changing that constant also changes the name templates must use.
template <class Icon>
void RegisterFlyIcon(ComponentRegistry& registry) {
    registry.Register<Icon>(std::string(Icon::kClassName)).Field("m_goldIcon", Own<Icon>(&Icon::m_goldIcon));
}

// The four flying icons share one bound field and one helper; ItemTips has two fields of its own
// and is written out.
void RegisterEffects(ComponentRegistry& registry) {
    RegisterFlyIcon<ItemFlyGold>(registry);
    RegisterFlyIcon<ItemFlyDiamond>(registry);
    RegisterFlyIcon<ItemFlyPower>(registry);
    RegisterFlyIcon<ItemFlyStone>(registry);
    registry.Register<ItemTips>("ItemTips")
        .Field("m_Des", &ItemTips::m_Des)
        .Field("m_CanvasGroup", &ItemTips::m_CanvasGroup);
}

using NodeList = std::vector<engine::Ref<engine::GameObject>>;

// The rects of a template's node list; an entry that names no node with a rect is left out, with one log line
// naming the template's root, the component and the entry.
std::vector<engine::Ref<engine::RectTransform>> RectsOf(const NodeList& nodes, const engine::Component& owner,
                                                        std::string_view field) {
    // The result is packed, so its indices need not match those of the template's list. With nodes
    // A, null and C, it holds A's rect at 0 and C's at 1, and the log names entry 1. An empty list
    // gives an empty result.
    std::vector<engine::Ref<engine::RectTransform>> rects;
    for (size_t i = 0; i < nodes.size(); ++i) {
        engine::GameObject* node = nodes[i].Get();
        // The rect is looked up while the field is being set, so a node must already have its
        // RectTransform by then; one added later is not picked up.
        auto* rect = node != nullptr ? node->GetComponent<engine::RectTransform>() : nullptr;
        if (rect == nullptr) {
            // The message walks from the component to its object and root, so the owner must
            // already be attached to an object when its list is set.
            engine::Log::Error(owner.transform()->root()->gameObject()->name() + ": " +
                               owner.gameObject()->name() + "." + std::string(field) + " entry " +
                               std::to_string(i) + " names no node with a RectTransform; left out");
            // One bad entry costs only itself; the rest of the list is still processed, in order.
            continue;
        }
        rects.emplace_back(rect);
    }
    return rects;
}

// Enum members and node lists take Setters here because the template value has a different type
// from the member it fills; most other members are bound directly.
void RegisterSizing(ComponentRegistry& registry) {
    registry.Register<CanvasFullScreen>("CanvasFullScreen")
        .Field("m_rectTransform", &CanvasFullScreen::m_rectTransform);
    // The template holds this mode as a plain number that is cast to the enum. Renumbering or
    // reordering SizeDeltaFullType would therefore change the meaning of templates already
    // written; the same holds for ScrollViewSizeType below.
    registry.Register<SizeDeltaFull>("SizeDeltaFull")
        .Setter<int>("m_type", [](SizeDeltaFull& full,
                                  const int& type) { full.m_type = static_cast<SizeDeltaFullType>(type); })
        .Field("m_Offset", &SizeDeltaFull::m_Offset)
        .Field("m_rectTransform", &SizeDeltaFull::m_rectTransform);
    registry.Register<BGLimitFull>("BGLimitFull").Field("m_rectTransform", &BGLimitFull::m_rectTransform);
    registry.Register<MyLayer>("MyLayer");
    registry.Register<OGUISize>("OGUISize")
        .Field("m_rectTransform", &OGUISize::m_rectTransform)
        .Field("m_xy", &OGUISize::m_xy);
    registry.Register<ChangeLayerState>("ChangeLayerState").Field("m_follow", &ChangeLayerState::m_follow);
    registry.Register<ScrollViewSize>("ScrollViewSize")
        .Setter<int>("m_type", [](ScrollViewSize& view,
                                  const int& type) { view.m_type = static_cast<ScrollViewSizeType>(type); })
        .Setter<NodeList>("m_sizeList",
                          [](ScrollViewSize& view, const NodeList& nodes) {
                              // Templates list whole objects, while the component keeps their
                              // rects. The assignment replaces the previous list instead of adding
                              // to it, so setting the field twice leaves no duplicates.
                              view.m_sizeList = RectsOf(nodes, view, "m_sizeList");
                          })
        .Field("m_rectTransform", &ScrollViewSize::m_rectTransform);
    registry.Register<ScreenZero>("ScreenZero")
        .Field("Horizontal", &ScreenZero::Horizontal)
        .Field("Vertical", &ScreenZero::Vertical);
    registry.Register<ScrollViewHelper>("ScrollViewHelper").Field("smooting", &ScrollViewHelper::smooting);
    registry.Register<BackgroundFullScreen>("BackgroundFullScreen")
        .Field("m_image", &BackgroundFullScreen::m_image)
        .Field("m_rectTransform", &BackgroundFullScreen::m_rectTransform);
    // These three values go through the image's own methods instead of straight into members, so a
    // value from a template takes the same path as one set from code. Binding the members directly
    // would bypass whatever those methods do.
    registry.Register<TiledImage>("TiledImage")
        .Setter<std::string>("m_Texture",
                             [](TiledImage& image, const std::string& texture) { image.SetTexture(texture); })
        .Setter<engine::Color>("m_Color",
                               [](TiledImage& image, const engine::Color& color) { image.SetColor(color); })
        .Setter<bool>("m_RaycastTarget",
                      [](TiledImage& image, const bool& target) { image.SetRaycastTarget(target); });
    // Both enums arrive wrapped in EnumField, already decoded, so the setters only unwrap the
    // value; compare the plain integer casts used for SizeDeltaFull and ScrollViewSize.
    registry.Register<UIBackgroundAdjustor>("UIBackgroundAdjustor")
        .Field("needUniformScale", &UIBackgroundAdjustor::needUniformScale)
        .Setter<engine::EnumField<AdjustResourceType>>(
            "resourceType",
            [](UIBackgroundAdjustor& adjustor, const engine::EnumField<AdjustResourceType>& type) {
                adjustor.resourceType = type.value;
            })
        .Setter<engine::EnumField<AdjustMode>>(
            "adjustMode", [](UIBackgroundAdjustor& adjustor, const engine::EnumField<AdjustMode>& mode) {
                adjustor.adjustMode = mode.value;
            });
}

void RegisterLayout(ComponentRegistry& registry) {
    registry.Register<MyLayoutHorizontal>("MyLayoutHorizontal")
        .Setter<NodeList>("items",
                          [](MyLayoutHorizontal& layout, const NodeList& nodes) {
                              // Shares the conversion used for ScrollViewSize, so entries without
                              // a rect are dropped before the layout sees them and the remaining
                              // items close up.
                              layout.items = RectsOf(nodes, layout, "items");
                          })
        .Field("offset", &MyLayoutHorizontal::offset)
        .Field("sizeoffset", &MyLayoutHorizontal::sizeoffset);
    registry.Register<MyLayoutGroup>("MyLayoutGroup")
        .Field("constraintCount", &MyLayoutGroup::constraintCount)
        .Field("horizontalSpacing", &MyLayoutGroup::horizontalSpacing)
        .Field("verticalSpacing", &MyLayoutGroup::verticalSpacing)
        .Field("offset", &MyLayoutGroup::offset);
    registry.Register<HideScenodeManager>("HideScenodeManager")
        .Setter<std::string>("m_Event",
                             [](HideScenodeManager& manager, const std::string& name) {
                                 // The event is matched by comparing its text form with the
                                 // template's string, exactly and with case. A name that matches
                                 // none of the three leaves m_Event at its earlier value. A new
                                 // HideEvent value must be added to this list before templates can
                                 // select it.
                                 for (HideEvent event : {HideEvent::EntryLevel, HideEvent::EquipUpgrade,
                                                         HideEvent::EntryTalent})
                                     if (ToString(event) == name) manager.m_Event = event;
                             })
        .Field("m_List", &HideScenodeManager::m_List)
        .Field("m_ListInversion", &HideScenodeManager::m_ListInversion);
    registry.Register<MyDrag>("MyDrag").Field("canvas", &MyDrag::canvas);
    registry.Register<LayerEventManager>("LayerEventManager")
        .Setter<std::string>("m_Event",
                             [](LayerEventManager& manager, const std::string& name) {
                                 // Only this one event can be chosen from a template; any other
                                 // string leaves m_Event unchanged. The text returned by ToString
                                 // and the template's string must agree byte for byte, which for
                                 // these characters includes the encoding.
                                 if (ToString(LayerEvent::引导中) == name)
                                     manager.m_Event = LayerEvent::引导中;
                             })
        .Field("OrderLayer", &LayerEventManager::OrderLayer);
}

// Templates set the grouping and follow options before batching reads them: UIBatches uses its
// flags in the delayed lift, and UITextBatches reads GroupId when it is enabled. A GroupId set
// after that would not move a text already gathered.
void RegisterBatching(ComponentRegistry& registry) {
    registry.Register<UIBatches>("UIBatches")
        .Field("UpDeep", &UIBatches::UpDeep)
        .Field("isUpdatePos", &UIBatches::isUpdatePos)
        .Field("isUpdateRot", &UIBatches::isUpdateRot)
        .Field("isUpdateScale", &UIBatches::isUpdateScale);
    registry.Register<UITextBatches>("UITextBatches").Field("GroupId", &UITextBatches::GroupId);
}

// Registers the two events that the pointer components share, and returns the builder so a caller
// can chain the fields of its own type. OnButtonScale adds Scale this way, OnButtonScrollView adds
// scrollRect, and OnPointerUpDown ignores the result.
template <class Pointer>
engine::ComponentTypeBuilder<Pointer> RegisterPointer(ComponentRegistry& registry, const std::string& name) {
    auto type = registry.Register<Pointer>(name);
    // Own is needed because the events may be declared in a base class, while the builder expects
    // members of Pointer itself.
    type.Field("DownEvent", Own<Pointer>(&Pointer::DownEvent))
        .Field("UpEvent", Own<Pointer>(&Pointer::UpEvent));
    return type;
}

// A field added to one pointer component belongs on its own chain here; put in the shared helper,
// it would have to exist in all three types.
void RegisterBehaviours(ComponentRegistry& registry) {
    RegisterPointer<OnPointerUpDown>(registry, "OnPointerUpDown");
    RegisterPointer<OnButtonScale>(registry, "OnButtonScale").Field("Scale", &OnButtonScale::Scale);
    RegisterPointer<OnButtonScrollView>(registry, "OnButtonScrollView")
        .Field("scrollRect", &OnButtonScrollView::scrollRect);
    registry.Register<Rotate>("Rotate");
    registry.Register<InverseRotate>("InverseRotate").Field("m_target", &InverseRotate::m_target);
    registry.Register<LockPosition>("LockPosition").Field("m_target", &LockPosition::m_target);
    registry.Register<ImageDaojishi>("ImageDaojishi")
        .Field("m_image", &ImageDaojishi::m_image)
        .Field("m_duration", &ImageDaojishi::m_duration);
    registry.Register<OnClickShield>("OnClickShield");
    registry.Register<LogEventButtonClick>("LogEventButtonClick")
        .Field("_type", &LogEventButtonClick::_type)
        .Field("_position", &LogEventButtonClick::_position);
    registry.Register<ParentMoveUp>("ParentMoveUp").Field("layer", &ParentMoveUp::layer);
    // Handlers have a registry of their own, reached through a static call instead of the
    // parameter. The string is the full key, so renaming the class or the method does not change
    // it, and templates that use it keep working.
    engine::HandlerRegistry::Register<&ImageDaojishi::Stop, ImageDaojishi>("ImageDaojishi.Stop");
}

}  // namespace

// A new component family needs its helper called from here; defining the helper alone registers
// nothing. The calls without an argument belong to other modules and do not receive this
// reference.
void RegisterUiScreenComponents() {
    ComponentRegistry& registry = ComponentRegistry::Get();
    RegisterUiKitComponents();
    RegisterLayers(registry);
    RegisterLabels(registry);
    RegisterTopBar(registry);
    RegisterEffects(registry);
    RegisterLayout(registry);
    RegisterSizing(registry);
    RegisterBatching(registry);
    RegisterBehaviours(registry);
    RegisterHudPanels();
    RegisterResultPanels();
    RegisterPickPanelTypes();
    InstallDropItemViews();
}

}  // namespace zumzum
