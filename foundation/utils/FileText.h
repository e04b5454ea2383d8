#pragma once
// Whole-file text reads, line splitting and atomic writes shared by the file operations.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zumzum::file_text {

inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

/// The file's bytes; nullopt when no regular file exists there. Throws filesystem_error on a read failure.
std::optional<std::string> ReadAll(const std::filesystem::path& path);
/// The lines of a text: a leading UTF-8 byte-order mark dropped, breaks at CR LF, LF or CR, no empty
/// line after a final break.
std::vector<std::string> SplitLines(std::string_view text);
/// Replaces the file's content through a temporary file in the same folder and a rename, so a reader
/// sees either the old or the new content. Throws filesystem_error on failure (the temporary is removed).
void WriteAtomically(const std::filesystem::path& path, std::string_view content);

}  // namespace zumzum::file_text
