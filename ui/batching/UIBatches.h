#pragma once
// Lifts a UI element UpDeep levels above its parent, so it draws next to its like elements, one physics step
// after it is first enabled. An invisible placeholder stays in its old place and keeps driving it: its
// position, rotation and scale as the flags say, its active flag and its life.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "ui/batching/UIBatchesBackUp.h"

namespace zumzum {

class UIBatches : public engine::Behaviour {
  public:
    /// Levels to climb above the parent.
    int UpDeep = 1;
    engine::Ref<UIBatchesBackUp> m_BackUp;
    bool isUpdatePos = false;
    bool isUpdateRot = false;
    bool isUpdateScale = false;
    /// The lift has been scheduled.
    bool isEnable = false;

    /// The ancestor `deep` levels above the parent, or the top of the chain when it is shorter.
    engine::Transform* FindParent(int deep) const;

  protected:
    void OnEnable() override;

  private:
    void Lift();
};

}  // namespace zumzum
