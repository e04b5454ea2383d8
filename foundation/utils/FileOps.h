#pragma once
// File and folder operations of the common utility library (mostly for tooling). Failures of the file
// layer reach the caller as std::filesystem::filesystem_error or std::runtime_error. Where a missing list or
// dictionary is told apart from an empty one, an input that may be missing is a pointer (null: missing; a
// template parameter, so that `{}` still means the empty value) and one that is created when missing is a
// std::optional.
#include <concepts>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "foundation/utils/UtilFlavor.h"

namespace zumzum {

/// A text-to-text dictionary as these operations fill and print it, in the order of its keys' first adding. A
/// value may be missing (std::nullopt), which is not the empty text.
using TextDictionary = engine::OrderedMap<std::string, std::optional<std::string>>;

// The work behind the facade members below; their comments give the contracts.
namespace files {
void CreateFolder(std::string_view path);
void DeleteFolderContent(std::string_view path);
void MoveFile(UtilFlavor flavor, std::string_view sourceFileName, std::string_view newFileName);
bool CompareFile(std::string_view file1, std::string_view file2);
void LoadAllFile(std::string_view path, TextDictionary& dic);
void LoadFile(std::string_view path, const std::vector<std::string>& suffix, TextDictionary& dic);
void LoadPic(std::string_view path, TextDictionary& dic, bool key);
void PrintTxt(UtilFlavor flavor, std::string_view path, const std::vector<std::string>& list);
void PrintTxt(std::string_view path, const TextDictionary& dic, bool printKey, bool printValue);
std::vector<std::string> LoadTxtFromList(std::string_view path);
void LoadTxtFromDic(std::string_view path, TextDictionary& dic);
bool IsFile(std::string_view path);
std::string FileMD5(std::istream& in);
std::string FileMD5(std::string_view path);
std::int64_t FileSize(std::istream& in);
std::int64_t FileSize(std::string_view path);
}  // namespace files

template <UtilFlavor F>
class FileOps {
  public:
    /// Creates the folder with its missing parents.
    static void Static_CreateFolder(std::string_view path) { files::CreateFolder(path); }
    /// Deletes everything inside an existing folder; the folder itself stays.
    static void Static_DeleteFolder(std::string_view path) { files::DeleteFolderContent(path); }
    /// Copies the source over the target (creating the target's folder); the source stays.
    static void Static_MoveFile(std::string_view sourceFileName, std::string_view newFileName) {
        files::MoveFile(F, sourceFileName, newFileName);
    }
    /// Whether the two files have the same SHA-1 hash.
    static bool Static_CompareFile(std::string_view file1, std::string_view file2) {
        return files::CompareFile(file1, file2);
    }
    /// Adds every entry under the folder, sub-folders first, as full path to name; a repeated key throws.
    static void Static_LoadAllFile(std::string_view path, TextDictionary& dic) {
        files::LoadAllFile(path, dic);
    }
    /// As above, first creating the dictionary when it is missing (also when the folder is).
    static void Static_LoadAllFile(std::string_view path, std::optional<TextDictionary>& dic) {
        files::LoadAllFile(path, dic ? *dic : dic.emplace());
    }
    /// As Static_LoadAllFile, only entries whose full path ends with one of the suffixes.
    static void Static_LoadFile(std::string_view path, const std::vector<std::string>& suffix,
                                TextDictionary& dic) {
        files::LoadFile(path, suffix, dic);
    }
    /// As above, first creating the dictionary when it is missing (also when the folder is).
    static void Static_LoadFile(std::string_view path, const std::vector<std::string>& suffix,
                                std::optional<TextDictionary>& dic) {
        files::LoadFile(path, suffix, dic ? *dic : dic.emplace());
    }
    /// Adds every .png/.jpg file (not .meta) under the existing folder: name to path when key, else path to
    /// name.
    static void Static_LoadPic(std::string_view path, TextDictionary& dic, bool key) {
        files::LoadPic(path, dic, key);
    }
    /// Writes every item followed by "\n" (creating the file's folder).
    static void Static_PrintTxt(std::string_view path, const std::vector<std::string>& list) {
        files::PrintTxt(F, path, list);
    }
    /// As above; a missing list writes nothing (not even an empty file).
    template <std::same_as<std::vector<std::string>> List>
    static void Static_PrintTxt(std::string_view path, const List* list) {
        if (list != nullptr) Static_PrintTxt(path, *list);
    }
    /// Writes path + ".txt": a length line, then each key and/or value followed by "\n" (a missing value
    /// as nothing before its "\n").
    static void Static_PrintTxt(std::string_view path, const TextDictionary& dic, bool printKey,
                                bool printValue) {
        files::PrintTxt(path, dic, printKey, printValue);
    }
    /// As above; a missing dictionary writes nothing.
    template <std::same_as<TextDictionary> Dictionary>
    static void Static_PrintTxt(std::string_view path, const Dictionary* dic, bool printKey,
                                bool printValue) {
        if (dic != nullptr) Static_PrintTxt(path, *dic, printKey, printValue);
    }
    /// The lines of a UTF-8 text file; empty when it does not exist.
    static std::vector<std::string> Static_LoadTxtFromList(std::string_view path) {
        return files::LoadTxtFromList(path);
    }
    /// Empties the dictionary, then fills it from key and value line pairs; the first of a key wins, and a
    /// last key line without its value line gets a missing value.
    static void Static_LoadTxtFromDic(std::string_view path, TextDictionary& dic) {
        files::LoadTxtFromDic(path, dic);
    }
    /// Whether a file exists at the path.
    static bool IsFile(std::string_view path) requires(F == UtilFlavor::Commonfun) {
        return files::IsFile(path);
    }
    /// MD5 of the stream from its current position, 32 lowercase hexadecimal digits.
    static std::string FileMD5(std::istream& in) { return files::FileMD5(in); }
    /// MD5 of the file's content.
    static std::string FileMD5(std::string_view path) requires(F == UtilFlavor::Commonfun) {
        return files::FileMD5(path);
    }
    /// The stream's whole length in bytes.
    static std::int64_t FileSize(std::istream& in) { return files::FileSize(in); }
    /// The file's length in bytes.
    static std::int64_t FileSize(std::string_view path) requires(F == UtilFlavor::Commonfun) {
        return files::FileSize(path);
    }
};

}  // namespace zumzum
