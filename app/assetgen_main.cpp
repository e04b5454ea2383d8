// zumzum-assetgen: writes the game's generated assets.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "engine/assets/FileBytes.h"
#include "tools/assetgen/AnimationExporter.h"
#include "tools/assetgen/ContactSheet.h"
#include "tools/assetgen/PictureExporter.h"
#include "tools/assetgen/PictureIds.h"
#include "tools/assetgen/SoundExporter.h"
#include "tools/assetgen/SoundIds.h"

// CLI11 fills the folder and file strings while it parses, and the blocks after the parse then do
// the work of the chosen subcommand. The exit code is 1 as soon as a write reports failure,
// otherwise 0.
int main(int argc, char** argv) {
    CLI::App app{"Writes the game's generated assets."};
    // Exactly one subcommand is required, so a bare call ends in a parse error and at most one of
    // the blocks below runs.
    app.require_subcommand(1);
    std::string soundFolder;
    CLI::App* sounds = app.add_subcommand("sounds", "Write <id>.wav for every sound id.");
    sounds->add_option("out-dir", soundFolder, "Folder to write the sounds into")->required();
    std::string pictureFolder;
    CLI::App* pictures =
        app.add_subcommand("pictures", "Write every picture, the atlases and their listing pictures.json.");
    pictures->add_option("out-dir", pictureFolder, "Folder to write the picture folders into")->required();
    std::string animationFolder;
    CLI::App* animations = app.add_subcommand(
        "animations", "Write the placeholder skeletons and avatar clips under a resource folder.");
    animations->add_option("res-dir", animationFolder, "The resource folder (\"Res\") to write into")
        ->required();
    std::string sheetFile;
    CLI::App* sheet =
        app.add_subcommand("sheet", "Write one PNG page of every picture at the size the window shows it.");
    sheet->add_option("file", sheetFile, "The PNG file to write")->required();
    // The macro returns from main by itself on --help or a bad command line, so nothing below runs
    // with a required path unset.
    CLI11_PARSE(app, argc, argv);

    if (sounds->parsed()) {
        if (!zumzum::SoundExporter::WriteAll(soundFolder)) return 1;
        std::printf("wrote %zu sounds to %s\n", zumzum::kSoundIds.size(), soundFolder.c_str());
    }
    if (pictures->parsed()) {
        if (!zumzum::PictureExporter::WriteAll(pictureFolder)) return 1;
        // The total is summed over the folders: two folders with 3 and 5 ids are reported as 8
        // pictures in 2 folders.
        std::size_t count = 0;
        for (const zumzum::PictureFolder& folder : zumzum::kPictureFolders)
            count += folder.ids.size();
        std::printf("wrote %zu pictures in %zu folders to %s\n", count, zumzum::kPictureFolders.size(),
                    pictureFolder.c_str());
    }
    if (animations->parsed()) {
        if (!zumzum::AnimationExporter::WriteAll(animationFolder)) return 1;
        // The counts come from the recipe lists, not from the exporter, so this line must stay
        // behind the success check.
        std::printf("wrote %zu skeletons and %zu avatar clips to %s\n",
                    zumzum::AnimationRecipes::Skeletons().size(),
                    zumzum::AnimationRecipes::AvatarClips().size(), animationFolder.c_str());
    }
    // The && keeps the page from being drawn unless this subcommand was chosen. On success it
    // prints nothing.
    if (sheet->parsed() && !engine::FileBytes::WriteAtomically(sheetFile, zumzum::ContactSheet::Page().Png()))
        return 1;
    return 0;
}
