#pragma once
// Skeleton data for the scene effects: every effect animation the controller plays, with lengths that are
// whole quarters of a second so fixed frames land on them exactly.
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"

namespace zumzum::test {

inline std::shared_ptr<const engine::SkeletonData> EffectSkeleton() {
    auto fields = nlohmann::json::parse(R"({
        "sprite": "effect",
        "skins": {"red": "effect_red"},
        "bones": [{"name": "hand", "x": 0.5, "y": -0.25}],
        "animations": [
            {"name": "combo", "length": 0.5}, {"name": "bomb", "length": 1},
            {"name": "4_3", "length": 0.75}, {"name": "1_1", "length": 0.5}, {"name": "1_2", "length": 0.25},
            {"name": "2_1", "length": 0.5}, {"name": "2_2", "length": 1}, {"name": "4_2", "length": 0.5},
            {"name": "dianji", "length": 0.5}, {"name": "guangquan", "length": 0.25},
            {"name": "daiji", "length": 1},
            {"name": "attack", "length": 0.75, "events": [{"time": 0.5, "functionName": "hit"}]}
        ]})");
    return std::dynamic_pointer_cast<const engine::SkeletonData>(engine::SkeletonData::FromFields(fields));
}

/// An object with a skeletal-animation graphic of the effect skeleton, under parent.
inline engine::SkeletonAnimation* AddEffectGraphic(const char* name, engine::Transform* parent = nullptr,
                                                   bool active = true) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetActive(false);
    auto* graphic = go->AddComponent<engine::SkeletonAnimation>();
    graphic->skeletonDataAsset = EffectSkeleton();
    go->SetActive(active);
    return graphic;
}

}  // namespace zumzum::test
