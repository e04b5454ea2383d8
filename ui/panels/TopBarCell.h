#pragma once
// A counter cell of the top bar, made from the template of its class name under a slot of the bar; its
// template carries the labels and markers.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "foundation/utils/Commonfun.h"
#include "ui/widgets/UiPanel.h"

namespace zumzum {

template <class Self>
class TopBarCell : public UiPanel<Self> {
  public:
    /// A new cell under `pranet`; null when the template is missing.
    static Self* Create(const engine::Ref<engine::Transform>& pranet) {
        return Commonfun::InstanceStamplet<Self>(Self::kClassName, pranet);
    }
    void SetInit() {}
};

}  // namespace zumzum
