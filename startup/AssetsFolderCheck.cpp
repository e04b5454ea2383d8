/*
 * Settles which folder the game reads its data from and refuses a start that could not use it. The
 * folder and its index file are tested on disk first; only then is the root handed to the built-in
 * resources and the index resolved. Each of the three tests ends in Refuse when it fails, so a
 * returned path means the index has resolved.
 */
#include "startup/AssetsFolderCheck.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/assets/ResourceStore.h"
#include "foundation/resources/BuiltInResources.h"
#include "foundation/resources/Resource.h"
#include "foundation/resources/ResourceInfo.h"
#include "startup/LoadProblems.h"
#include "startup/StartFailure.h"

namespace zumzum {
namespace {

constexpr const char* kAssetsVariable = "ZUMZUM_ASSETS_DIR";
constexpr std::string_view kHowToPoint =
    "pass --assets-dir or set ZUMZUM_ASSETS_DIR to the built assets folder";

[[noreturn]] void Refuse(const std::string& line) {
    throw StartFailure(StartExit::GameDataUnusable, line);
}

// Where the folder came from, in the words of the line that reports it missing.
std::string WhereItLooked(const std::filesystem::path& chosen, const std::filesystem::path& root) {
    if (!chosen.empty()) return "--assets-dir names " + root.string();
    // A variable that is set but empty counts as unset here, and the message then describes the
    // search from the program's folder.
    if (const char* named = std::getenv(kAssetsVariable); named && *named)
        return std::string(kAssetsVariable) + " names " + root.string();
    // Found from the program's folder: the fallback is "assets" beside the program.
    return "looked for \"assets\" in " + root.parent_path().string() + " and the three folders above it";
}

}  // namespace

std::filesystem::path UseAssetsFolder(const std::filesystem::path& chosen) {
    const std::filesystem::path root = chosen.empty() ? engine::ResourceStore::DefaultRoot() : chosen;
    // The overloads with an error code return false where the others would throw, so a path that
    // cannot be examined is refused like a missing one.
    std::error_code error;
    if (!std::filesystem::is_directory(root, error))
        Refuse("no assets folder (" + WhereItLooked(chosen, root) + "); " + std::string(kHowToPoint));
    const std::filesystem::path index = root / (std::string(Resource::kTypeName) + ".json");
    if (!std::filesystem::is_regular_file(index, error))
        Refuse(root.string() + " is not an assets folder: it has no resource index " +
               index.filename().string() + "; " + std::string(kHowToPoint));

    BuiltInResources::UseRoot(root);
    // Set up before the index is resolved, because the refusal below asks it for the first error
    // of that load.
    LoadProblems problems;
    problems.Subject(Resource::kTypeName);
    ResourceInfo::Reslove();
    if (!ResourceInfo::isReslove)
        Refuse("the resource index " + index.string() + " did not load: " +
               problems.FirstError(Resource::kTypeName).value_or("it holds a row that cannot be stored"));
    return root;
}

}  // namespace zumzum
