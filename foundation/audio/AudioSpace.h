#pragma once
// The sound catalogue: clips by key, read from the data object "AudioSpace". Nothing plays from it.
//   {"type": "AudioSpace", "fields": {"m_eliminateClips": [
//       {"m_key": "win", "m_clip": "<clip resource id>", "AudioType": 0, "m_Volume": 1, "m_loop": false,
//        "m_delay": 0}]}}
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/DataObject.h"
#include "foundation/audio/MyAudioClip.h"

namespace zumzum {

class AudioSpace : public engine::DataObject {
  public:
    static constexpr const char* kTypeName = "AudioSpace";

    /// The entries in data order.
    std::vector<MyAudioClip> m_eliminateClips;
    /// Key -> entry; of entries with the same key the later one wins.
    std::map<std::string, MyAudioClip, std::less<>> m_dicEliminateClips;

    /// The catalogue, loaded through the resource loader while none is held; null while it is missing.
    static AudioSpace* Instance();
    /// The entry under key, or null.
    const MyAudioClip* GetAudioByKey(std::string_view key) const;

    /// Builds the catalogue from its fields; each entry's clip is loaded by resource id (an empty id or a
    /// clip that does not load leaves it null). Missing entry fields keep their defaults.
    static std::shared_ptr<engine::DataObject> FromFields(const nlohmann::json& fields);

  private:
    static inline std::shared_ptr<AudioSpace> _instance;
};

}  // namespace zumzum
