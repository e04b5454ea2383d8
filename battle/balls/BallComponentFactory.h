#pragma once
// Turns a ball component row (a key and its float parameters) into the component.
#include <memory>
#include <string_view>
#include <vector>

#include "battle/balls/BallComponent.h"

namespace zumzum {

class BallComponentFactory {
  public:
    BallComponentFactory() = delete;

    /// The component of that key; none for an unknown key (silently) or for too few parameters (with an
    /// error line).
    static std::unique_ptr<BallComponent> CreateComponent(std::string_view typeName,
                                                          const std::vector<float>& paramList);
};

}  // namespace zumzum
