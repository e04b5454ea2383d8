/*
 * Reads whole files as raw bytes, cuts a text into lines and replaces files by way of a sibling
 * temporary. Failures leave as filesystem_error: stream failures go through one helper that takes
 * the code from errno, while the rename supplies its own error code. Nothing is shared between
 * calls except the file system.
 */
#include "foundation/utils/FileText.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

namespace zumzum::file_text {
namespace fs = std::filesystem;

namespace {
[[noreturn]] void Fail(const char* what, const fs::path& path) {
    // An errno of 0 would make the exception carry a "success" code, so EIO stands in for it.
    throw fs::filesystem_error(what, path, std::error_code(errno ? errno : EIO, std::generic_category()));
}
}  // namespace

std::optional<std::string> ReadAll(const fs::path& path) {
    std::error_code ignored;
    // The error_code overload does not throw, so a path whose status cannot be read also ends as
    // nullopt.
    if (!fs::is_regular_file(path, ignored)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail("cannot open file for reading", path);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) Fail("cannot read file", path);
    return bytes;
}

std::vector<std::string> SplitLines(std::string_view text) {
    if (text.starts_with(kUtf8Bom)) text.remove_prefix(kUtf8Bom.size());
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        // CR LF is one break, so the LF is skipped here: "a\r\nb" gives "a" and "b" with no empty
        // line between.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // After a final break start equals the size and nothing is added; breaks in a row still give
    // empty lines, as in "a\n\nb".
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

void WriteAtomically(const fs::path& path, std::string_view content) {
    fs::path temporary = path;
    temporary += ".tmp";
    {
        // The enclosing block closes this stream before the rename below.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) Fail("cannot open temporary file for writing", temporary);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        // Pushes buffered bytes out now, so that a failed write shows in the check that follows.
        out.flush();
        if (!out) {
            // Closed first because Windows refuses to delete a file that is still open.
            out.close();
            std::error_code ignored;
            fs::remove(temporary, ignored);
            Fail("cannot write temporary file", temporary);
        }
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw fs::filesystem_error("cannot replace file", temporary, path, error);
    }
}

}  // namespace zumzum::file_text
