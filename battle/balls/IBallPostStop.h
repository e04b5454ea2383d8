#pragma once
// A ball component told after its ball stopped. No component implements it and nothing calls it yet.

namespace zumzum {

class IBallPostStop {
  public:
    virtual ~IBallPostStop() = default;
    virtual void OnPostStop(bool animated) = 0;
};

}  // namespace zumzum
