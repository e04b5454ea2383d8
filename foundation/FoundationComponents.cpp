/*
 * Registers the foundation's components, animation loaders and data object types.
 * RegisterFoundationComponents passes the shared component registry to the audio and timer groups,
 * then hooks up animation, and last fills the separate data object registry, the one step guarded
 * to run a single time.
 */
#include "foundation/FoundationComponents.h"

#include <string>

#include "engine/anim/AnimComponentRegistration.h"
#include "engine/anim/AnimationAssets.h"
#include "engine/anim/SkeletonData.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "foundation/audio/AudioControl.h"
#include "foundation/audio/AudioSpace.h"
#include "foundation/audio/PlayAudio.h"
#include "foundation/resources/DataObjectTypes.h"
#include "foundation/resources/LoadManager.h"
#include "foundation/timers/CountDown.h"

namespace zumzum {
namespace {

void RegisterAudio(engine::ComponentRegistry& registry) {
    registry.Register<engine::AudioSource>("AudioSource")
        .Setter<float>("m_Volume",
                       [](engine::AudioSource& source, const float& volume) { source.SetVolume(volume); })
        .Setter<bool>("m_Loop", [](engine::AudioSource& source, const bool& loop) { source.SetLoop(loop); });
    registry.Register<AudioControl>("AudioControl")
        .Field("m_BGMAudioSource", &AudioControl::m_BGMAudioSource)
        .Field("m_SoundAudioSource", &AudioControl::m_SoundAudioSource);
    // m_clip is written as a resource id and loaded through LoadManager when the field is set, so
    // the component holds the clip itself; the other keys bind members directly.
    registry.Register<PlayAudio>("PlayAudio")
        .Setter<std::string>(
            "m_clip",
            [](PlayAudio& play, const std::string& id) { play.m_clip = LoadManager::LoadAudioClip(id); })
        .Field("AudioType", &PlayAudio::AudioType)
        .Field("m_mode", &PlayAudio::m_mode)
        .Field("m_Volume", &PlayAudio::m_Volume)
        .Field("m_loop", &PlayAudio::m_loop)
        .Field("m_delay", &PlayAudio::m_delay);
}

void RegisterTimers(engine::ComponentRegistry& registry) {
    registry.Register<CountDown>("CountDown")
        .Field("m_time", &CountDown::m_time)
        .Field("m_Format", &CountDown::m_Format);
}

void RegisterAnimation() {
    engine::RegisterAnimComponents();
    // Gives the engine its way to load by id, so AnimationAssets is not tied to LoadManager.
    engine::AnimationAssets::SetLoaders(
        [](std::string_view id) {
            // The cast gives null when the id names data of another type, so the caller gets a
            // skeleton or nothing.
            return std::dynamic_pointer_cast<const engine::SkeletonData>(LoadManager::LoadDatalit(id));
        },
        [](std::string_view id) { return LoadManager::LoadAnimationClip(id); });
}

}  // namespace

void RegisterFoundationComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
    RegisterAudio(registry);
    RegisterTimers(registry);
    RegisterAnimation();
    // Data object types cannot be registered twice.
    static const bool dataTypesRegistered = [] {
        // The initialiser of a local static runs once, so later calls skip both registrations; the
        // returned true only gives the static a value.
        engine::DataObjectRegistry& types = DataObjectTypes::Registry();
        types.Register(AudioSpace::kTypeName, &AudioSpace::FromFields);
        types.Register(engine::SkeletonData::kTypeName, &engine::SkeletonData::FromFields);
        return true;
    }();
    (void)dataTypesRegistered;
}

}  // namespace zumzum
