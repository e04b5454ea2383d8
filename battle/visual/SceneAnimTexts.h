#pragma once
// Texts the scene animations write to the logs, byte for byte.
#include <string_view>

namespace zumzum::scene_anim_texts {

/// Followed by the red bag's start position.
inline constexpr std::string_view kRedBagCreatedAt = "红包创建位置： ";
inline constexpr std::string_view kRedBagMoved = "MoveCallBack";

/// The attractor's frame line: "重力角度 = {0}   x = {1}  y = {2}  xspeed = {3}  yspeed = {4} dis = {5}", one
/// label before each value.
inline constexpr std::string_view kGravityLine[] = {
    "重力角度 = ", "   x = ", "  y = ", "  xspeed = ", "  yspeed = ", " dis = "};

}  // namespace zumzum::scene_anim_texts
