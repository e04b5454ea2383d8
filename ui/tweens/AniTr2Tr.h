#pragma once
// Moves a transform's world position to where another transform is at the start; the end is not
// followed afterwards.
#include "engine/core/GameObject.h"
#include "ui/tweens/AniVector.h"

namespace zumzum {

class AniTr2Tr : public AniVector<AniTr2Tr> {
  public:
    static void Create(engine::Transform* start, engine::Transform* end, float dur, float delay,
                       Done callBack = {}, Curve curve = nullptr, bool isLoop = false) {
        if (start == nullptr) return;
        Start(start, start->position(), end != nullptr ? end->position() : start->position(), dur, delay,
              std::move(callBack), curve, isLoop);
    }
    static void Apply(engine::Transform& transform, engine::Vector3 value) { transform.SetPosition(value); }
};
}  // namespace zumzum
