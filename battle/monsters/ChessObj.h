#pragma once
// A piece whose rectangle spans all its cells.
#include "battle/monsters/BaseMonster.h"
#include "engine/ui/RectTransform.h"

namespace zumzum {

class ChessObj : public BaseMonster {
  public:
    /// Template references that no operation reads.
    engine::Ref<engine::RectTransform> redbag;
    engine::Ref<engine::Transform> bomb;

    /// Spans the footprint with its rectangle, at scale 1 so a multi-cell piece is enlarged once.
    void SetChessPosAndSize(float singleWidth, float singleHeight, float interval) override;

  protected:
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace zumzum
