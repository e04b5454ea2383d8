#pragma once
// Moves a transform's world position to where another transform is at the start; the end is not
// followed afterwards.
#include <string_view>

#include "engine/core/GameObject.h"
#include "ui/tweens/AniVector.h"

namespace zumzum {

class AniTr2Tr : public AniVector<AniTr2Tr> {
  public:
    /// The name its log lines give.
    static constexpr std::string_view kName = "AniTr2Tr";
    static void Create(engine::Transform* start, engine::Transform* end, float dur, float delay,
                       Done callBack = {}, Curve curve = nullptr, bool isLoop = false) {
        const engine::Vector3 from = start != nullptr ? start->position() : engine::Vector3{};
        Start(start, from, end != nullptr ? end->position() : from, dur, delay, std::move(callBack), curve,
              isLoop);
    }
    static void Apply(engine::Transform& transform, engine::Vector3 value) { transform.SetPosition(value); }
};
}  // namespace zumzum
