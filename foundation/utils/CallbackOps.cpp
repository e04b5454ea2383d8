/*
 * Holds the non-template work behind the CallbackOps facade, so every flavour shares one body for
 * guarded calls, clip lengths and float comparisons.
 */
#include "foundation/utils/CallbackOps.h"

namespace zumzum::callback_ops {

void InvokeIfAlive(const engine::Callback<void()>& callback) {
    if (callback.IsAlive()) callback();
}

void ReSolveAnimationClipsLengthToDic(const std::vector<std::shared_ptr<const engine::AnimationClip>>& clips,
                                      engine::OrderedMap<std::string, float>& dic) {
    // Emptying first drops entries left from an earlier clip set, so an empty clips list leaves
    // dic empty.
    dic = {};
    for (const auto& clip : clips)
        if (clip != nullptr) dic.Set(clip->name(), clip->length());
}

bool HehaviorTreeCompare(CompareType type, float current, float target) {
    switch (type) {
        case CompareType::Greater:
            return current > target;
        case CompareType::Less:
            return current < target;
        case CompareType::Equal:
            // Exact comparison with no tolerance; when either side is NaN, only NotEqual returns
            // true.
            return current == target;
        case CompareType::GreaterEqual:
            return current >= target;
        case CompareType::LessEqual:
            return current <= target;
        case CompareType::NotEqual:
            return current != target;
    }
    return false;
}

}  // namespace zumzum::callback_ops
