/*
 * Works out the combined effect of the groups on an object and above it. One walk toward the root
 * visits the enabled groups, and each query folds its own value over it. Opacity multiplies all
 * the way up, while the two switches stop at the first group that says no.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
namespace {
// Calls visit on every counting group from go up to the root; stops when visit returns false.
template <class Visit>
void ForEachGroupUp(const GameObject& go, Visit visit) {
    for (Transform* t = go.transform(); t; t = t->parent())
        for (CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>())
            if (group->enabled() && !visit(*group)) return;
}
}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = Mathf::Clamp01(alpha);
}

float CanvasGroup::AlphaInParents(const GameObject& go) {
    float alpha = 1;
    ForEachGroupUp(go, [&](const CanvasGroup& g) {
        // Half opacity inside half opacity gives 0.25.
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::BlocksRaycastsInParents(const GameObject& go) {
    bool blocks = true;
    // Assigns and returns the flag at once, so the first false is kept and ends the walk.
    ForEachGroupUp(go, [&](const CanvasGroup& g) { return blocks = g.blocksRaycasts(); });
    return blocks;
}

bool CanvasGroup::InteractableInParents(const GameObject& go) {
    bool interactable = true;
    ForEachGroupUp(go, [&](const CanvasGroup& g) { return interactable = g.interactable(); });
    return interactable;
}

}  // namespace engine
