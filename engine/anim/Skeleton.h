#pragma once
// A skeleton made from its data: the skin in use, its bones (named points that follow the skeleton's pose)
// and the pose shown now, which the animation state sets from the frame it plays. The setup pose is the
// skin's picture, untinted, at no offset and scale 1, with every bone at its data position.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace engine {

struct Bone {
    std::string name;
    Vector2 position;  ///< in the skeleton's space
};

class Skeleton {
  public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data_; }
    /// Switches the picture to a skin's; false (logged) for a skin the data lacks, which changes nothing.
    bool SetSkin(std::string_view skin);
    const std::string& skin() const { return skin_; }

    /// Bones and slots back to the setup pose.
    void SetToSetupPose();
    /// Offset and scale back to the setup pose, and the bones to their data positions.
    void SetBonesToSetupPose();
    /// Picture and tint back to the setup pose.
    void SetSlotsToSetupPose();
    /// The bone of that name; null when there is none.
    Bone* FindBone(std::string_view name);

    /// Shows a frame of an animation: its picture (the skin's when it names none), tint, offset and scale.
    void ShowFrame(const AnimationFrame& frame);
    /// What is shown now; the picture is never empty while the skin has one.
    const AnimationFrame& pose() const { return pose_; }
    /// The sprite id drawn now.
    const std::string& CurrentSprite() const { return pose_.sprite; }

  private:
    std::shared_ptr<const SkeletonData> data_;
    std::string skin_;
    std::string skinSprite_;
    std::vector<Bone> bones_;
    AnimationFrame pose_;
};

}  // namespace engine
