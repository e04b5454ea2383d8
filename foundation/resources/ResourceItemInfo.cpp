#include "foundation/resources/ResourceItemInfo.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "foundation/utils/Commonfun.h"

namespace zumzum {
namespace {
constexpr std::string_view kIndexFolder = "AbIndex/";
constexpr std::string_view kAtlasType = "SpriteAtlas";
constexpr std::string_view kAtlasExtension = ".spriteatlas";

std::string WithoutAtlasExtension(std::string part) {
    for (std::size_t at; (at = part.find(kAtlasExtension)) != std::string::npos;)
        part.erase(at, kAtlasExtension.size());
    return part;
}
}  // namespace

ResourceItemInfo::ResourceItemInfo(std::string_view resourecePath, std::string_view dataPath) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::path(resourecePath), error)) return;
    id = Commonfun::WithOutExtension(paths::FileNamePart(resourecePath));
    std::replace(id.begin(), id.end(), '-', '_');

    std::string_view inside = resourecePath.substr(std::min(dataPath.size(), resourecePath.size()));
    std::vector<std::string> parts = Commonfun::GetDirectoryList(inside);
    CrateonName = paths::FileNamePart(paths::DirectoryPart(resourecePath));
    DatalithPath = std::string(kIndexFolder) + CrateonName;
    if (parts.size() < 2) return;
    type = parts[1];
    if (type == kAtlasType && parts.size() >= 3) {
        atlas = WithoutAtlasExtension(parts[2]);
        CrateonName = atlas;
        DatalithPath = std::string(kIndexFolder) + atlas;
    }
    StringDictionary line;
    line.Set("type", type);
    line.Set("id", id);
    line.Set("CrateonName", CrateonName);
    line.Set("atlas", atlas);
    line.Set("DatalithPath", DatalithPath);
    lineInfo = Commonfun::DictionaryToString(line);
}

}  // namespace zumzum
