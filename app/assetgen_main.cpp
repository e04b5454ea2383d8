// zumzum-assetgen: writes the game's generated assets.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "tools/assetgen/SoundExporter.h"
#include "tools/assetgen/SoundIds.h"

int main(int argc, char** argv) {
    CLI::App app{"Writes the game's generated assets."};
    app.require_subcommand(1);
    std::string soundFolder;
    CLI::App* sounds = app.add_subcommand("sounds", "Write <id>.wav for every sound id.");
    sounds->add_option("out-dir", soundFolder, "Folder to write the sounds into")->required();
    CLI11_PARSE(app, argc, argv);

    if (!zumzum::SoundExporter::WriteAll(soundFolder)) return 1;
    std::printf("wrote %zu sounds to %s\n", zumzum::kSoundIds.size(), soundFolder.c_str());
    return 0;
}
