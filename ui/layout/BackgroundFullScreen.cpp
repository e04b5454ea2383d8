/*
 * OnAwake passes the screen's pixel size and the sprite's size to FittedSize and writes the result
 * to the rect. Without an image, a rect or a sprite size, the rect stays as it was.
 */
#include "ui/layout/BackgroundFullScreen.h"

#include <optional>

#include "engine/device/Screen.h"
#include "ui/layout/SpritePixelSize.h"

namespace zumzum {

engine::Vector2 BackgroundFullScreen::FittedSize(int screenWidth, int screenHeight,
                                                 engine::Vector2 spriteSize) {
    if (screenWidth <= 0 || screenHeight <= 0 || spriteSize.x <= 0 || spriteSize.y <= 0) return {};
    const float ratio = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
    if (ratio < kTallRatio) {
        // Integer division drops the fraction: a 1000 x 1500 screen gives 1136000 / 1500 = 757.
        const auto width = static_cast<float>(screenWidth * 1136 / screenHeight);
        return {width, spriteSize.y * width / spriteSize.x};
    }
    // A 1080 x 2340 screen gives a height of about 1386.7.
    const float height = 640.0f * static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
    return {spriteSize.x * height / spriteSize.y, height};
}

void BackgroundFullScreen::OnAwake() {
    device_width = engine::Screen::width();
    device_height = engine::Screen::height();
    engine::Image* image = m_image.Get();
    engine::RectTransform* rect = m_rectTransform.Get();
    if (image == nullptr || rect == nullptr) return;
    const std::optional<engine::Vector2> spriteSize = SpritePixelSize(image->sprite());
    if (!spriteSize) return;
    const engine::Vector2 size = FittedSize(device_width, device_height, *spriteSize);
    // A zero result means there was nothing to fit, and writing it would collapse the rect.
    if (size.x > 0 && size.y > 0) rect->SetSizeDelta(size);
}

}  // namespace zumzum
