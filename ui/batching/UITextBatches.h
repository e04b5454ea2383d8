#pragma once
// Gathers the texts of one group under one shared container, so they draw one after another. The first
// text of a group to be enabled founds the container where it stood; every later one leaves a placeholder
// in its place and moves into the container. Containers are held by weak handles: one destroyed with its
// branch is replaced by the next text of its group.
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "ui/batching/UITextBatchesBackUp.h"

namespace zumzum {

class UITextBatches : public engine::Behaviour {
  public:
    int GroupId = 3000;
    /// The text's parent and sibling index when it was first enabled.
    engine::Ref<engine::Transform> m_parent;
    int m_siblingIndex = 0;
    engine::Ref<UITextBatchesBackUp> m_BackUp;

    /// Each group's container, for the whole run.
    static inline std::map<int, engine::Ref<engine::Transform>> m_first;

  protected:
    void OnEnable() override;

  private:
    void JoinGroup(engine::Transform& container);
    void FoundGroup();
};

}  // namespace zumzum
