#pragma once
// The log lines of the resource index, the loader and the configuration manager; "{0}" marks the id.
#include <string>
#include <string_view>

namespace zumzum::ResourceTexts {

/// Platform log: an id could not be loaded.
inline constexpr std::string_view kLoadFailed = "加载 id = {0} 失败";
/// Platform log: an id is filled from an asset pack.
inline constexpr std::string_view kPackFill = "协程热更新资源    =    {0}";
/// Debug line (cyan): a text asset asked for before it was cached, followed by the id.
inline constexpr std::string_view kLoadOnDemand = "实时加载资源";
/// Debug line (yellow): an id of a folder index object has an empty asset entry.
inline constexpr std::string_view kEmptyEntryId = "id = ";
inline constexpr std::string_view kEmptyEntryIndex = "  在index表 ";
inline constexpr std::string_view kEmptyEntryEnd = " 异常";
/// Debug line (red): a routine was to run on the launch behaviour, which does not exist.
inline constexpr std::string_view kNoLaunchBehaviour = "需要实例化<LaunchScript>脚本";

/// `pattern` with its "{0}" replaced by `id`.
inline std::string WithId(std::string_view pattern, std::string_view id) {
    std::string line(pattern);
    if (std::size_t slot = line.find("{0}"); slot != std::string::npos) line.replace(slot, 3, id);
    return line;
}

}  // namespace zumzum::ResourceTexts
