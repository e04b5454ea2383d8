#pragma once
// Easing curves in data objects: a JSON list of keys
//   [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0}, ...]
#include <nlohmann/json.hpp>

#include "engine/core/AnimationCurve.h"

namespace zumzum {

class CurveJson {
  public:
    /// Reads a non-empty key list, every key with its four numbers; false (out unchanged) otherwise.
    static bool Read(const nlohmann::json& keys, engine::AnimationCurve& out);
};

}  // namespace zumzum
