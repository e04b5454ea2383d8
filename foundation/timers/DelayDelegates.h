#pragma once
// The four callback shapes of the timer service. Each is a method bound to an object (or a free function);
// the pair is the callback's identity and the key of every timer collection.
#include <any>

#include "engine/core/Callback.h"

namespace zumzum {

/// No argument.
using DelayVoidDelegate = engine::Callback<void()>;
/// The index of the call in an indexed loop.
using DelayIntDelegate = engine::Callback<void(int)>;
/// The value of a value tween or the increment of an increment tween.
using DelayFloatDelegate = engine::Callback<void(float)>;
/// The parameter given at registration; any copyable value, read back with std::any_cast.
using DelayObjectDelegate = engine::Callback<void(const std::any&)>;

}  // namespace zumzum
