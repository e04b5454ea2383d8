/*
 * Dur schedules Remove through DelayFunction with the shield's own object as host, and Remove
 * destroys that whole object, not just this component.
 */
#include "ui/behaviours/OnClickShield.h"

#include "engine/core/GameObject.h"
#include "foundation/timers/DelayFunction.h"

namespace zumzum {

void OnClickShield::Dur(float dur) {
    DelayFunction::Static_RunFunctionForSeconds(
        DelayFunction::VoidDelegate::bind<&OnClickShield::Remove>(this), gameObject(), dur);
}

void OnClickShield::Remove() {
    Destroy(gameObject());
}

}  // namespace zumzum
