#pragma once
// A small skeleton: "idle" (1 s, two frames), "attack" (0.75 s, a hit event at 0.5 s and a start event),
// "die" (0.5 s, no frames), a skin and two bones.
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonData.h"

namespace zumzum::test {

inline std::shared_ptr<const engine::SkeletonData> SampleSkeleton() {
    auto fields = nlohmann::json::parse(R"({
        "sprite": "piece",
        "skins": {"gold": "piece_gold"},
        "bones": [{"name": "head", "x": 0, "y": 0.5}, {"name": "root"}],
        "animations": [
            {"name": "idle", "length": 1,
             "frames": [{"offset": [0, 0.1]}, {"offset": [0, -0.1], "scale": 1.1, "tint": [1, 0.8, 0.8, 1]}]},
            {"name": "attack", "length": 0.75,
             "events": [{"time": 0, "functionName": "swing"}, {"time": 0.5, "functionName": "hit"}],
             "frames": [{"sprite": "piece_attack", "scale": 1.2}]},
            {"name": "die", "length": 0.5}
        ]})");
    return std::dynamic_pointer_cast<const engine::SkeletonData>(engine::SkeletonData::FromFields(fields));
}

}  // namespace zumzum::test
