/*
 * Runs a plain 0 to 1 value tween and turns its progress into a colour. Both Create overloads go
 * through Blend, which starts the tween and stores the two end colours, then they record the
 * graphic in the ref of its own type. Later target returns that graphic and Apply writes the mixed
 * colour to it.
 */
#pragma once
// Blends an image's or a text's colour from colour1 to colour2 on all four channels.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/tweens/AniValue.h"

namespace zumzum {

class AniColor : public AniValue<AniColor, engine::Graphic> {
  public:
    /// The name its log lines give.
    static constexpr std::string_view kName = "AniColor";
    // Each Create fills just one of these two refs, according to its argument's type; the other
    // stays empty.
    engine::Ref<engine::Image> m_Image;
    engine::Ref<engine::Text> m_Text;
    engine::Color m_color1;
    engine::Color m_color2;

    static void Create(engine::Image* image, engine::Color color1, engine::Color color2, float dur,
                       float delay, Done callBack = {}, Curve curve = nullptr, bool isLoop = false) {
        if (AniColor* tween = Blend(image, color1, color2, dur, delay, std::move(callBack), curve, isLoop))
            tween->m_Image = image;
    }
    static void Create(engine::Text* text, engine::Color color1, engine::Color color2, float dur, float delay,
                       Done callBack = {}, Curve curve = nullptr, bool isLoop = false) {
        if (AniColor* tween = Blend(text, color1, color2, dur, delay, std::move(callBack), curve, isLoop))
            tween->m_Text = text;
    }
    /// The graphic it was given, not the object's first one.
    engine::Graphic* target() const {
        // The image is tried first, and the text ref answers when there is none.
        if (engine::Image* image = m_Image.Get()) return image;
        return m_Text.Get();
    }
    void Apply(engine::Graphic& on, float value) {
        // Linear and not clamped: from 0.2 to 0.8, a value of 0.25 gives 0.35, and a value of 1.5
        // would give 1.1.
        const auto mix = [value](float from, float to) { return from + (to - from) * value; };
        on.SetColor({mix(m_color1.r, m_color2.r), mix(m_color1.g, m_color2.g), mix(m_color1.b, m_color2.b),
                     mix(m_color1.a, m_color2.a)});
    }

  private:
    static AniColor* Blend(engine::Graphic* target, engine::Color color1, engine::Color color2, float dur,
                           float delay, Done callBack, Curve curve, bool isLoop) {
        AniColor* tween = Start(target, 0, 1, dur, delay, std::move(callBack), curve, isLoop);
        // The colours live in the new component, so they can be stored only once Start has
        // returned it; on null there is nothing to fill, and the callers skip their ref too.
        if (tween != nullptr) {
            tween->m_color1 = color1;
            tween->m_color2 = color2;
        }
        return tween;
    }
};

}  // namespace zumzum
