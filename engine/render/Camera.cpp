/*
 * Converts between world units and screen pixels for a camera that is only moved, never turned.
 * Both conversions rest on pixelsPerUnit, which follows from the screen height and the effective
 * half height, so a resize takes effect at the next call.
 */
#include "engine/render/Camera.h"

#include "engine/core/FindObjects.h"
#include "engine/device/Screen.h"

namespace engine {

Camera* Camera::main() {
    for (Camera* camera : FindObjectsOfType<Camera>())
        if (camera->enabled() && camera->gameObject()->CompareTag(kMainCameraTag)) return camera;
    return nullptr;
}

float Camera::orthographicSize() const {
    // A fit width of 20 on a screen twice as wide as high gives 20 / 2 / 2 = 5.
    return fitWidth_ > 0 ? fitWidth_ / aspect() / 2 : orthographicSize_;
}

void Camera::SetOrthographicSize(float size) {
    if (size > 0) orthographicSize_ = size;
}

void Camera::SetFitWidth(float width) {
    if (width >= 0) fitWidth_ = width;
}

float Camera::aspect() {
    if (Screen::width() <= 0 || Screen::height() <= 0) return 1;
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

float Camera::pixelsPerUnit() const {
    // 1080 pixels at size 5 show 10 units, so 108 each.
    return static_cast<float>(Screen::height()) / (2 * orthographicSize());
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 offset = world - transform()->position();
    float scale = pixelsPerUnit();
    return {static_cast<float>(Screen::width()) / 2 + offset.x * scale,
            static_cast<float>(Screen::height()) / 2 + offset.y * scale, offset.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    float scale = pixelsPerUnit();
    // A screen of height 0 gives scale 0; returning the camera's centre avoids dividing by it.
    if (!(scale > 0)) return transform()->position() + Vector3{0, 0, screen.z};
    Vector3 offset{(screen.x - static_cast<float>(Screen::width()) / 2) / scale,
                   (screen.y - static_cast<float>(Screen::height()) / 2) / scale, screen.z};
    return transform()->position() + offset;
}

}  // namespace engine
