#pragma once
// Builds the update server's files from a built assets folder: one pack per folder index object (the
// object and every file it lists, named by the folder's name in lower case), the version list
// "CrateonVersion.txt" (a header, then each pack's id, md5 and size), the build stamp "_BuildingTime.txt"
// and the dependency manifest pack "Crateon_Android". Any static file server can serve the folder as is.
#include <filesystem>
#include <string>
#include <vector>

namespace zumzum {

struct PackToolResult {
    /// The pack ids written, in order.
    std::vector<std::string> packs;
    /// One line per problem; nothing is written when there is one.
    std::vector<std::string> problems;
};

class PackTool {
  public:
    /// Writes the server files for `assetsDir` into `outDir` (created when missing) with `stamp` as the build
    /// stamp and the list's header.
    static PackToolResult Build(const std::filesystem::path& assetsDir, const std::filesystem::path& outDir,
                                const std::string& stamp);
};

}  // namespace zumzum
