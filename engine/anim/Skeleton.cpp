/*
 * Keeps the pose shown by one skeleton: picture, tint, offset and scale, with bone positions
 * worked out from the shared data. Returning to the setup pose or showing a frame overwrites it,
 * while the chosen skin's picture is remembered for frames that name none.
 */
#include "engine/anim/Skeleton.h"

#include "engine/core/Log.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), skinSprite_(data_->sprite()) {
    SetToSetupPose();
}

bool Skeleton::SetSkin(std::string_view skin) {
    const std::string* sprite = data_->SkinSprite(skin);
    if (sprite == nullptr) {
        Log::Warning("skeleton has no skin '" + std::string(skin) + "'");
        return false;
    }
    // Compared before skinSprite_ changes. A picture that came from an animation frame stays up;
    // only the old skin's own picture is swapped at once.
    bool showingSkin = pose_.sprite == skinSprite_;
    skin_ = std::string(skin);
    skinSprite_ = *sprite;
    if (showingSkin) pose_.sprite = skinSprite_;
    return true;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    pose_.offset = {};
    pose_.scale = 1;
    // Rebuilding the list invalidates pointers handed out earlier by FindBone.
    bones_.clear();
    for (const BoneData& bone : data_->bones())
        bones_.push_back({.name = bone.name, .position = bone.position});
}

void Skeleton::SetSlotsToSetupPose() {
    pose_.sprite = skinSprite_;
    pose_.tint = Color::white();
}

Bone* Skeleton::FindBone(std::string_view name) {
    for (Bone& bone : bones_)
        if (bone.name == name) return &bone;
    return nullptr;
}

// Positions start from the data each time, so scales do not pile up and changes made through
// FindBone are overwritten. A bone at (0, 0.4) with scale 2 and offset (1, 0) lands at (1, 0.8).
void Skeleton::ShowFrame(const AnimationFrame& frame) {
    // Bones ride on the pose: scaled about the skeleton's origin, then moved.
    for (size_t i = 0; i < bones_.size(); ++i)
        bones_[i].position = data_->bones()[i].position * frame.scale + frame.offset;
    pose_ = frame;
    if (pose_.sprite.empty()) pose_.sprite = skinSprite_;
}

}  // namespace engine
