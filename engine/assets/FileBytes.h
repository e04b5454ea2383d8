#pragma once
// Whole-file reads and writes. A write goes to a temporary name beside the target and is renamed over it, so
// the target name only ever shows a complete file.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class FileBytes {
  public:
    /// The whole file; nullopt (logged with the path and reason) when it cannot be read.
    static std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& path);
    /// Writes `bytes` to `path` + ".part", flushes it to disk and renames it to `path`. False (logged; the
    /// temporary file removed, an earlier file under `path` untouched) when any step fails.
    static bool WriteAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    /// The temporary name WriteAtomically writes before the rename.
    static std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);
};

}  // namespace engine
