#pragma once
// The desktop stand-in of the social SDK class: app events are taken, a login always succeeds as a
// desktop player with no friends, and a share reports success; every answer comes in a later frame.
#include "engine/android/AndroidSingletonClass.h"

namespace zumzum {

class DesktopSocial final : public engine::AndroidSingletonClass {
  public:
    static constexpr const char* kUserID = "desktop-player";
    DesktopSocial();
};

}  // namespace zumzum
