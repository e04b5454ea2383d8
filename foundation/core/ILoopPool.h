#pragma once
// Marks a component type as a pooled item.

namespace zumzum {

class ILoopPool {
  public:
    virtual ~ILoopPool() = default;
};

}  // namespace zumzum
