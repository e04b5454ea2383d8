/*
 * Awake sets the speed once, on the particle systems found at that moment; a later change to
 * speed, or a system added afterwards, is not picked up.
 */
#include "ui/behaviours/ParticleSystemSpeed.h"

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/utils/CommonFunction.h"

namespace zumzum {

void ParticleSystemSpeed::Awake() {
    for (engine::ParticleSystem* particles :
         CommonFunction::GetComponentsInChildren<engine::ParticleSystem>(transform()))
        particles->SetSimulationSpeed(speed);
}

}  // namespace zumzum
