/*
 * Plays the launch bar on timers that SetInit starts together. GameInit is due at 0.2 s and the
 * fill ends at 1.2 s, when End asks for destruction 0.5 s later, so the bar is gone after about
 * 1.7 s.
 */
#include "ui/panels/PanelLoading.h"

#include "engine/core/GameObject.h"
#include "foundation/timers/DelayFunction.h"
#include "foundation/timers/DelayedDestroyModule.h"
#include "ui/widgets/LayerControl.h"

namespace zumzum {

PanelLoading* PanelLoading::Create() {
    return Commonfun::InstanceStamplet<PanelLoading>(kClassName, LayerControl::Loading);
}

void PanelLoading::SetInit() {
    DelayFunction::static_ProgressFunction(
        DelayFunction::FloatDelegate::bind<&PanelLoading::Progressing>(this),
        DelayFunction::VoidDelegate::bind<&PanelLoading::End>(this), gameObject(), 0, 1, kFillSeconds, 0,
        nullptr, false);
    DelayFunction::Static_RunFunctionForSeconds(
        DelayFunction::VoidDelegate::bind<&PanelLoading::GameInit>(this), gameObject(), kGameInitDelay);
}

void PanelLoading::Progressing(float value) {
    // The image is looked up on each update, so the timers run on without it.
    if (engine::Image* bar = I_Progress.Get()) bar->SetFillAmount(value);
}

void PanelLoading::End() {
    engine::Engine::Get().Module<DelayedDestroyModule>().DestroyLater(gameObject(), kEndDelay);
}

}  // namespace zumzum
