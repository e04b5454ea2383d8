#include "battle/effects/ThunderLine.h"

#include "engine/assets/ComponentRegistry.h"

namespace zumzum {

void ThunderLine::SetPositions(const std::vector<engine::Vector2>& chainList) {
    points.clear();
    for (engine::Vector2 point : chainList)
        points.push_back({point.x, point.y, 0});
}

void RegisterEffectTypes() { engine::ComponentRegistry::Get().Register<ThunderLine>("ThunderLine"); }

}  // namespace zumzum
