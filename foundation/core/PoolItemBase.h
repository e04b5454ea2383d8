#pragma once
// Base of pooled items: a MyVivent that takes its data through SetInit when handed out again.
#include <any>

#include "foundation/core/ILoopPool.h"
#include "foundation/core/MyVivent.h"

namespace zumzum {

class PoolItemBase : public MyVivent, public ILoopPool {
  public:
    /// Receives the item's data; the receiver knows what obj holds.
    virtual void SetInit(std::any /*obj*/) {}
};

}  // namespace zumzum
