// A piece's own moves: the down-move animation, the jump along an arc and the portal slide.
#include <cmath>
#include <vector>

#include "battle/board/GameData.h"
#include "battle/monsters/BaseMonster.h"
#include "data/settings/GameSceneConfig.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

namespace zumzum {

using engine::Vector2Int;
using engine::Vector3;

namespace {

// The points lie at t = 0.1, 0.2 and so on up to 1.0.
constexpr int kJumpPathPoints = 10;
constexpr float kPortalSeconds = 0.5f;

}  // namespace

// Returns the seconds to wait in either case, whether or not the piece plays its move animation.
float BaseMonster::NormalMoveAction() {
    return isCanNormalMove() ? PlayMoveAnim() : GameData::ConfigValue(&GameSceneConfig::DownMoveTime);
}

Vector3 BaseMonster::CellCentre(Vector2Int cell) {
    // Each axis offset by its own extent, as SetChessPosAndSize places the piece.
    const Vector2Int size = GetSizeType();
    // A piece two cells wide at column 3 is centred at (0.5 + 3) = 3.5 pitches, halfway between
    // columns 3 and 4; a piece one cell wide stands at 3.
    return {((static_cast<float>(size.x) - 1) * 0.5f + static_cast<float>(cell.x)) *
                (GameData::monsterWidth + GameData::monsterInterval),
            ((static_cast<float>(size.y) - 1) * 0.5f + static_cast<float>(cell.y)) *
                (GameData::monsterHeight + GameData::monsterInterval),
            0};
}

void BaseMonster::JumpMoveAction(Vector2Int endIdx) {
    if (!isCanJumpMove()) return;
    const float arc = static_cast<float>(engine::Random::Range(2, 4));
    const Vector3 start = transform()->localPosition();
    const Vector3 end = CellCentre(endIdx);
    // The control point of a quadratic curve, midway between the ends. The curve reaches only half
    // its height: with arc 2 and level ends the control is 4 piece heights up and the top of the
    // jump 2.
    const Vector3 control{std::min(start.x, end.x) + std::abs(end.x - start.x) * 0.5f,
                          start.y + 2 * arc * GameData::monsterHeight, 0};
    std::vector<Vector3> path;
    // Starts at 1 because the piece already stands at t = 0; the last point, t = 1, is exactly the
    // end cell.
    for (int k = 1; k <= kJumpPathPoints; ++k) {
        const float t = static_cast<float>(k) / kJumpPathPoints;
        const float u = 1 - t;
        path.push_back(start * (u * u) + control * (2 * t * u) + end * (t * t));
    }
    SetMonsterTopSiblingIndex();
    // The cell changes at once, so code that reads x and y sees the target while the piece is
    // still in the air.
    x = endIdx.x;
    y = endIdx.y;
    engine::Tween::LocalPath(transform(), std::move(path),
                             GameData::ConfigValue(&GameSceneConfig::JumpMoveTime), 10);
}

void BaseMonster::PortalMoveAction(Vector2Int endIdx) {
    if (!isCanPortalMove()) return;
    // As with the jump, the cell is the new one before the slide ends.
    x = endIdx.x;
    y = endIdx.y;
    engine::Tween::LocalMove(transform(), CellCentre(endIdx), kPortalSeconds);
}

}  // namespace zumzum
