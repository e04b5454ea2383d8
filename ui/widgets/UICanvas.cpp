/*
 * Keeps the last woken canvas and looks up its two content areas by name on demand, caching each
 * in a static reference.
 */
#include "ui/widgets/UICanvas.h"

#include "foundation/utils/CommonFunction.h"

namespace zumzum {

void UICanvas::OnAwake() {
    instance_ = this;
    // The areas of an earlier canvas are not this one's.
    top_ = nullptr;
    bottom_ = nullptr;
}

engine::Transform* UICanvas::transf() {
    UICanvas* canvas = instance_.Get();
    return canvas ? canvas->transform() : nullptr;
}

engine::Transform* UICanvas::FindCached(engine::Ref<engine::Transform>& cache, const char* name) {
    // A name that is not found leaves the cache null, so the next call searches again; a filled
    // cache skips the search.
    if (cache == nullptr && instance_ != nullptr)
        cache = CommonFunction::GetComponentsByName<engine::Transform>(instance_->transform(), name);
    return cache.Get();
}

engine::Transform* UICanvas::topCentent() {
    return FindCached(top_, "TopCentent");
}

engine::Transform* UICanvas::buttomCentent() {
    return FindCached(bottom_, "BottomCentent");
}

}  // namespace zumzum
