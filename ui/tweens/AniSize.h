/*
 * Create starts a 0 to 1 value tween through AniValue and then stores both sizes, which Apply
 * blends by each value into the rect's size delta.
 */
#pragma once
// Resizes an object's UI rect between two sizes.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/tweens/AniValue.h"

namespace zumzum {

class AniSize : public AniValue<AniSize, engine::RectTransform> {
  public:
    /// The name its log lines give.
    static constexpr std::string_view kName = "AniSize";
    engine::Vector2 m_start;
    engine::Vector2 m_end;
    engine::Ref<engine::RectTransform> m_rectTransform;

    static void Create(engine::GameObject* go, float startX, float startY, float endX, float endY, float dur,
                       float delay, Done callBack = {}, Curve curve = nullptr, bool isLoop = false) {
        AniSize* tween = Start(go != nullptr ? go->GetComponent<engine::RectTransform>() : nullptr, 0, 1, dur,
                               delay, std::move(callBack), curve, isLoop);
        if (tween == nullptr) return;
        tween->m_start = {startX, startY};
        tween->m_end = {endX, endY};
    }
    void Apply(engine::RectTransform& on, float value) {
        // Not clamped: from width 100 to 300, a value of 0.25 gives 150 and an overshooting 1.1
        // gives 320.
        on.SetSizeDelta(m_start + (m_end - m_start) * value);
    }
    // Hides AniValue's empty Capture; Start calls it through the derived type before playing
    // begins.
    void Capture(engine::RectTransform& on) { m_rectTransform = &on; }
};

}  // namespace zumzum
