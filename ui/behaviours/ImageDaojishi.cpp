/*
 * Play records a start time and Update works out the fill from it on each frame, so a second Play
 * during a run simply starts over.
 */
#include "ui/behaviours/ImageDaojishi.h"

#include "engine/time/Time.h"

namespace zumzum {

void ImageDaojishi::Play(float duration, engine::Callback<void()> FinishFunc) {
    m_state = ImageDaojishiState::Running;
    m_StartTime = engine::Time::time();
    m_duration = duration;
    m_FinishFunc = std::move(FinishFunc);
}

void ImageDaojishi::Stop() {
    m_FinishFunc = {};
    m_state = ImageDaojishiState::Idle;
    if (engine::Image* image = m_image.Get()) image->SetFillAmount(0);
}

void ImageDaojishi::Update() {
    engine::Image* image = m_image.Get();
    if (image == nullptr || m_state != ImageDaojishiState::Running) return;
    const float elapsed = engine::Time::time() - m_StartTime;
    // With a duration of 4, 1 s elapsed gives 0.25; the last frame can pass a ratio slightly above
    // 1.
    image->SetFillAmount(elapsed / m_GetDuration());
    if (elapsed <= m_GetDuration()) return;
    // Set before the call, so that a Play made by the finish handler is not overwritten with Idle.
    m_state = ImageDaojishiState::Idle;
    if (m_FinishFunc.IsAlive()) m_FinishFunc();
}

}  // namespace zumzum
