#pragma once
// A toast: a short text from the tips table that rises from above the middle of the overlay layer and goes
// 1.2 s later. It runs in real time, so it also shows and leaves while the game is paused. There is no
// queue: each call makes its own toast, later ones drawn over earlier ones.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace zumzum {

class ItemTips : public engine::Behaviour {
  public:
    static constexpr float kLifeSeconds = 1.2f;
    static constexpr float kRiseSeconds = 0.4f;
    static constexpr engine::Vector3 kStart{0, 300, 0};
    static constexpr engine::Vector3 kRise{0, 160, 0};
    static constexpr float kStartScale = 0.5f;

    engine::Ref<engine::Text> m_Des;
    /// On the template; nothing touches it.
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;

    /// Shows the text of tips row `index`; nothing when the table has no such row.
    static void Show(int index);
    /// Shows `des`.
    static void Show(const std::string& des);
    /// Places the toast, writes the text and starts its rise, growth and end.
    void SetInit(const std::string& des);

  protected:
    void Update() override;

  private:
    void End();

    float risen_ = kRiseSeconds;
};

}  // namespace zumzum
