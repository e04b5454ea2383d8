#include "ui/widgets/CanvasWidth.h"

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace zumzum {

void CanvasWidth::ResetMetrics() {
    width = 1080;
    height = 1920;
    safeHeight = 1880;
    scaleWidth = 1;
    scaleHeight = 1;
}

void CanvasWidth::Awake() {
    const int screenWidth = engine::Screen::width();
    const int screenHeight = engine::Screen::height();
    // A screen without size (a headless start before the size is known) leaves the metrics as they are.
    if (screenWidth <= 0 || screenHeight <= 0) return;
    if (auto* scaler = GetComponent<engine::CanvasScaler>()) {
        // Screens less than twice as tall as wide keep a design height of 1920 and widen the design width.
        if (screenHeight / screenWidth <= 1) {
            const int designWidth = screenWidth * 1920 / screenHeight;
            scaler->SetReferenceResolution({static_cast<float>(designWidth), 1000});
            width = static_cast<float>(designWidth);
        } else {
            width = 1080;
        }
    }
    height = width * static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
    safeHeight = engine::Screen::safeArea().yMax() / static_cast<float>(screenHeight) * height;
    scaleWidth = width / 1080;
    scaleHeight = height / 2340;
}

}  // namespace zumzum
