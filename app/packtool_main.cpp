// zumzum-packtool: the update server's files from a built assets folder, for any static file server.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>

#include "tools/packtool/PackTool.h"

namespace {
// The build stamp when none is given: the time of the build, as "2019/8/28 11:12:53" in UTC.
std::string NowStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[96];
    std::snprintf(text, sizeof text, "%d/%d/%d %02d:%02d:%02d", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Writes the asset packs, their version list, the build stamp and the dependency manifest"};
    std::filesystem::path assetsDir;
    std::filesystem::path outDir;
    std::string stamp;
    app.add_option("--assets-dir", assetsDir, "The built assets folder")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--out", outDir, "The folder to write the server's files into")->required();
    app.add_option("--stamp", stamp, "The build stamp (default: the time now, UTC)");
    CLI11_PARSE(app, argc, argv);
    zumzum::PackToolResult result =
        zumzum::PackTool::Build(assetsDir, outDir, stamp.empty() ? NowStamp() : stamp);
    for (const std::string& problem : result.problems)
        std::fprintf(stderr, "zumzum-packtool: %s\n", problem.c_str());
    if (!result.problems.empty()) return 1;
    std::printf("zumzum-packtool: %zu packs written to %s\n", result.packs.size(), outDir.string().c_str());
    return 0;
}
