/*
 * Fills the shared component registry with the type and field names that object templates can use.
 * RegisterUiKitComponents registers some types by name alone, then hands the same registry to
 * RegisterEffects and RegisterFeedback. Engine components receive their values through setters,
 * wrapped by the Set helper, while the behaviours of this program expose public members through
 * Field. The name strings are the contract with the templates, so renaming one here also means
 * changing the templates that use it.
 */
#include "ui/behaviours/UiKitComponents.h"

#include <string>
#include <type_traits>

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "foundation/core/AniTransition.h"
#include "foundation/core/AniTransitionHide.h"
#include "foundation/core/IgnoreTransition.h"
#include "ui/behaviours/ButtonScaleAnim.h"
#include "ui/behaviours/LookatCamera.h"
#include "ui/behaviours/ParticleScaler.h"
#include "ui/behaviours/ParticleSystemSpeed.h"
#include "ui/behaviours/ScaleAnim.h"
#include "ui/widgets/UICanvas.h"

namespace zumzum {
namespace {

using engine::ComponentRegistry;

// A template field passed to one of an engine component's setters.
template <class T, class C, class V>
void Set(engine::ComponentTypeBuilder<T>& type, const std::string& name, void (C::*setter)(V)) {
    using Value = std::remove_cvref_t<V>;
    // Value is the setter's parameter type without const or reference, so a setter taking const
    // std::string& is registered for plain std::string. The lambda captures the member pointer by
    // value, so it stays valid after Set returns. C is deduced apart from T, which also lets a
    // setter inherited from a base class fit.
    type.template Setter<Value>(name,
                                [setter](T& component, const Value& value) { (component.*setter)(value); });
}

void RegisterEffects(ComponentRegistry& registry) {
    auto particles = registry.Register<engine::ParticleSystem>("ParticleSystem");
    Set(particles, "emissionRate", &engine::ParticleSystem::SetEmissionRate);
    Set(particles, "maxParticles", &engine::ParticleSystem::SetMaxParticles);
    Set(particles, "startLifetime", &engine::ParticleSystem::SetStartLifetime);
    Set(particles, "startSpeed", &engine::ParticleSystem::SetStartSpeed);
    Set(particles, "startSize", &engine::ParticleSystem::SetStartSize);
    Set(particles, "gravityModifier", &engine::ParticleSystem::SetGravityModifier);
    Set(particles, "simulationSpeed", &engine::ParticleSystem::SetSimulationSpeed);
    Set(particles, "playOnAwake", &engine::ParticleSystem::SetPlayOnAwake);
    Set(particles, "sprite", &engine::ParticleSystem::SetSprite);
    auto trail = registry.Register<engine::TrailRenderer>("TrailRenderer");
    Set(trail, "time", &engine::TrailRenderer::SetTime);
    Set(trail, "startWidth", &engine::TrailRenderer::SetStartWidth);
    Set(trail, "endWidth", &engine::TrailRenderer::SetEndWidth);
    Set(trail, "minVertexDistance", &engine::TrailRenderer::SetMinVertexDistance);
    // The behaviour reads speed in Awake and not again, so a template's value has an effect only
    // if it is stored before Awake runs.
    registry.Register<ParticleSystemSpeed>("ParticleSystemSpeed").Field("speed", &ParticleSystemSpeed::speed);
    // Start copies particleScale into prevScale, so the template's value is the baseline and
    // rescales nothing by itself; only later changes do.
    registry.Register<ParticleScaler>("ParticleScaler")
        .Field("particleScale", &ParticleScaler::particleScale);
}

void RegisterFeedback(ComponentRegistry& registry) {
    registry.Register<ButtonScaleAnim>("ButtonScaleAnim")
        .Field("normal", &ButtonScaleAnim::normal)
        .Field("pressDown", &ButtonScaleAnim::pressDown)
        .Field("pressUp", &ButtonScaleAnim::pressUp)
        .Field("scaleTime", &ButtonScaleAnim::scaleTime);
    registry.Register<ScaleAnim>("ScaleAnim")
        .Field("startScale", &ScaleAnim::startScale)
        .Field("endScale", &ScaleAnim::endScale)
        .Field("animTime", &ScaleAnim::animTime);
    // No field is offered, since Update overwrites Tmp before using it.
    registry.Register<LookatCamera>("LookatCamera");
}

}  // namespace

void RegisterUiKitComponents() {
    ComponentRegistry& registry = ComponentRegistry::Get();
    registry.Register<AniTransition>("AniTransition");
    registry.Register<AniTransitionHide>("AniTransitionHide");
    registry.Register<IgnoreTransition>("IgnoreTransition");
    registry.Register<UICanvas>("UICanvas");
    RegisterEffects(registry);
    RegisterFeedback(registry);
}

}  // namespace zumzum
