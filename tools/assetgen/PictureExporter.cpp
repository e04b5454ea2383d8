/*
 * Writes the pictures of kPictureFolders below an output folder, either as single PNG files or
 * packed into one sheet per atlas, and a JSON listing that tells where each one is. WriteAll
 * checks that every id has art before it writes anything, then writes folder by folder and leaves
 * the listing for last. The writer and the listing both build their paths with FileIn, so they
 * agree on where a file lies. The first failure ends the run with false, and files already written
 * stay.
 */
#include "tools/assetgen/PictureExporter.h"

#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/assets/FileBytes.h"
#include "engine/core/Log.h"
#include "tools/assetgen/PictureBook.h"

namespace zumzum {
namespace {
// The layout the resource index builder reads: single pictures under "Sprite/<folder>/", each atlas in
// "SpriteAtlas/<atlas>.spriteatlas/" with its description "<atlas>.spriteatlas" beside its sheet.
std::string FolderOf(const PictureFolder& folder) {
    if (folder.atlas.empty()) return "Sprite/" + std::string(folder.name);
    return "SpriteAtlas/" + std::string(folder.atlas) + ".spriteatlas";
}

std::string FileIn(const PictureFolder& folder, std::string_view name, std::string_view extension) {
    return FolderOf(folder) + "/" + std::string(name) + std::string(extension);
}

bool Write(const std::filesystem::path& outFolder, const std::string& file,
           std::span<const std::uint8_t> bytes) {
    // Png() reports failure and pictures without pixels as an empty result, so this is where both
    // become an error.
    if (bytes.empty()) {
        engine::Log::Error("nothing to write for " + (outFolder / file).string());
        return false;
    }
    return engine::FileBytes::WriteAtomically(outFolder / file, bytes);
}

bool WriteText(const std::filesystem::path& outFolder, const std::string& file, const std::string& text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    // Passes a view of the text's bytes without copying; `text` outlives the call.
    return Write(outFolder, file, {bytes, text.size()});
}

bool WriteFolder(const std::filesystem::path& outFolder, const PictureFolder& folder) {
    std::error_code error;
    // A folder that already exists is no error, so the export can run again over its own output.
    std::filesystem::create_directories(outFolder / FolderOf(folder), error);
    if (error) {
        engine::Log::Error("cannot create the folder " + (outFolder / FolderOf(folder)).string() + ": " +
                           error.message());
        return false;
    }
    if (folder.atlas.empty()) {
        for (std::string_view id : folder.ids)
            if (!Write(outFolder, FileIn(folder, id, ".png"), PictureExporter::Paint(folder, id).Png()))
                return false;
        return true;
    }
    const AtlasSheet sheet = PictureExporter::SheetOf(folder);
    // A bare file name is enough for the description, since it lies beside the sheet.
    const std::string picture = std::string(folder.atlas) + ".png";
    // The description is written only once its sheet has been, because && stops at a failure.
    return Write(outFolder, FileIn(folder, folder.atlas, ".png"), sheet.Sheet().Png()) &&
           WriteText(outFolder, FileIn(folder, folder.atlas, ".spriteatlas"), sheet.Description(picture));
}
}  // namespace

Picture PictureExporter::Paint(const PictureFolder& folder, std::string_view id) {
    return PictureBook::Paint(folder.name, id);
}

AtlasSheet PictureExporter::SheetOf(const PictureFolder& folder) {
    std::vector<Picture> pictures;
    for (std::string_view id : folder.ids)
        pictures.push_back(Paint(folder, id));
    // Pack gets two parallel lists: picture i belongs to id i, so both must keep the same order.
    return AtlasSheet::Pack(folder.ids, pictures);
}

std::string PictureExporter::Listing() {
    // The ordered kind keeps entries as inserted, so the listing follows kPictureFolders.
    nlohmann::ordered_json pictures = nlohmann::ordered_json::object();
    nlohmann::ordered_json atlases = nlohmann::ordered_json::object();
    for (const PictureFolder& folder : kPictureFolders) {
        const bool packed = !folder.atlas.empty();
        if (packed)
            atlases[std::string(folder.atlas)] = {
                {"folder", folder.name},
                {"description", FileIn(folder, folder.atlas, ".spriteatlas")},
                {"picture", FileIn(folder, folder.atlas, ".png")}};
        // Ids are the keys across all folders, so a repeated id would keep only its last entry. A
        // packed picture points to its atlas description, not to the sheet.
        for (std::string_view id : folder.ids)
            pictures[std::string(id)] = {
                {"folder", folder.name},
                {"kind", packed ? "SpriteAtlas" : "Sprite"},
                {"atlas", folder.atlas},
                {"file", packed ? FileIn(folder, folder.atlas, ".spriteatlas") : FileIn(folder, id, ".png")}};
    }
    nlohmann::ordered_json listing{{"pictures", std::move(pictures)}, {"atlases", std::move(atlases)}};
    return listing.dump(2) + "\n";
}

bool PictureExporter::WriteAll(const std::filesystem::path& outFolder) {
    // This pass only looks up the art and paints nothing, so a missing recipe is found before any
    // file is touched.
    for (const PictureFolder& folder : kPictureFolders)
        for (std::string_view id : folder.ids)
            if (!PictureBook::For(folder.name, id)) {
                engine::Log::Error("no art draws the picture " + std::string(id));
                return false;
            }
    for (const PictureFolder& folder : kPictureFolders)
        if (!WriteFolder(outFolder, folder)) return false;
    // Reached only when every folder was written.
    return WriteText(outFolder, "pictures.json", Listing());
}

}  // namespace zumzum
