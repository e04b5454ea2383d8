#pragma once
// Moves an object's local position by an offset.
#include <string_view>

#include "ui/tweens/AniShift.h"

namespace zumzum {

class AniOffect : public AniShift<AniOffect> {
  public:
    /// The name its log lines give.
    static constexpr std::string_view kName = "AniOffect";
    static void Create(engine::GameObject* go, engine::Vector3 offset, float dur, float delay,
                       Done callBack = {}, Curve curve = nullptr, bool isLoop = false) {
        Start(go, offset, dur, delay, std::move(callBack), curve, isLoop);
    }
    static void Create(engine::GameObject* go, float x, float y, float z, float dur, float delay,
                       Done callBack = {}, Curve curve = nullptr, bool isLoop = false) {
        Start(go, {x, y, z}, dur, delay, std::move(callBack), curve, isLoop);
    }
    /// The same as Create: despite its name it runs in scaled time like every member.
    static void CreateIgoreTime(engine::GameObject* go, float x, float y, float z, float dur, float delay,
                                Done callBack = {}, Curve curve = nullptr, bool isLoop = false) {
        Start(go, {x, y, z}, dur, delay, std::move(callBack), curve, isLoop);
    }
};

}  // namespace zumzum
