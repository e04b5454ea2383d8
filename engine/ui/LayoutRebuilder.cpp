#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
template <class T>
T* FirstEnabled(const GameObject& go) {
    for (T* c : go.GetComponents<T>())
        if (c->enabled()) return c;
    return nullptr;
}

float PresentSize(const RectTransform& rect, int axis) {
    return axis == 0 ? rect.rect().width : rect.rect().height;
}

void Apply(RectTransform& rect) {
    const GameObject& go = *rect.gameObject();
    if (auto* fitter = FirstEnabled<ContentSizeFitter>(go)) fitter->Fit();
    if (auto* group = FirstEnabled<LayoutGroup>(go)) group->ArrangeChildren();
    for (int i = 0; i < rect.childCount(); ++i) {
        auto* child = RectTransform::Of(rect.GetChild(i));
        if (child && child->gameObject()->activeSelf()) Apply(*child);
    }
}
}  // namespace

void LayoutRebuilder::ForceRebuild(RectTransform& rect) {
    Apply(rect);
}

float LayoutRebuilder::PreferredSize(const RectTransform& rect, int axis) {
    const GameObject& go = *rect.gameObject();
    if (auto* element = FirstEnabled<LayoutElement>(go); element && element->PreferredOn(axis) >= 0)
        return element->PreferredOn(axis);
    if (auto* group = FirstEnabled<LayoutGroup>(go)) return group->PreferredSize(axis);
    return PresentSize(rect, axis);
}

float LayoutRebuilder::FittedSize(const RectTransform& rect, int axis) {
    auto* fitter = FirstEnabled<ContentSizeFitter>(*rect.gameObject());
    return fitter && fitter->Fits(axis) ? PreferredSize(rect, axis) : PresentSize(rect, axis);
}

void LayoutRebuilder::RebuildFromTopmost(const LayoutController& controller) {
    const GameObject& go = *controller.gameObject();
    for (Transform* t = go.transform()->parent(); t; t = t->parent())
        if (FirstEnabled<LayoutController>(*t->gameObject())) return;
    if (FirstEnabled<LayoutController>(go) != &controller) return;
    if (auto* rect = go.GetComponent<RectTransform>()) ForceRebuild(*rect);
}

}  // namespace engine
