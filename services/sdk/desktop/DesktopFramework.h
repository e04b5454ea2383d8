#pragma once
// The desktop stand-in of the SDK's framework class: it takes any static method, and any method on its
// class handle, with the one text the generic caller passes (the call log keeps what was sent), and answers
// nothing. Field reads fail as an unknown field would.
#include <memory>

#include "engine/android/AndroidInstance.h"

namespace zumzum {

class DesktopFramework final : public engine::AndroidClassImpl, public engine::AndroidInstance {
  public:
    engine::AndroidValue CallStatic(const std::string& method, const engine::AndroidArgs& args) override;
    engine::AndroidValue Call(const std::string& method, const engine::AndroidArgs& args) override;
    std::string ToString() const override;
};

}  // namespace zumzum
