#pragma once
// A skeleton as data: its setup picture, named skins that swap the picture, named points (bones) in the
// skeleton's space, and its animations, each a clip (see AnimationClip) with a name. A data object of type
// "SkeletonData":
//   {"sprite": "anim_piece", "skins": {"gold": "anim_piece_gold"},
//    "bones": [{"name": "head", "x": 0, "y": 0.4}],
//    "animations": [{"name": "idle", "length": 1, "events": [...], "frames": [...]}]}
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/AnimationClip.h"
#include "engine/assets/DataObject.h"
#include "engine/core/Math.h"

namespace engine {

struct BoneData {
    std::string name;
    Vector2 position;  ///< in the skeleton's space, at the setup pose
};

class SkeletonData final : public DataObject {
  public:
    static constexpr const char* kTypeName = "SkeletonData";

    /// Builds the object from a document's "fields"; throws std::invalid_argument with the reason when an
    /// animation, bone or skin is malformed or a name is empty or given twice.
    static std::shared_ptr<DataObject> FromFields(const nlohmann::json& fields);

    /// The setup picture's sprite id.
    const std::string& sprite() const { return m_sprite; }
    /// The picture of a skin; the setup picture for "" and "default"; null for an unknown skin.
    const std::string* SkinSprite(std::string_view skin) const;
    const std::vector<BoneData>& bones() const { return m_bones; }
    const std::vector<std::shared_ptr<const AnimationClip>>& animations() const { return m_animations; }
    /// The animation of that name; null when there is none.
    const AnimationClip* FindAnimation(std::string_view name) const;

  private:
    std::string m_sprite;
    std::map<std::string, std::string, std::less<>> m_skins;
    std::vector<BoneData> m_bones;
    std::vector<std::shared_ptr<const AnimationClip>> m_animations;
};

}  // namespace engine
