// zumzum-assettool: the editor-side picture and path tools, and the source templates of a new panel.
#include <CLI/CLI.hpp>

#include <iostream>

#include "tools/assettool/AssetToolCommand.h"
#include "tools/assettool/PathTools.h"

namespace {
using zumzum::AssetToolCommand;
using zumzum::PathTools;

// A subcommand over one or more paths.
CLI::App* OnPaths(CLI::App& app, const char* name, const char* what, std::vector<std::string>& paths) {
    // The vector is bound by reference and filled during the parse, so it must outlive the app's
    // parsing. The new subcommand is returned so that the caller can attach its callback.
    CLI::App* command = app.add_subcommand(name, what);
    command->add_option("paths", paths, "the files or folders")->required();
    return command;
}

// The path filters over maps take the paths as keys.
std::map<std::string, bool> AsMap(const std::vector<std::string>& paths) {
    // The map sorts the paths and folds duplicates: b, a, b becomes a, b. Input order is lost, and
    // the value true is only a filler.
    std::map<std::string, bool> map;
    for (const std::string& path : paths)
        map.emplace(path, true);
    return map;
}

// Turns a filtered map back into a list, in the map's ascending key order.
std::vector<std::string> Keys(const std::map<std::string, bool>& map) {
    std::vector<std::string> keys;
    for (const auto& entry : map)
        keys.push_back(entry.first);
    return keys;
}
}  // namespace

// Each subcommand does its work in a callback that CLI11 runs inside the parse, and the callback
// leaves its exit code in a shared local.
int main(int argc, char** argv) {
    CLI::App app{"Picture and path tools for the asset sources, and the source templates of a new panel."};
    app.require_subcommand(1);
    // These locals are shared by several subcommands, which works because exactly one subcommand
    // is accepted per run. The callbacks capture them by reference, so they have to be declared
    // ahead of the parse and live through it.
    std::vector<std::string> paths;
    std::string extension, name, folder;
    // Stays 0 for the callbacks that do not assign it, such as path-format.
    int code = 0;

    OnPaths(app, "pad4", "pad each PNG in place to the next multiples of 4, the picture centred", paths)
        ->callback([&] { code = AssetToolCommand::Pad4(paths, std::cout, std::cerr); });
    OnPaths(app, "centre4",
            "re-centre the PNGs on one common size (multiples of 4) and rewrite the changed ones", paths)
        ->callback([&] { code = AssetToolCommand::Centre4(paths, std::cout, std::cerr); });
    OnPaths(app, "pass-size-from4", "list the pictures whose width or height is not a multiple of 4", paths)
        ->callback([&] { code = AssetToolCommand::PassSizefrom4(paths, std::cout, std::cerr); });
    OnPaths(app, "classify-bitmap", "list the pictures grouped by folder", paths)->callback([&] {
        code = AssetToolCommand::ClassifyBitmap(paths, std::cout, std::cerr);
    });
    OnPaths(app, "pass-mete", "list the paths whose extension is not .meta", paths)->callback([&] {
        code = AssetToolCommand::List(PathTools::PassMete(paths), std::cout);
    });
    OnPaths(app, "pass-dir", "list the paths that are not existing folders", paths)->callback([&] {
        code = AssetToolCommand::List(PathTools::PassDir(paths), std::cout);
    });
    // Registered by hand rather than through the helper because another positional comes ahead of
    // the paths.
    CLI::App* removeExtension =
        app.add_subcommand("remove-extension-dic", "list the paths whose extension is not the one given");
    // Positionals are filled in the order they are added, so the extension must be added before
    // the paths. With the arguments .png a.png b.txt, the extension is .png and the paths are
    // a.png and b.txt.
    removeExtension->add_option("extension", extension, "the extension left out, with its dot (.png)")
        ->required();
    removeExtension->add_option("paths", paths, "the paths")->required();
    removeExtension->callback([&] {
        // The filter takes the map by address, so it needs a named map that lives until the call
        // returns.
        const std::map<std::string, bool> map = AsMap(paths);
        code = AssetToolCommand::List(Keys(PathTools::RemoveExtensionDic(&map, extension)), std::cout);
    });
    OnPaths(app, "remove-folder", "list the paths that are not existing folders, sorted", paths)
        ->callback([&] {
            // Going through the map is what sorts this listing and drops repeated paths, unlike
            // pass-dir, which hands over the vector as it was given.
            const std::map<std::string, bool> map = AsMap(paths);
            code = AssetToolCommand::List(Keys(PathTools::RemoveFolder(&map)), std::cout);
        });
    OnPaths(app, "sort-by-folder", "list the paths grouped by folder, in input order", paths)->callback([&] {
        code = AssetToolCommand::SortByFolder(paths, std::cout);
    });
    OnPaths(app, "path-format", "write each path with its separators doubled to //", paths)->callback([&] {
        for (const std::string& path : paths)
            std::cout << PathTools::PathFormat(path) << "\n";
    });
    CLI::App* deleteDir = app.add_subcommand(
        "delete-dir", "delete a folder tree (links are removed, never followed; a web.config file stays)");
    deleteDir->add_option("folder", folder, "the folder")->required();
    deleteDir->callback([&] { PathTools::DeleteDir(folder, std::cout); });
    CLI::App* panel = app.add_subcommand("panel-template", "write the sources of a new panel class");
    panel->add_option("name", name, "the class name")->required();
    // Shares its variable with the positional folder of delete-dir, but here it is a named option,
    // and still required.
    panel->add_option("--out", folder, "the folder to write into")->required();
    panel->callback([&] { code = AssetToolCommand::PanelTemplate(name, folder, std::cout, std::cerr); });

    // The chosen callback has already run when this macro is done. On --help or a parse error it
    // returns from main with CLI11's own exit code, so the return below is reached only after a
    // successful parse.
    CLI11_PARSE(app, argc, argv);
    return code;
}
