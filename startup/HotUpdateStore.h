#pragma once
// What the update scene keeps in the preference store: the stamp of the last complete update and, per saved
// pack, its line, digest and cache version.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/resources/HotUpdateResource.h"

namespace zumzum {

class HotUpdateStore {
  public:
    static constexpr std::string_view Flag = "HotUpdateFlag";

    /// The stored stamp ("HotUpdateFlagBuildingTime"), empty by default.
    static std::string LocalBuildingTime();
    static void SetLocalBuildingTime(std::string_view stamp);
    /// The saved pack ids in the order first saved; an id saved twice counts once.
    static std::vector<std::string> CrateonIds();
    /// The pack's last saved line, digest and cache version (defaults empty, empty, 1).
    static std::string GetBaseInfoById(std::string_view id);
    static std::string LocalMD5(std::string_view id);
    static int Localversion(std::string_view id);
    /// Stores the pack's digest, cache version and line, and appends its id to the saved ids.
    static void Save(const HotUpdateResource& pack);
};

}  // namespace zumzum
