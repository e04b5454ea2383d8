#pragma once
// The shared callback types of the framework; the component itself has no behaviour.
#include <any>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"

namespace zumzum {

class MyDelegate : public engine::Behaviour {
  public:
    using VoidDelegate = engine::Callback<void()>;
    using IntDelegate = engine::Callback<void(int i)>;
    /// The argument is any value; the receiver knows what it expects.
    using VoidDelegateObj = engine::Callback<void(std::any obj)>;
    using StringDelegate = engine::Callback<void(const std::string& s)>;
};

}  // namespace zumzum
