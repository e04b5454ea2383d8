/*
 * Hands start-up routines to the launch component, asking the Ref for it on each call so that an
 * absent launcher is reported, not dereferenced.
 */
#include "foundation/resources/LaunchRoutineHost.h"

#include "foundation/core/MyDebug.h"
#include "foundation/resources/ResourceTexts.h"

namespace zumzum {

void LaunchRoutineHost::MyStartFibrel(engine::Routine routine) {
    engine::Behaviour* launcher = _instance.Get();
    if (launcher == nullptr) {
        MyDebug::LogRed(ResourceTexts::kNoLaunchBehaviour);
        return;
    }
    launcher->StartCoroutine(std::move(routine));
}

}  // namespace zumzum
