/*
 * Opens a zip archive from a memory buffer with libzip, lists its file entries once, and then
 * serves lookups from that list and reads from the archive by entry index. Open hands the buffer
 * and the archive to the pack before listing, so every later exit releases both through the
 * destructor. Lookups return pointers into the pack's own list, which stay valid only while the
 * pack lives. Failures in opening or reading are reported by null or nullopt rather than by
 * exceptions of this code.
 */
#include "engine/assets/AssetPack.h"

#include <zip.h>

#include "engine/assets/AssetName.h"
#include "engine/assets/FileBytes.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
void LogOpenFailure(const std::string& label, std::string_view reason) {
    std::string line = "asset pack '" + label + "' cannot be opened: ";
    line += reason;
    Log::Error(line);
}

void LogReadFailure(const std::string& label, const PackEntry& entry, std::string_view reason) {
    std::string line = "asset pack '" + label + "': cannot read '" + entry.path + "': ";
    line += reason;
    Log::Error(line);
}

// Lists the file entries; false when the archive's directory cannot be read.
bool ListEntries(zip_t* archive, std::vector<PackEntry>& entries) {
    zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0) return false;
        // libzip marks in `valid` which fields it filled in; name and size are read below, so both
        // bits must be set.
        if (!(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE)) return false;
        std::string path = stat.name;
        // A trailing slash marks a folder. Skipping it makes positions in `entries` drift from
        // those in the archive, which is why each entry keeps its own archiveIndex for reading.
        if (path.empty() || path.back() == '/') continue;
        entries.push_back({.path = path,
                           .assetName = AssetName::OfPath(path),
                           .extension = AssetName::ExtensionOf(path),
                           .size = stat.size,
                           .archiveIndex = static_cast<std::uint64_t>(i)});
    }
    return true;
}
}  // namespace

std::unique_ptr<AssetPack> AssetPack::Open(std::vector<std::uint8_t> bytes, std::string label) {
    if (bytes.empty()) {
        LogOpenFailure(label, "no bytes");
        return nullptr;
    }
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer: the vector goes on owning it and must outlive the
    // archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    // On success the archive takes over the source; on failure the source still belongs to this
    // function, so it is freed below. The error text has to be read before zip_error_fini releases
    // it.
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    if (!archive) {
        if (source) zip_source_free(source);
        LogOpenFailure(label, zip_error_strerror(&error));
        zip_error_fini(&error);
        return nullptr;
    }
    zip_error_fini(&error);
    // The moved vector keeps its buffer, which the archive reads from.
    std::unique_ptr<AssetPack> pack(new AssetPack(std::move(bytes), std::move(label), archive));
    // The pack already owns the archive here, so returning null destroys the pack and closes the
    // archive with it. `label` has been moved from, hence m_label in the log call.
    if (!ListEntries(archive, pack->m_entries)) {
        LogOpenFailure(pack->m_label, zip_strerror(archive));
        return nullptr;
    }
    return pack;
}

std::unique_ptr<AssetPack> AssetPack::OpenFile(const std::filesystem::path& path) {
    std::optional<std::vector<std::uint8_t>> bytes = FileBytes::Read(path);
    if (!bytes) return nullptr;
    return Open(std::move(*bytes), path.string());
}

AssetPack::AssetPack(std::vector<std::uint8_t> bytes, std::string label, zip* archive)
    : m_bytes(std::move(bytes)), m_label(std::move(label)), m_archive(archive) {}

AssetPack::~AssetPack() {
    // Closes the archive without writing anything back. Members are destroyed after this body, so
    // m_bytes is still alive while libzip lets go of it.
    zip_discard(m_archive);
}

template <class Match>
const PackEntry* AssetPack::FindUnique(std::string_view wanted, Match match) const {
    // The scan does not stop at the first match, because a second one turns the answer into null.
    // With matches at positions 2 and 5, `found` is still null at 2 and set at 5, so `several`
    // becomes true there.
    const PackEntry* found = nullptr;
    bool several = false;
    for (const PackEntry& entry : m_entries) {
        if (!match(entry)) continue;
        several = several || found;
        found = &entry;
    }
    if (!several) return found;
    std::string line = "asset pack '" + m_label + "': '";
    line += wanted;
    line += "' is ambiguous: several entries match";
    Log::Warning(line);
    return nullptr;
}

const PackEntry* AssetPack::FindAsset(std::string_view name, std::string_view extension) const {
    // Entry names and extensions were folded when listed, so folding the query once allows plain
    // comparisons in the loop. With "a/pic.png" and "b/Pic.json" in the pack, "PIC" alone is
    // ambiguous, while "PIC" with "PNG" finds the first.
    std::string folded = AssetName::Fold(name);
    std::string foldedExtension = AssetName::Fold(extension);
    return FindUnique(name, [&](const PackEntry& entry) {
        return entry.assetName == folded && (foldedExtension.empty() || entry.extension == foldedExtension);
    });
}

const PackEntry* AssetPack::FindPath(std::string_view path) const {
    // entry.path keeps its original case, so both sides are folded during the comparison. Folders
    // and extension must match too.
    return FindUnique(path,
                      [&](const PackEntry& entry) { return AssetName::SameIgnoringCase(entry.path, path); });
}

std::optional<std::vector<std::uint8_t>> AssetPack::ReadBytes(const PackEntry& entry) const {
    // Checked before the reserve below, so a huge declared size never leads to a huge allocation.
    if (entry.size > kMaxEntryBytes) {
        LogReadFailure(m_label, entry, "entry too large");
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(m_archive, entry.archiveIndex, 0);
    if (!file) {
        LogReadFailure(m_label, entry, zip_strerror(m_archive));
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(entry.size));
    std::uint8_t chunk[64 * 1024];
    // Read to the end, not just `size` bytes: the checksum is verified when the end is reached.
    while (true) {
        zip_int64_t got = zip_fread(file, chunk, sizeof chunk);
        // The limit is applied again to the bytes really inflated, since the declared size may not
        // match them. A negative `got` is tested first, as the cast would turn it into a huge
        // number.
        if (got < 0 || bytes.size() + static_cast<std::size_t>(got) > kMaxEntryBytes) {
            LogReadFailure(m_label, entry, got < 0 ? zip_file_strerror(file) : "entry too large");
            zip_fclose(file);
            return std::nullopt;
        }
        if (got == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    // zip_fclose stands first so that the file is closed whatever the size comparison gives. A
    // total that differs from the listed size, shorter or longer, counts as damage.
    if (zip_fclose(file) != 0 || bytes.size() != entry.size) {
        LogReadFailure(m_label, entry, "damaged entry");
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> AssetPack::ReadText(const PackEntry& entry) const {
    std::optional<std::vector<std::uint8_t>> bytes = ReadBytes(entry);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace engine
