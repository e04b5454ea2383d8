#include "tools/tablegen/TableSourceFolder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <system_error>

#include "foundation/utils/Commonfun.h"
#include "tools/tablegen/TableGenError.h"

namespace zumzum {
namespace {

// A sheet number, then the sheet name as a workbook allows it (letters, digits and "_", at most 31).
const std::regex kSheetFileName("([1-9][0-9]{0,3})_([A-Za-z0-9_]{1,31})\\.csv");
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kHeadLines = 3;  // comment, name and type

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in) throw TableGenError("cannot read " + path.string());
    return bytes.str();
}

// Bytes in the sequence a lead byte opens, and the value bits it carries; 0 bytes for a byte that opens none.
std::pair<std::size_t, char32_t> Lead(unsigned char byte) {
    if (byte < 0x80) return {1, byte};
    if ((byte & 0xE0) == 0xC0) return {2, byte & 0x1Fu};
    if ((byte & 0xF0) == 0xE0) return {3, byte & 0x0Fu};
    if ((byte & 0xF8) == 0xF0) return {4, byte & 0x07u};
    return {0, 0};
}

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view text) {
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    for (std::size_t at = 0; at < text.size();) {
        auto [length, value] = Lead(static_cast<unsigned char>(text[at]));
        if (length == 0 || at + length > text.size()) return false;
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xC0) != 0x80) return false;
            value = value << 6 | (next & 0x3Fu);
        }
        if (value < kLeast[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
        at += length;
    }
    return true;
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return lines;
}

// The one way to write the fields as a line: quoted exactly when they hold a comma. A line written any other
// way (a double quote inside a cell, quotes around a plain field) could read back as other cells.
std::string PlainLine(const WorkbookRow& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ',';
        const bool quoted = fields[i].find(',') != std::string::npos;
        if (quoted) line += '"';
        line += fields[i];
        if (quoted) line += '"';
    }
    return line;
}

bool IsBlank(const WorkbookRow& row) {
    return std::all_of(row.begin(), row.end(), [](const std::string& cell) { return cell.empty(); });
}

WorkbookSheet ReadSheet(const std::filesystem::path& path, std::string name) {
    const std::string where = path.filename().string();
    std::string bytes = ReadBytes(path);
    if (std::string_view(bytes).starts_with(kByteOrderMark)) bytes.erase(0, kByteOrderMark.size());
    if (!IsUtf8(bytes)) throw TableGenError(where + " is not UTF-8 text");
    // A workbook cell ends at a NUL, so a cell holding one would not reach the table whole.
    if (const auto nul = bytes.find('\0'); nul != std::string::npos)
        throw TableGenError(where + " line " +
                            std::to_string(std::count(bytes.begin(), bytes.begin() + nul, '\n') + 1) +
                            " holds a NUL byte, which no cell may hold");
    WorkbookSheet sheet{std::move(name), {}};
    const auto lines = Lines(bytes);
    for (std::size_t r = 0; r < lines.size(); ++r) {
        WorkbookRow fields = Commonfun::ResolveCSV(lines[r]);
        const std::string plain = PlainLine(fields);
        const bool holdsQuote = std::any_of(fields.begin(), fields.end(), [](const std::string& cell) {
            return cell.find('"') != std::string::npos;
        });
        if (plain != lines[r] || holdsQuote)
            throw TableGenError(where + " line " + std::to_string(r + 1) +
                                " is not in plain form: quote a field exactly when it holds a comma, and "
                                "put no double quote inside a cell (it reads as: " +
                                plain + ")");
        sheet.rows.push_back(std::move(fields));
    }
    if (sheet.rows.size() < kHeadLines)
        throw TableGenError(where + " needs its comment, name and type lines before the records");
    const std::size_t width = sheet.rows[1].size();
    for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
        const std::string line = where + " line " + std::to_string(r + 1);
        if (sheet.rows[r].size() != width)
            throw TableGenError(line + " has " + std::to_string(sheet.rows[r].size()) +
                                " fields, the name line " + std::to_string(width));
        if (r >= kHeadLines && IsBlank(sheet.rows[r])) throw TableGenError(line + " is blank");
    }
    return sheet;
}

}  // namespace

Workbook TableSourceFolder::Read(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        throw TableGenError("the table source " + folder.string() + " is not a folder");
    std::map<int, std::pair<std::filesystem::path, std::string>> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(".")) continue;
        std::smatch match;
        if (!entry.is_regular_file() || !std::regex_match(name, match, kSheetFileName))
            throw TableGenError("the table source " + folder.string() + " holds \"" + name +
                                "\", which is not a sheet file named <number>_<sheet name>.csv");
        const int number = std::stoi(match[1].str());
        if (!files.try_emplace(number, entry.path(), match[2].str()).second)
            throw TableGenError("the table source " + folder.string() + " has two sheet files numbered " +
                                match[1].str());
    }
    if (files.empty()) throw TableGenError("the table source " + folder.string() + " holds no sheet file");
    Workbook workbook;
    for (auto& [number, file] : files)
        workbook.sheets.push_back(ReadSheet(file.first, std::move(file.second)));
    return workbook;
}

}  // namespace zumzum
