#include "battle/balls/BattleLayers.h"

#include <string>
#include <string_view>

#include "battle/board/ColliderLayers.h"
#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"

namespace zumzum {
namespace {
constexpr std::string_view kEnvironmentName = "Env";
constexpr std::string_view kMonsterName = "Chess";
constexpr std::string_view kBallName = "Ball";
constexpr std::string_view kRecycleName = "Recycle";
constexpr std::string_view kPropName = "ChessProp";

/// The layer of that name, looked up until it exists and then kept.
int Resolve(int& cache, std::string_view name) {
    if (cache < 0) cache = engine::LayerMask::NameToLayer(name);
    return cache;
}

void Name(int layer, std::string_view name) {
    const std::string& current = engine::LayerMask::LayerToName(layer);
    if (current == name) return;
    if (!current.empty()) {
        engine::Log::Error("layer " + std::to_string(layer) + " is already named " + current);
        return;
    }
    engine::LayerMask::SetLayerName(layer, std::string(name));
}
}  // namespace

void BattleLayers::NameLayers() {
    Name(kEnvironment, kEnvironmentName);
    Name(kMonster, kMonsterName);
    Name(kBall, kBallName);
    Name(kRecycle, kRecycleName);
    Name(kProp, kPropName);
    ColliderLayers::BallLayer = BallLayer();
}

int BattleLayers::MonsterLayer() {
    static int layer = -1;
    return Resolve(layer, kMonsterName);
}

int BattleLayers::EnvironmentLayer() {
    static int layer = -1;
    return Resolve(layer, kEnvironmentName);
}

int BattleLayers::BallLayer() {
    static int layer = -1;
    return Resolve(layer, kBallName);
}

int BattleLayers::RecycleLayer() {
    static int layer = -1;
    return Resolve(layer, kRecycleName);
}

int BattleLayers::PropLayer() {
    static int layer = -1;
    return Resolve(layer, kPropName);
}

uint32_t BattleLayers::PredictionMask() {
    return engine::LayerMask::Bit(EnvironmentLayer()) | engine::LayerMask::Bit(MonsterLayer()) |
           engine::LayerMask::Bit(RecycleLayer());
}

}  // namespace zumzum
