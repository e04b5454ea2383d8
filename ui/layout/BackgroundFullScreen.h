#pragma once
// Sizes a background picture to the screen's shape at creation, keeping the sprite's aspect: screens
// shorter than 1136:640 get the width of a 1136-high design, taller ones the height of a 640-wide design.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/MyVivent.h"

namespace zumzum {

class BackgroundFullScreen : public MyVivent {
  public:
    /// Height over width from which a screen counts as tall.
    static constexpr float kTallRatio = 1.7734375f;

    int device_width = 0;
    int device_height = 0;
    engine::Ref<engine::Image> m_image;
    engine::Ref<engine::RectTransform> m_rectTransform;

    /// The size for a screen of that many pixels and a sprite of that size; zero for an empty screen or
    /// sprite.
    static engine::Vector2 FittedSize(int screenWidth, int screenHeight, engine::Vector2 spriteSize);

  protected:
    void OnAwake() override;
};

}  // namespace zumzum
