#pragma once
// Puts the desktop stand-ins of the SDK classes in place of the Android SDK, as the script says, and
// starts the call log in the data folder.
#include <filesystem>

#include "services/sdk/desktop/DesktopSdkScript.h"

namespace zumzum {

class DesktopSdk {
  public:
    DesktopSdk() = delete;

    /// Registers the ads, attribution, social, analytics and framework stand-ins with the running engine.
    static void Install(const DesktopSdkScript& script);
    /// The call log goes to folder/AndroidCallLog::kFileName.
    static void LogCallsIn(const std::filesystem::path& folder);
};

}  // namespace zumzum
