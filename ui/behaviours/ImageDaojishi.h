#pragma once
// A countdown fill: once played, the image fills over the duration in game time (one second when the
// duration is not above 0), then the finish call runs once.
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace zumzum {

enum class ImageDaojishiState { Idle = 0, Running = 1 };

class ImageDaojishi : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> m_image;
    ImageDaojishiState m_state = ImageDaojishiState::Idle;
    float m_StartTime = 0;
    float m_duration = 10;
    engine::Callback<void()> m_FinishFunc;

    float m_GetDuration() const { return m_duration > 0 ? m_duration : 1; }
    void Play(float duration, engine::Callback<void()> FinishFunc);
    /// Ends a run without its finish call; the fill goes back to 0.
    void Stop();

  protected:
    void Update() override;
};

}  // namespace zumzum
