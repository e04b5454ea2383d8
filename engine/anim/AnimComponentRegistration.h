#pragma once
// Makes the animation components known to object templates:
//   "SkeletonAnimation": "skeletonDataAsset" (a skeleton id), "initialSkinName", "startingAnimation",
//                        "startingLoop", "timeScale"
//   "Animator":          "clips" (clip ids, the first the starting state), "speed"
// Ids load through AnimationAssets; an id that loads nothing leaves the field empty (logged).
namespace engine {

/// Registers the animation component types; calling it again changes nothing.
void RegisterAnimComponents();

}  // namespace engine
