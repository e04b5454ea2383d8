#pragma once
// Turns the picture ids into files, folder by folder:
//   <out>/<Folder>/<id>.png                          a picture of a single-picture folder
//   <out>/<Folder>/<atlas>.png and <atlas>.json      the sheet and description of an atlas folder
//   <out>/pictures.json                              the listing, for the resource index:
//     {"pictures": {"<id>": {"folder", "kind" ("Sprite" or "SpriteAtlas"), "atlas" (empty for a single
//                             picture), "file" (its PNG, or its atlas's description)}, ...},
//      "atlases":  {"<atlas>": {"folder", "description", "picture"}, ...}}
// Files are named relative to <out> with '/' between folders.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/assetgen/AtlasSheet.h"
#include "tools/assetgen/PictureIds.h"

namespace zumzum {

class PictureExporter {
  public:
    /// The picture of `id` as `folder` holds it (before any packing).
    static Picture Paint(const PictureFolder& folder, std::string_view id);
    /// Every picture of an atlas folder packed onto its sheet.
    static AtlasSheet SheetOf(const PictureFolder& folder);
    /// The text of pictures.json.
    static std::string Listing();
    /// Writes every folder of kPictureFolders and the listing under `outFolder` (folders created when
    /// missing), each file atomically. False (logged) at the first file or folder that cannot be written.
    static bool WriteAll(const std::filesystem::path& outFolder);
};

}  // namespace zumzum
