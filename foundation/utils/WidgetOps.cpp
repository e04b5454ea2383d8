/*
 * Writes text, sprites, the grey look, sizes, colours and positions into widgets reached through
 * Ref handles. Setters that call Get() first return quietly when the widget is absent, while
 * SetMaskableGraphicAlpha and SetRectTransformScale go straight through the handle and need it
 * present. Sprite and material ids are looked up through LoadManager before the widget changes.
 */
#include "foundation/utils/WidgetOps.h"

#include "engine/core/GameObject.h"
#include "foundation/resources/LoadManager.h"

namespace zumzum::widget_ops {

void SetLabel(const engine::Ref<engine::Text>& label, const TextValue& value) {
    if (engine::Text* present = label.Get()) present->SetText(StandardText(value));
}

void SetSprite(const engine::Ref<engine::Image>& image, std::string_view id, bool isPerfect) {
    engine::Image* present = image.Get();
    if (present == nullptr) return;
    std::shared_ptr<const engine::Sprite> sprite = LoadManager::LoadSprite(id);
    // The id is stored only when the loader found a sprite, so an unknown id clears the previous
    // picture.
    present->SetSprite(sprite ? std::string(id) : std::string());
    engine::RectTransform* rect = present->rectTransform();
    if (!isPerfect || !sprite || !sprite->rect || rect == nullptr) return;
    // The anchors are brought together first so that the size delta below stands for the full
    // size, not an addition to a stretched span.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta({sprite->rect->width, sprite->rect->height});
}

void SetMaterial(const engine::Ref<engine::Image>& image, std::optional<std::string_view> id) {
    engine::Image* present = image.Get();
    if (present == nullptr) return;
    std::shared_ptr<const engine::Material> material = id ? LoadManager::LoadMaterial(*id) : nullptr;
    // A missing id, an unknown material and one without the flag all switch grey off, which also
    // undoes an earlier grey look.
    present->SetGrey(material != nullptr && material->HasFlag(widget_texts::kGreyLook));
}

void SetBar(const engine::Ref<engine::RectTransform>& rect, float value) {
    if (engine::RectTransform* present = rect.Get()) present->SetSizeDelta({value, present->rect().height});
}

void SetMaskableGraphicAlpha(const engine::Ref<engine::Graphic>& graphic, float alpha) {
    // The colour is read, changed and written back whole, so red, green and blue keep their
    // values.
    engine::Color color = graphic->color();
    color.a = alpha;
    graphic->SetColor(color);
}

void SetRectTransformScale(const engine::Ref<engine::RectTransform>& rect, engine::Vector2 targetSize) {
    engine::Rect size = rect->rect();
    // A target of 50 x 20 on a 100 x 40 rectangle gives the scale (0.5, 0.5, 0).
    rect->SetLocalScale({targetSize.x / size.width, targetSize.y / size.height, 0});
}

void SetChildsTextColor(const engine::Ref<engine::Transform>& parent, engine::Color color) {
    if (engine::Transform* present = parent.Get())
        for (engine::Text* text : present->gameObject()->GetComponentsInChildren<engine::Text>())
            text->SetColor(color);
}

void SetPosition(const engine::Ref<engine::Transform>& t1, const engine::Ref<engine::Transform>& t2) {
    engine::Transform* moved = t1.Get();
    const engine::Transform* target = t2.Get();
    if (moved == nullptr || target == nullptr) return;
    engine::Vector3 at = target->position();
    moved->SetPosition({at.x, 0, at.z});
}

}  // namespace zumzum::widget_ops
