/*
 * Runs the tool's commands: each takes plain paths or names, leaves the work to the picture, path
 * and template helpers, and reports as text. Results go to `out` and complaints to `err`; the
 * returned int is 0 on success and 1 when something failed. The picture commands all load through
 * LoadAll, and an unreadable picture does not stop the others from being handled, though the
 * command still returns 1. Pad4 and Centre4 differ only in the reshape function they hand to
 * Rewrite, which overwrites the picture files in place.
 */
#include "tools/assettool/AssetToolCommand.h"

#include <filesystem>
#include <fstream>

#include "tools/assettool/PathTools.h"
#include "tools/assettool/PictureFile.h"
#include "tools/assettool/PictureTools.h"
#include "tools/assettool/ScriptTemplates.h"

namespace zumzum {
namespace {
std::string SizeText(const Bitmap& picture) {
    return std::to_string(picture.width) + "x" + std::to_string(picture.height);
}

// The pictures, with one error line for each that cannot be read.
BitmapMap LoadAll(const std::vector<std::string>& paths, std::ostream& err, bool& failed) {
    std::vector<std::string> failures;
    BitmapMap pictures = PictureTools::LoadBitmap(paths, &failures);
    for (const std::string& path : failures)
        err << path << ": not a picture that can be read\n";
    // Set on each call, not added to, so the caller's earlier value is lost.
    failed = !failures.empty();
    return pictures;
}

// Writes each changed picture over its file, saying old and new size.
bool SaveChanged(const BitmapMap& before, const BitmapMap& after, std::ostream& out, std::ostream& err) {
    bool saved = true;
    for (const auto& [path, picture] : after) {
        // at() throws for an unknown path, so a reshape function may return only paths it was
        // given.
        const Bitmap& old = before.at(path);
        // Only the size is compared: a picture whose pixels changed at the same size would not be
        // written.
        if (old.width == picture.width && old.height == picture.height) continue;
        if (!PictureFile::SavePng(picture, path)) {
            err << path << ": cannot be written\n";
            saved = false;
            continue;
        }
        out << path << ": " << SizeText(old) << " -> " << SizeText(picture) << "\n";
    }
    return saved;
}

// Loads the pictures, reshapes them and writes back each whose size changed.
int Rewrite(const std::vector<std::string>& paths, std::ostream& out, std::ostream& err,
            BitmapMap (*reshape)(const BitmapMap&)) {
    bool failed = false;
    const BitmapMap before = LoadAll(paths, err, failed);
    // Pictures that did load are reshaped and saved even when others failed; the failure only
    // shows in the result.
    const bool saved = SaveChanged(before, reshape(before), out, err);
    return failed || !saved ? 1 : 0;
}

bool WriteLines(const ScriptTemplates::Lines& lines, const std::filesystem::path& path) {
    // Binary mode keeps each line end a single "\n" on Windows too. A file already at this path is
    // replaced.
    std::ofstream file(path, std::ios::binary);
    for (const std::string& line : lines)
        file << line << "\n";
    // Flushing before the check brings out write errors still waiting in the buffer. A file that
    // could not be opened also gives false here.
    return static_cast<bool>(file.flush());
}
}  // namespace

int AssetToolCommand::Pad4(const std::vector<std::string>& pictures, std::ostream& out, std::ostream& err) {
    return Rewrite(pictures, out, err, &PictureTools::ModifyPicSize4ByDic);
}

int AssetToolCommand::Centre4(const std::vector<std::string>& pictures, std::ostream& out,
                              std::ostream& err) {
    return Rewrite(pictures, out, err, &PictureTools::ModifyPicSizeByDic);
}

int AssetToolCommand::PassSizefrom4(const std::vector<std::string>& pictures, std::ostream& out,
                                    std::ostream& err) {
    bool failed = false;
    for (const auto& [path, picture] : PictureTools::PassSizefrom4(LoadAll(pictures, err, failed)))
        out << path << ": " << SizeText(picture) << "\n";
    return failed ? 1 : 0;
}

int AssetToolCommand::ClassifyBitmap(const std::vector<std::string>& pictures, std::ostream& out,
                                     std::ostream& err) {
    bool failed = false;
    for (const auto& [folder, group] : PictureTools::classifyBitmap(LoadAll(pictures, err, failed))) {
        out << folder << ":\n";
        for (const auto& [path, picture] : group)
            out << "  " << path << "\n";
    }
    return failed ? 1 : 0;
}

int AssetToolCommand::SortByFolder(const std::vector<std::string>& paths, std::ostream& out) {
    for (const auto& [folder, inFolder] : PathTools::SortByFolder(paths)) {
        out << folder << ":\n";
        for (const std::string& path : inFolder)
            out << "  " << path << "\n";
    }
    return 0;
}

int AssetToolCommand::List(const std::vector<std::string>& paths, std::ostream& out) {
    for (const std::string& path : paths)
        out << path << "\n";
    return 0;
}

int AssetToolCommand::PanelTemplate(const std::string& name, const std::string& folder, std::ostream& out,
                                    std::ostream& err) {
    // The name becomes file names and code: nothing but an identifier may pass.
    if (!ScriptTemplates::IsClassName(name)) {
        err << name << ": not a class name (letters, digits and _, not starting with a digit)\n";
        return 1;
    }
    // With an error code the call does not throw. If the folder cannot be made, the first
    // WriteLines fails and reports it.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::pair<std::string, ScriptTemplates::Lines> files[] = {
        {name + ".h", ScriptTemplates::WriteDemoCSScriptHeader(name)},
        {name + ".cpp", ScriptTemplates::WriteDemoCSScriptMain(name)},
        {name + "Event.cpp", ScriptTemplates::WriteDemoCSScriptEvent(name)},
        {name + "Btn.cpp", ScriptTemplates::WriteDemoCSScriptBtn(name)},
    };
    for (const auto& [file, lines] : files) {
        const std::filesystem::path path = std::filesystem::path(folder) / file;
        if (!WriteLines(lines, path)) {
            err << path.string() << ": cannot be written\n";
            // Stops at the first failure; files written before it stay on disk.
            return 1;
        }
        out << "wrote " << path.string() << "\n";
    }
    return 0;
}

}  // namespace zumzum
