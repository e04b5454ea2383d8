/*
 * Turns each folder index object under the assets directory into one pack file and writes the
 * lists that go with the packs. Build first makes everything in memory: PackFolder gathers the
 * files an index names and packs them, then ManifestPack lists the finished packs. Each step adds
 * what went wrong to one shared list of problems, and only an empty list lets the writing begin,
 * so a bad asset leaves the output folder untouched.
 */
#include "tools/packtool/PackTool.h"

#include <algorithm>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetName.h"
#include "engine/assets/FileBytes.h"
#include "engine/assets/Md5.h"
#include "engine/assets/PackCache.h"
#include "engine/assets/PackWriter.h"
#include "foundation/resources/ConfigManager.h"
#include "foundation/utils/Commonfun.h"

namespace zumzum {
namespace {

constexpr std::string_view kIndexFolder = "AbIndex";
constexpr std::string_view kAtlasClass = "ResourceSpriteAtlas";

struct BuiltPack {
    std::string id;
    std::vector<std::uint8_t> bytes;
};

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// The files a folder index object lists, and for an atlas the picture its description names.
std::vector<std::string> ListedFiles(const nlohmann::json& object, const std::filesystem::path& root,
                                     std::vector<std::string>& problems) {
    std::vector<std::string> files;
    const nlohmann::json& fields = object.at("fields");
    for (const auto& [key, value] : fields.items()) {
        // Lists are told by their shape, not by name: apart from ids, each array field adds its
        // non-empty strings.
        if (key == "ids" || !value.is_array()) continue;
        for (const nlohmann::json& entry : value)
            if (entry.is_string() && !entry.get<std::string>().empty())
                files.push_back(entry.get<std::string>());
    }
    if (object.value("type", std::string()) != kAtlasClass) return files;
    // Walks a copy, because the loop adds pictures to files: growing the vector could invalidate
    // its iterators, and the pictures would be taken for descriptions.
    for (const std::string& description : std::vector<std::string>(files)) {
        std::optional<std::vector<std::uint8_t>> text = engine::FileBytes::Read(root / description);
        // With exceptions off, broken text parses to a discarded value, and an unreadable file
        // gives null; neither is an object, so one check below catches both.
        nlohmann::json atlas =
            text ? nlohmann::json::parse(text->begin(), text->end(), nullptr, false) : nlohmann::json();
        if (!atlas.is_object() || !atlas.contains("picture")) {
            problems.push_back(description + ": not an atlas description");
            continue;
        }
        // The picture is named relative to its description: ui/icons.json with icons.png gives
        // ui/icons.png. generic_string keeps forward slashes on Windows too.
        std::filesystem::path picture =
            std::filesystem::path(description).parent_path() / atlas["picture"].get<std::string>();
        files.push_back(picture.generic_string());
    }
    return files;
}

std::optional<BuiltPack> PackFolder(const std::filesystem::path& root, const std::filesystem::path& indexFile,
                                    std::vector<std::string>& problems) {
    const std::string relative = std::string(kIndexFolder) + "/" + indexFile.filename().string();
    std::optional<std::vector<std::uint8_t>> indexBytes = engine::FileBytes::Read(indexFile);
    nlohmann::json object =
        indexBytes ? nlohmann::json::parse(indexBytes->begin(), indexBytes->end(), nullptr, false)
                   : nlohmann::json();
    if (!object.is_object() || !object.contains("fields")) {
        problems.push_back(relative + ": not a folder index object");
        return std::nullopt;
    }
    BuiltPack pack{.id = engine::AssetName::OfPath(relative), .bytes = {}};
    // The id serves as file name in the output folder and as name in the manifest, so a bad one
    // ends this pack before its listed files are read.
    if (!engine::PackCache::IsValidPackId(pack.id)) {
        problems.push_back(relative + ": the pack id '" + pack.id + "' is not [a-z0-9_.-]");
        return std::nullopt;
    }
    // The index itself is the pack's first file. Its bytes can be moved out, as the parsed object
    // holds its own data.
    std::vector<engine::PackFile> files{{relative, std::move(*indexBytes)}};
    for (const std::string& name : ListedFiles(object, root, problems)) {
        // A file named twice, or the index naming itself, goes in once; the comparison is by exact
        // text.
        if (std::any_of(files.begin(), files.end(), [&](const auto& file) { return file.path == name; }))
            continue;
        std::optional<std::vector<std::uint8_t>> bytes = engine::FileBytes::Read(root / name);
        if (!bytes) {
            // Noted without stopping, so one run reports every unreadable file of the folder; the
            // entry still keeps Build from writing.
            problems.push_back(relative + ": its file " + name + " cannot be read");
            continue;
        }
        files.push_back({name, std::move(*bytes)});
    }
    std::optional<std::vector<std::uint8_t>> bytes = engine::PackWriter::Build(files);
    if (!bytes) {
        problems.push_back(relative + ": the pack cannot be written");
        return std::nullopt;
    }
    pack.bytes = std::move(*bytes);
    return pack;
}

// Size and hash are taken from the same bytes that Build writes to disk, so they describe the pack
// file as a whole, not the files in it.
std::string VersionLine(const BuiltPack& pack) {
    StringDictionary line;
    line.Set("id", pack.id);
    line.Set("md5", engine::Md5::Hex(pack.bytes));
    line.Set("size", std::to_string(pack.bytes.size()));
    return Commonfun::DictionaryToString(line);
}

std::optional<std::vector<std::uint8_t>> ManifestPack(const std::vector<BuiltPack>& packs) {
    nlohmann::json listed = nlohmann::json::array();
    for (const BuiltPack& pack : packs)
        listed.push_back({{"name", pack.id}, {"dependencies", nlohmann::json::array()}});
    nlohmann::json manifest = {{"type", ConfigManager::kManifestObject}, {"fields", {{"packs", listed}}}};
    return engine::PackWriter::Build(
        {{std::string(ConfigManager::kManifestObject) + ".json", Bytes(manifest.dump(2))}});
}

}  // namespace

PackToolResult PackTool::Build(const std::filesystem::path& assetsDir, const std::filesystem::path& outDir,
                               const std::string& stamp) {
    PackToolResult result;
    std::vector<std::filesystem::path> indexFiles;
    std::error_code error;
    // The error_code forms keep a missing folder from throwing; the loop then ends and the check
    // below reports it. Subfolders are not entered.
    for (std::filesystem::directory_iterator item(assetsDir / kIndexFolder, error), end;
         !error && item != end; item.increment(error))
        if (item->path().extension() == ".json") indexFiles.push_back(item->path());
    if (error || indexFiles.empty()) {
        result.problems.push_back((assetsDir / kIndexFolder).string() + ": no folder index objects");
        return result;
    }
    // Directory order is unspecified; sorting gives the manifest and the version list the same
    // order on each run.
    std::sort(indexFiles.begin(), indexFiles.end());
    std::vector<BuiltPack> packs;
    for (const std::filesystem::path& file : indexFiles)
        if (std::optional<BuiltPack> pack = PackFolder(assetsDir, file, result.problems))
            packs.push_back(std::move(*pack));
    std::optional<std::vector<std::uint8_t>> manifest = ManifestPack(packs);
    if (!manifest) result.problems.push_back("the manifest pack cannot be written");
    // The stamp is the first line of the version list and the packs follow one per line, so a line
    // break in it would pass for a pack line.
    if (stamp.empty() || stamp.find('\n') != std::string::npos)
        result.problems.push_back("the stamp must be one line");
    // Past this point manifest is known to hold a value, since its absence is a problem too.
    if (!result.problems.empty()) return result;

    std::filesystem::create_directories(outDir, error);
    std::string list = stamp;
    for (const BuiltPack& pack : packs) {
        // A failed write does not end the loop, and the id is still added to result.packs, so
        // success shows only in an empty problems list.
        if (!engine::FileBytes::WriteAtomically(outDir / pack.id, pack.bytes))
            result.problems.push_back((outDir / pack.id).string() + " cannot be written");
        list.append("\n").append(VersionLine(pack));
        result.packs.push_back(pack.id);
    }
    const std::pair<std::string_view, std::vector<std::uint8_t>> files[] = {
        {ConfigManager::kManifestPack, *manifest},
        {"CrateonVersion.txt", Bytes(list)},
        {"_BuildingTime.txt", Bytes(stamp)}};
    for (const auto& [name, bytes] : files)
        if (!engine::FileBytes::WriteAtomically(outDir / std::string(name), bytes))
            result.problems.push_back((outDir / std::string(name)).string() + " cannot be written");
    return result;
}

}  // namespace zumzum
