#include "battle/aim/AimMath.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace zumzum {

using engine::Vector2;
using engine::Vector3;

Vector2 AimMath::TouchCanvasPoint(Vector2 screenPos, Vector2 screenSize, float canvasWidth) {
    const float ratio = canvasWidth / screenSize.x;
    return {(screenPos.x - screenSize.x / 2) * ratio, (screenPos.y - screenSize.y / 2) * ratio};
}

bool AimMath::IsInCancelArea(const engine::Transform& canvasRoot, Vector2 canvasPoint,
                             const engine::RectTransform& cancelArea) {
    const Vector3 world = canvasRoot.TransformPoint(Vector3(canvasPoint));
    const Vector3 local = cancelArea.InverseTransformPoint(world);
    return cancelArea.rect().Contains({local.x, local.y});
}

Vector2 AimMath::AimDirection(Vector2 from, Vector2 to, float moveLimitY) {
    Vector2 direction = (to - from).Normalized();
    if (direction.y <= moveLimitY) direction.y = moveLimitY;
    return direction;
}

AimTouch AimMath::ReadTouch(Vector2 screenPos, Vector2 screenSize, const engine::Transform& launchPoint,
                            const engine::RectTransform& cancelArea, float moveLimitY) {
    const engine::Transform* root = launchPoint.root();
    const auto* rootRect = dynamic_cast<const engine::RectTransform*>(root);
    const float canvasWidth = rootRect != nullptr ? rootRect->rect().width : 0;
    AimTouch touch;
    touch.canvasPoint = TouchCanvasPoint(screenPos, screenSize, canvasWidth);
    touch.inCancelArea = IsInCancelArea(*root, touch.canvasPoint, cancelArea);
    const Vector3 launch = launchPoint.localPosition();
    touch.direction = AimDirection({launch.x, launch.y}, touch.canvasPoint, moveLimitY);
    return touch;
}

float AimMath::ClampLaunchX(float x, float boardWidth, float ballRadius) {
    const float lowest = -boardWidth / 2 + ballRadius;
    const float highest = boardWidth / 2 - ballRadius;
    if (x < lowest) return lowest;
    if (x > highest) return highest;
    return x;
}

float AimMath::NextLaunchX(const engine::Transform& launcherParent, Vector3 ballWorldPos, float boardWidth,
                           float ballRadius) {
    return ClampLaunchX(launcherParent.InverseTransformPoint(ballWorldPos).x, boardWidth, ballRadius);
}

}  // namespace zumzum
