/*
 * Builds the catalogue from JSON and keeps it in one shared instance. Instance asks LoadManager
 * for the data object, FromFields turns the entries into the ordered list and then into the key
 * index, and GetAudioByKey reads that index.
 */
#include "foundation/audio/AudioSpace.h"

#include "foundation/resources/LoadManager.h"

namespace zumzum {
namespace {

MyAudioClip EntryFrom(const nlohmann::json& entry) {
    MyAudioClip clip;
    clip.m_key = entry.value("m_key", clip.m_key);
    const std::string clipId = entry.value("m_clip", std::string());
    if (!clipId.empty()) clip.m_clip = LoadManager::LoadAudioClip(clipId);
    clip.AudioType = static_cast<AudioType>(entry.value("AudioType", static_cast<int>(clip.AudioType)));
    clip.m_Volume = entry.value("m_Volume", clip.m_Volume);
    clip.m_loop = entry.value("m_loop", clip.m_loop);
    clip.m_delay = entry.value("m_delay", clip.m_delay);
    return clip;
}

}  // namespace

AudioSpace* AudioSpace::Instance() {
    // A failed load or an object of another type leaves this null, so the next call tries again.
    if (!_instance) _instance = std::dynamic_pointer_cast<AudioSpace>(LoadManager::LoadDatalit(kTypeName));
    return _instance.get();
}

// The pointer leads into the map's own copy of the entry, so it lasts only as long as that entry
// does.
const MyAudioClip* AudioSpace::GetAudioByKey(std::string_view key) const {
    auto found = m_dicEliminateClips.find(key);
    return found == m_dicEliminateClips.end() ? nullptr : &found->second;
}

std::shared_ptr<engine::DataObject> AudioSpace::FromFields(const nlohmann::json& fields) {
    auto space = std::make_shared<AudioSpace>();
    for (const nlohmann::json& entry : fields.value("m_eliminateClips", nlohmann::json::array()))
        space->m_eliminateClips.push_back(EntryFrom(entry));
    for (const MyAudioClip& clip : space->m_eliminateClips)
        space->m_dicEliminateClips.insert_or_assign(clip.m_key, clip);
    return space;
}

}  // namespace zumzum
