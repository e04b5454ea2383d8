/*
 * Keeps downloaded packs on disk, with a folder per pack id and a file per version. Storing and
 * loading both check the id before touching the disk, then derive the same path from id and
 * version. Storing writes the new file first and clears the rest of the folder after that, so a
 * failed write leaves the earlier versions in place.
 */
#include "engine/assets/PackCache.h"

#include <charconv>
#include <string>
#include <system_error>
#include <vector>

#include "engine/assets/FileBytes.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
bool IsPackIdChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
}

std::string VersionFileName(int version) {
    char digits[16];  // room for any int
    // to_chars writes no terminating zero, so the end pointer bounds the text; version 7 gives
    // "7.pack".
    char* end = std::to_chars(digits, digits + sizeof digits, version).ptr;
    return std::string(digits, end) + ".pack";
}
}  // namespace

PackCache::PackCache(std::filesystem::path root) : m_root(std::move(root)) {}

bool PackCache::IsValidPackId(std::string_view packId) {
    // With "/" outside the accepted characters and the two dot names refused, an id is always a
    // single folder name below the root.
    if (packId.empty() || packId == "." || packId == "..") return false;
    for (char c : packId)
        if (!IsPackIdChar(c)) return false;
    return true;
}

bool PackCache::CheckPackId(std::string_view packId) const {
    if (IsValidPackId(packId)) return true;
    std::string line = "pack cache: refused pack id '";
    line += packId;
    line += "'";
    Log::Error(line);
    return false;
}

std::filesystem::path PackCache::PathFor(std::string_view packId, int version) const {
    return m_root / std::string(packId) / VersionFileName(version);
}

bool PackCache::Store(std::string_view packId, int version, std::span<const std::uint8_t> bytes) {
    if (!CheckPackId(packId)) return false;
    std::filesystem::path path = PathFor(packId, version);
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
        Log::Error("pack cache: cannot create '" + path.parent_path().string() + "': " + error.message());
        return false;
    }
    if (!FileBytes::WriteAtomically(path, bytes)) return false;
    RemoveOtherVersions(path);
    return true;
}

std::unique_ptr<AssetPack> PackCache::Load(std::string_view packId, int version) {
    if (!CheckPackId(packId)) return nullptr;
    std::filesystem::path path = PathFor(packId, version);
    std::error_code error;
    // A pack that is not cached is an ordinary outcome and is not logged. A failed query also
    // counts as not cached and deletes nothing.
    if (!std::filesystem::exists(path, error)) return nullptr;
    std::unique_ptr<AssetPack> pack = AssetPack::OpenFile(path);
    if (!pack) {
        Log::Warning("pack cache: deleting unreadable entry '" + path.string() + "'");
        std::filesystem::remove(path, error);
    }
    return pack;
}

void PackCache::RemoveOtherVersions(const std::filesystem::path& kept) const {
    // Collected first and removed afterwards, because whether a directory iterator notices changes
    // made during the walk is unspecified.
    std::vector<std::filesystem::path> others;
    std::error_code error;
    // Iterating over the parent of the kept path gives items the same prefix, so the plain path
    // comparison recognises the kept file. Storing version 5 thus removes "4.pack" and a leftover
    // "3.pack.part" alike.
    std::filesystem::directory_iterator item(kept.parent_path(), error);
    for (; !error && item != std::filesystem::directory_iterator(); item.increment(error))
        if (item->path() != kept) others.push_back(item->path());
    for (const std::filesystem::path& other : others) {
        std::filesystem::remove_all(other, error);
        if (error) Log::Warning("pack cache: cannot remove '" + other.string() + "': " + error.message());
    }
}

}  // namespace engine
