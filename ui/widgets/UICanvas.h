#pragma once
// The game scene's UI canvas as a known instance, with its top and bottom content areas found by name on
// first use.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "foundation/core/MyVivent.h"

namespace zumzum {

class UICanvas : public MyVivent {
  public:
    /// The last created canvas's transform; null when there is none.
    static engine::Transform* transf();
    /// The canvas's descendants named "TopCentent" and "BottomCentent"; null when absent.
    static engine::Transform* topCentent();
    static engine::Transform* buttomCentent();

  protected:
    void OnAwake() override;

  private:
    static engine::Transform* FindCached(engine::Ref<engine::Transform>& cache, const char* name);

    static inline engine::Ref<UICanvas> instance_;
    static inline engine::Ref<engine::Transform> top_;
    static inline engine::Ref<engine::Transform> bottom_;
};

}  // namespace zumzum
