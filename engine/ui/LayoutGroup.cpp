#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
bool IgnoresLayout(const GameObject& go) {
    for (LayoutElement* element : go.GetComponents<LayoutElement>())
        if (element->enabled() && element->ignoreLayout()) return true;
    return false;
}
}  // namespace

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        auto* child = RectTransform::Of(t->GetChild(i));
        if (child && child->gameObject()->activeSelf() && !IgnoresLayout(*child->gameObject()))
            children.push_back(child);
    }
    return children;
}

float LayoutGroup::OwnSize(int axis) const {
    auto* rect = GetComponent<RectTransform>();
    if (rect == nullptr) return 0;
    return axis == 0 ? rect->rect().width : rect->rect().height;
}

float LayoutGroup::BlockStart(int axis, float blockLength) const {
    int anchor = static_cast<int>(childAlignment_);
    float fraction = (axis == 0 ? anchor % 3 : anchor / 3) / 2.0f;
    float room = OwnSize(axis) - padding_.Total(axis);
    return padding_.Start(axis) + (room - blockLength) * fraction;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    Vector2 anchorMin = child.anchorMin(), anchorMax = child.anchorMax();
    if (axis == 0)
        anchorMin.x = anchorMax.x = 0;
    else
        anchorMin.y = anchorMax.y = 1;
    child.SetAnchorMin(anchorMin);
    child.SetAnchorMax(anchorMax);
    child.SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
    Vector2 position = child.anchoredPosition();
    if (axis == 0)
        position.x = pos + size * child.pivot().x;
    else
        position.y = -pos - size * (1 - child.pivot().y);
    child.SetAnchoredPosition(position);
}

}  // namespace engine
