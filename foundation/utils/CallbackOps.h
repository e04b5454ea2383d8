#pragma once
// Small helpers around callbacks and values: removing from and invoking callbacks, clip lengths by name,
// the behaviour-tree comparison and plain reference tests.
#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AnimationClip.h"
#include "engine/core/Callback.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "foundation/timers/DelayDelegates.h"
#include "foundation/utils/CompareType.h"
#include "foundation/utils/UtilFlavor.h"

namespace zumzum {

// The work behind the facade members below; their comments give the contracts.
namespace callback_ops {
/// Calls the callback when it is set and its target lives.
void InvokeIfAlive(const engine::Callback<void()>& callback);
void ReSolveAnimationClipsLengthToDic(const std::vector<std::shared_ptr<const engine::AnimationClip>>& clips,
                                      engine::OrderedMap<std::string, float>& dic);
bool HehaviorTreeCompare(CompareType type, float current, float target);

/// Whether a handle or pointer has been given a target (freed or not); other values always have.
template <class O>
bool IsSetReference(const O& object) {
    if constexpr (std::is_pointer_v<O>)
        return object != nullptr;
    else if constexpr (requires { object.Id().IsNull(); })
        return !object.Id().IsNull();
    else
        return true;
}
}  // namespace callback_ops

template <UtilFlavor F>
class CallbackOps {
  public:
    /// Removes the last entry equal to fun from the multicast list action.
    template <class Signature>
    static void RemoveAction(const engine::Callback<Signature>& fun,
                             std::vector<engine::Callback<Signature>>& action) {
        auto last = std::find(action.rbegin(), action.rend(), fun);
        if (last != action.rend()) action.erase(std::next(last).base());
    }
    /// Invokes fun1 when isbool, else fun2; a chosen callback that is unset or whose target is gone is not
    /// called.
    static void InvokeAction(bool isbool, const engine::Callback<void()>& fun1,
                             const engine::Callback<void()>& fun2) requires(F == UtilFlavor::Commonfun) {
        callback_ops::InvokeIfAlive(isbool ? fun1 : fun2);
    }
    /// Invokes a timer-service callback when it is set and its target lives.
    static void InvokeVoidDelegate(const DelayVoidDelegate& func) { callback_ops::InvokeIfAlive(func); }
    /// dic = a new dictionary of clip name -> length in seconds, in clip order (a later clip of the same name
    /// overwrites the length; missing clips are passed over).
    static void ReSolveAnimationClipsLengthToDic(
        const std::vector<std::shared_ptr<const engine::AnimationClip>>& clips,
        engine::OrderedMap<std::string, float>& dic) {
        callback_ops::ReSolveAnimationClipsLengthToDic(clips, dic);
    }
    /// current compared with target as the type says; false for a value outside CompareType.
    static bool HehaviorTreeCompare(CompareType type, float current, float target) {
        return callback_ops::HehaviorTreeCompare(type, current, target);
    }
    /// True when no argument is an empty reference (a plain reference test: a freed object's handle still
    /// counts as given).
    template <class... O>
    static bool IsTargetNotNull(const O&... objects) {
        return (callback_ops::IsSetReference(objects) && ...);
    }
    /// True when obj holds a list of untyped values (std::vector<std::any>) of at least `length` elements;
    /// false for anything else, lists of other element types included.
    static bool IsObjectLength(const std::any& obj, int length) {
        const auto* list = std::any_cast<std::vector<std::any>>(&obj);
        return list != nullptr && static_cast<long long>(list->size()) >= length;
    }
};

}  // namespace zumzum
