/*
 * Does the file work behind the FileOps facade. Folder listings go through SortedEntries and
 * WalkSubFoldersFirst and enter the dictionary by StrictAdd. Copying, hashing and measuring by
 * path start at OpenForReading, which throws when the file cannot be opened, whereas the line
 * readers get an optional text and treat a missing one as no lines. Writers build the whole
 * content in memory and hand it to file_text::WriteAtomically, after EnsureFolderOf where the
 * target's folder is to be created.
 */
#include "foundation/utils/FileOps.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "foundation/utils/Digest.h"
#include "foundation/utils/FileText.h"
#include "foundation/utils/PathOps.h"
#include "foundation/utils/UtilOpsTexts.h"

namespace zumzum::files {
namespace fs = std::filesystem;

namespace {
fs::path PathOf(std::string_view text) {
    return fs::path(std::string(text));
}

std::ifstream OpenForReading(std::string_view path) {
    // Binary mode keeps hashes, copies and sizes true to the bytes on disk.
    std::ifstream in(PathOf(path), std::ios::binary);
    if (!in)
        throw fs::filesystem_error("cannot open file", PathOf(path),
                                   std::make_error_code(std::errc::no_such_file_or_directory));
    return in;
}

// A dictionary add that refuses a key already present, as the loaders promise.
void StrictAdd(TextDictionary& dic, std::string key, std::string value) {
    // A throw in the middle of a walk leaves the pairs added so far in the dictionary.
    if (dic.Contains(key))
        throw std::invalid_argument("an item with the same key has already been added: " + key);
    dic.Set(key, std::move(value));
}

// Entries of one folder in name order, so a walk is the same on every file system.
std::vector<fs::path> SortedEntries(const fs::path& folder, bool foldersOnly) {
    // The list is complete before a caller acts on it, so DeleteFolderContent can remove entries
    // without disturbing a running iteration.
    std::vector<fs::path> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (!foldersOnly || entry.is_directory()) entries.push_back(entry.path());
    std::sort(entries.begin(), entries.end());
    return entries;
}

// Sub-folders first (depth first), then the folder's own entries, each offered to `add`.
template <class Add>
void WalkSubFoldersFirst(const fs::path& folder, bool filesOnly, const Add& add) {
    // For a folder a holding x.txt, next to a file b.txt, the order is a/x.txt, a, b.txt;
    // filesOnly leaves out a.
    for (const fs::path& sub : SortedEntries(folder, true))
        WalkSubFoldersFirst(sub, filesOnly, add);
    for (const fs::path& entry : SortedEntries(folder, false))
        if (!filesOnly || fs::is_regular_file(entry)) add(entry);
}

// The folder a written file needs, or nothing when the path names no folder.
std::optional<std::string> TargetFolder(UtilFlavor flavor, std::string_view path) {
    // Commonfun's folder text is the whole path when it has no separator: that is a file name, not a folder.
    if (flavor == UtilFlavor::Commonfun && path.find_first_of("/\\\"") == std::string_view::npos)
        return std::nullopt;
    std::string folder = paths::GetFolderByPaht(flavor, path);
    if (folder.empty()) return std::nullopt;
    return folder;
}

void EnsureFolderOf(UtilFlavor flavor, std::string_view path) {
    if (std::optional<std::string> folder = TargetFolder(flavor, path)) CreateFolder(*folder);
}
}  // namespace

void CreateFolder(std::string_view path) {
    if (!fs::exists(PathOf(path))) fs::create_directories(PathOf(path));
}

void DeleteFolderContent(std::string_view path) {
    fs::path folder = PathOf(path);
    if (!fs::is_directory(folder)) return;
    // remove_all takes sub-folders with their content, but a symbolic link without its target.
    for (const fs::path& entry : SortedEntries(folder, false))
        fs::remove_all(entry);
}

void MoveFile(UtilFlavor flavor, std::string_view sourceFileName, std::string_view newFileName) {
    // The folder is made before the source is opened, so it remains even when that opening throws.
    EnsureFolderOf(flavor, newFileName);
    std::ifstream source = OpenForReading(sourceFileName);
    // The whole source is held in memory before the target is written, so both names may mean the
    // same file.
    std::string bytes((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
    if (source.bad())
        throw fs::filesystem_error("cannot read file", PathOf(sourceFileName), std::error_code());
    // The rename inside replaces an existing target in one step.
    file_text::WriteAtomically(PathOf(newFileName), bytes);
}

bool CompareFile(std::string_view file1, std::string_view file2) {
    std::ifstream first = OpenForReading(file1);
    std::ifstream second = OpenForReading(file2);
    return digest::Sha1Hex(first) == digest::Sha1Hex(second);
}

void LoadAllFile(std::string_view path, TextDictionary& dic) {
    LoadFile(path, {""}, dic);
}

void LoadFile(std::string_view path, const std::vector<std::string>& suffix, TextDictionary& dic) {
    fs::path folder = PathOf(path);
    // A missing folder adds nothing here, whereas LoadPic throws for it.
    if (!fs::is_directory(folder)) return;
    WalkSubFoldersFirst(folder, false, [&](const fs::path& entry) {
        std::string full = entry.string();
        // The test is case-sensitive and covers folders as well, since the walk gets filesOnly as
        // false. An empty suffix list selects nothing.
        bool wanted = std::any_of(suffix.begin(), suffix.end(),
                                  [&](const std::string& s) { return full.ends_with(s); });
        if (wanted) StrictAdd(dic, full, entry.filename().string());
    });
}

void LoadPic(std::string_view path, TextDictionary& dic, bool key) {
    fs::path folder = PathOf(path);
    if (!fs::is_directory(folder))
        throw fs::filesystem_error("folder not found", folder,
                                   std::make_error_code(std::errc::no_such_file_or_directory));
    WalkSubFoldersFirst(folder, true, [&](const fs::path& entry) {
        std::string full = entry.string();
        bool picture = full.find(".png") != std::string::npos || full.find(".jpg") != std::string::npos;
        // A name like a.png.meta contains ".png" too, so it has to be turned away separately.
        if (!picture || full.find(".meta") != std::string::npos) return;
        std::string name = entry.filename().string();
        // Keyed by name, two pictures of the same name in different sub-folders collide and
        // StrictAdd throws; full paths do not repeat within one walk.
        if (key)
            StrictAdd(dic, name, full);
        else
            StrictAdd(dic, full, name);
    });
}

void PrintTxt(UtilFlavor flavor, std::string_view path, const std::vector<std::string>& list) {
    EnsureFolderOf(flavor, path);
    std::string text;
    for (const std::string& item : list)
        text.append(item).append("\n");
    file_text::WriteAtomically(PathOf(path), text);
}

void PrintTxt(std::string_view path, const TextDictionary& dic, bool printKey, bool printValue) {
    std::string_view header = util_texts::kDictionaryLengthLine;
    size_t slot = header.find("{0}");
    // The header must contain "{0}": the entry count replaces those three characters, and slot + 3
    // resumes right behind them.
    std::string text(header.substr(0, slot));
    text.append(std::to_string(dic.size())).append(header.substr(slot + 3));
    for (const auto& [entryKey, entryValue] : dic) {
        if (printKey) text.append(entryKey).append("\n");
        if (printValue) text.append(entryValue.value_or("")).append("\n");
    }
    file_text::WriteAtomically(PathOf(std::string(path) + ".txt"), text);
}

std::vector<std::string> LoadTxtFromList(std::string_view path) {
    std::optional<std::string> text = file_text::ReadAll(PathOf(path));
    return text ? file_text::SplitLines(*text) : std::vector<std::string>{};
}

void LoadTxtFromDic(std::string_view path, TextDictionary& dic) {
    // Clearing comes before reading, so a missing file leaves the dictionary empty rather than
    // unchanged.
    dic.Clear();
    std::vector<std::string> lines = LoadTxtFromList(path);
    // The step of two keeps the pairs aligned even when a repeated key is skipped: the lines k, 1,
    // k, 2, m give k = 1 and m without a value.
    for (size_t i = 0; i < lines.size(); i += 2) {
        if (dic.Contains(lines[i])) continue;
        dic.Set(lines[i], i + 1 < lines.size() ? std::optional<std::string>(lines[i + 1]) : std::nullopt);
    }
}

bool IsFile(std::string_view path) {
    std::error_code ignored;
    // The error_code overload turns a failed lookup into false instead of an exception.
    return fs::is_regular_file(PathOf(path), ignored);
}

std::string FileMD5(std::istream& in) {
    // Only hashing failures get the prefix; the path overload opens its file before entering this
    // try, so that filesystem_error arrives unchanged.
    try {
        return digest::Md5Hex(in);
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string(util_texts::kMd5Failed) + error.what());
    }
}

std::string FileMD5(std::string_view path) {
    std::ifstream in = OpenForReading(path);
    return FileMD5(in);
}

std::int64_t FileSize(std::istream& in) {
    std::istream::pos_type current = in.tellg();
    in.seekg(0, std::ios::end);
    std::istream::pos_type end = in.tellg();
    // The read position is put back so that the caller can read on. The end counts from the start
    // of the stream: 100 bytes with the position at 40 still give 100.
    in.seekg(current);
    if (current == std::istream::pos_type(-1) || end == std::istream::pos_type(-1))
        throw std::runtime_error("stream length unknown");
    return static_cast<std::int64_t>(end);
}

std::int64_t FileSize(std::string_view path) {
    std::ifstream in = OpenForReading(path);
    return FileSize(in);
}

}  // namespace zumzum::files
