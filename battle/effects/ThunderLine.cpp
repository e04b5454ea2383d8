#include "battle/effects/ThunderLine.h"

namespace zumzum {

void ThunderLine::SetPositions(const std::vector<engine::Vector2>& chainList) {
    points.clear();
    for (engine::Vector2 point : chainList)
        points.push_back({point.x, point.y, 0});
}

}  // namespace zumzum
