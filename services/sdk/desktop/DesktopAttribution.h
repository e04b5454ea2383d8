#pragma once
// The desktop stand-ins of the attribution SDK class (it answers its start with the scripted conversion
// data) and of the platform's tracking-consent prompt, which answers the utility bridge at the same start.
#include "engine/android/AndroidSingletonClass.h"
#include "services/sdk/desktop/DesktopSdkScript.h"

namespace zumzum {

class DesktopAttribution final : public engine::AndroidSingletonClass {
  public:
    explicit DesktopAttribution(const DesktopSdkScript& script);
};

}  // namespace zumzum
