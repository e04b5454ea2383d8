/*
 * Ties the battle's fixed layer numbers to names at start-up, then answers layer queries by name
 * through a small cache. NameLayers should run before the queries, which resolve through the names
 * it sets.
 */
#include "battle/balls/BattleLayers.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"

namespace zumzum {
namespace {
struct NamedLayer {
    int number;
    std::string_view name;
};
// Each slot indexes both kLayers and the cache in Resolve, so the order here must match the
// table's rows.
enum Slot { kEnvSlot, kChessSlot, kBallSlot, kRecycleSlot, kPropSlot, kSlotCount };
constexpr std::array<NamedLayer, kSlotCount> kLayers{{
    {BattleLayers::kEnvironment, "Env"},
    {BattleLayers::kMonster, "Chess"},
    {BattleLayers::kBall, "Ball"},
    {BattleLayers::kRecycle, "Recycle"},
    {BattleLayers::kProp, "ChessProp"},
}};

/// The layer of that name, looked up until it exists and then kept.
int Resolve(Slot slot) {
    // Every entry needs its own -1: an omitted one would start at 0 and pass for a layer already
    // found.
    static std::array<int, kSlotCount> cache{-1, -1, -1, -1, -1};
    if (cache[slot] < 0) cache[slot] = engine::LayerMask::NameToLayer(kLayers[slot].name);
    return cache[slot];
}
}  // namespace

void BattleLayers::NameLayers() {
    for (const NamedLayer& layer : kLayers) {
        const std::string& current = engine::LayerMask::LayerToName(layer.number);
        // Makes a repeated call harmless, as names already in place are passed over.
        if (current == layer.name) continue;
        if (current.empty())
            engine::LayerMask::SetLayerName(layer.number, std::string(layer.name));
        else
            engine::Log::Error("layer " + std::to_string(layer.number) + " is already named " + current);
    }
}

int BattleLayers::MonsterLayer() {
    return Resolve(kChessSlot);
}

int BattleLayers::EnvironmentLayer() {
    return Resolve(kEnvSlot);
}

int BattleLayers::BallLayer() {
    return Resolve(kBallSlot);
}

int BattleLayers::RecycleLayer() {
    return Resolve(kRecycleSlot);
}

int BattleLayers::PropLayer() {
    return Resolve(kPropSlot);
}

// Balls and prop pieces are not in the mask, so the prediction passes through them.
uint32_t BattleLayers::PredictionMask() {
    return engine::LayerMask::Bit(EnvironmentLayer()) | engine::LayerMask::Bit(MonsterLayer()) |
           engine::LayerMask::Bit(RecycleLayer());
}

}  // namespace zumzum
