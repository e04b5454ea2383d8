/*
 * Spreads a list of loading steps over timer ticks while a bar fills. SetInit sizes the loop from
 * the list, Progressing updates the fill and runs the step that is due, and End completes the bar
 * and schedules its destruction.
 */
#include "ui/panels/PanelLoadingLevel.h"

#include "engine/core/GameObject.h"
#include "foundation/timers/DelayFunction.h"
#include "foundation/timers/DelayedDestroyModule.h"
#include "ui/widgets/LayerControl.h"

namespace zumzum {

PanelLoadingLevel* PanelLoadingLevel::Create() {
    return Commonfun::InstanceStamplet<PanelLoadingLevel>(kClassName, LayerControl::Loading);
}

void PanelLoadingLevel::SetInit(std::vector<Step> steps) {
    loopTime = kTicksPerStep * static_cast<int>(steps.size());
    m_fun = std::move(steps);
    // With no ticks the service calls End at once.
    DelayFunction::Static_RunFunctionLoopCallBackIndex(
        DelayFunction::IntDelegate::bind<&PanelLoadingLevel::Progressing>(this), gameObject(), loopTime,
        kTickSeconds, 0, DelayFunction::VoidDelegate::bind<&PanelLoadingLevel::End>(this));
}

void PanelLoadingLevel::Progressing(int i) {
    // The casts matter, as integer division would give 0 until the last tick. An empty list makes
    // loopTime 0, but then no tick reaches this line.
    SetFill(static_cast<float>(i) / static_cast<float>(loopTime));
    // Step k falls on tick k * kTicksPerStep. An empty step is skipped but still takes up its
    // ticks.
    if (i % kTicksPerStep != 0) return;
    const size_t step = static_cast<size_t>(i / kTicksPerStep);
    if (step >= m_fun.size() || !m_fun[step]) return;
    // A copy: a step may replace the list (a new SetInit) while it runs.
    const Step run = m_fun[step];
    run();
}

void PanelLoadingLevel::End() {
    SetFill(1);
    engine::Engine::Get().Module<DelayedDestroyModule>().DestroyLater(gameObject(), kEndDelay);
}

void PanelLoadingLevel::SetFill(float amount) {
    if (engine::Image* bar = I_Progress.Get()) bar->SetFillAmount(amount);
}

}  // namespace zumzum
