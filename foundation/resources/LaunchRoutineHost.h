#pragma once
// The launch behaviour's part that the foundation calls: start-up routines run on the launch component, so
// they live as long as it does.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace zumzum {

class LaunchRoutineHost {
  public:
    /// The launch component stores itself here when it is created; null forgets it.
    static void SetInstance(engine::Behaviour* launcher) { _instance = launcher; }
    /// Starts `routine` on the launch component; when none is alive, writes the red debug line and drops the
    /// routine without running it.
    static void MyStartFibrel(engine::Routine routine);

  private:
    static inline engine::Ref<engine::Behaviour> _instance;
};

}  // namespace zumzum
