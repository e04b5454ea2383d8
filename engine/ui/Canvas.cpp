/*
 * Fits a root canvas to the screen by setting its size in canvas units and its scale in pixels per
 * unit. Both come from scaleFactor_, which an enabled scaler overwrites on Refresh whenever it
 * yields a factor above 0. For a nested canvas Refresh changes nothing.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::SetScaleFactor(float factor) {
    // Written as a negation so that NaN is refused too.
    if (!(factor > 0)) return;
    scaleFactor_ = factor;
    Refresh();
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        for (Canvas* above : t->gameObject()->GetComponents<Canvas>())
            if (above->enabled()) return false;
    return true;
}

void Canvas::Refresh() {
    auto* rect = GetComponent<RectTransform>();
    int width = Screen::width(), height = Screen::height();
    if (rect == nullptr || width <= 0 || height <= 0 || !isRootCanvas()) return;
    auto* scaler = GetComponent<CanvasScaler>();
    if (scaler && scaler->enabled()) {
        float factor = scaler->ScaleFactorFor(width, height);
        if (factor > 0) scaleFactor_ = factor;
    }
    float w = static_cast<float>(width), h = static_cast<float>(height);
    rect->SetAnchorMin(Vector2::zero());
    rect->SetAnchorMax(Vector2::zero());
    rect->SetPivot({0.5f, 0.5f});
    // Size times scale gives the screen again: 1080 pixels at factor 2 are 540 units, shown at
    // scale 2.
    rect->SetSizeDelta({w / scaleFactor_, h / scaleFactor_});
    rect->SetLocalEulerAngles(Vector3::zero());
    rect->SetLocalScale({scaleFactor_, scaleFactor_, 1});
    rect->SetPosition({w / 2, h / 2, 0});
}

}  // namespace engine
