#pragma once
// What the launch calls that other parts of the game provide: the SDK start and the first screen. Each is
// one function, set at start-up by its owner; the defaults are what the launch runs without them.
#include <functional>

namespace zumzum {

class LaunchSeams {
  public:
    /// Starts the SDK bridges in their order with the start-up user properties; empty: no bridges to start.
    static inline std::function<void()> StartSdk;
    /// Builds the first screen; empty: FirstScreen::Open.
    static inline std::function<void()> OpenFirstScreen;
};

}  // namespace zumzum
