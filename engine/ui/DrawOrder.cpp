/*
 * Builds the back-to-front list of graphics in two steps. Collect gathers the active canvases that
 * sort on their own and orders them, then CollectGroup walks down from each and appends its
 * graphics. The walk turns back at a canvas heading another group, which keeps that group's
 * graphics from being listed twice.
 */
#include "engine/ui/DrawOrder.h"

#include <algorithm>

#include "engine/core/FindObjects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {
bool StartsOwnGroup(const GameObject& go) {
    Canvas* canvas = go.GetComponent<Canvas>();
    return canvas && canvas->enabled() && canvas->SortsOnItsOwn();
}

// Depth-first in sibling order; a canvas below that sorts on its own is left to its own group.
void CollectGroup(GameObject* go, bool groupRoot, std::vector<Graphic*>& out) {
    // groupRoot lets the starting canvas past the check that would otherwise end the walk at once.
    // An inactive object ends its whole branch.
    if (!go->activeInHierarchy() || (!groupRoot && StartsOwnGroup(*go))) return;
    if (Graphic* graphic = go->GetComponent<Graphic>(); graphic && graphic->enabled()) out.push_back(graphic);
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i)
        CollectGroup(t->GetChild(i)->gameObject(), false, out);
}
}  // namespace

std::vector<Graphic*> DrawOrder::Collect() {
    std::vector<Canvas*> groups;
    for (Canvas* canvas : FindObjectsOfType<Canvas>())
        if (canvas->isActiveAndEnabled() && canvas->SortsOnItsOwn()) groups.push_back(canvas);
    // Stable, so canvases of equal order stay as found.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    std::vector<Graphic*> out;
    for (Canvas* canvas : groups)
        CollectGroup(canvas->gameObject(), true, out);
    return out;
}

}  // namespace engine
