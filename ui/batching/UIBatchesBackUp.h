#pragma once
// The placeholder a lifted element leaves in its old place: every frame it drives the element's world
// position, world rotation and scale (the steps chosen when it was made); its enabling, disabling and
// destruction are passed on to the element's object.
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace zumzum {

class UIBatchesBackUp : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> original;
    int m_UpDeep = 1;
    /// The drive steps, in the order position, rotation, scale.
    std::vector<engine::Callback<void()>> fun;
    /// The element's local scale when the placeholder was made.
    engine::Vector3 scale{1, 1, 1};

    /// Binds the placeholder to `element`; the placeholder itself shrinks to nothing.
    void SetInit(engine::Transform* element, int UpDeep, bool isUpdatePos, bool isUpdateRot,
                 bool isUpdateScale);
    void UpdatePos();
    void UpdateRot();
    /// The recorded scale times the local scales of the placeholder's first UpDeep - 1 ancestors.
    void UpdateScale();

  protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace zumzum
