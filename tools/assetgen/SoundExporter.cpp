/*
 * Connects the lookup of a recipe, its rendering to float levels and its encoding as WAV, and
 * writes the results to disk. WavFor does the work for one id in memory, and WriteAll runs it over
 * the id list.
 */
#include "tools/assetgen/SoundExporter.h"

#include <string>
#include <system_error>

#include "engine/assets/FileBytes.h"
#include "engine/core/Log.h"
#include "tools/assetgen/MusicLoops.h"
#include "tools/assetgen/SoundIds.h"
#include "tools/assetgen/SoundRecipeTable.h"
#include "tools/assetgen/SoundSynthesizer.h"
#include "tools/assetgen/WavEncoder.h"

namespace zumzum {

std::vector<std::uint8_t> SoundExporter::WavFor(std::string_view id) {
    // Music is asked first because EffectFor answers for any id, so a loop's id would otherwise
    // come out as an effect.
    const auto music = MusicLoops::For(id);
    const std::vector<float> levels =
        music ? SoundSynthesizer::Render(*music) : SoundSynthesizer::Render(SoundRecipeTable::EffectFor(id));
    return WavEncoder::EncodeMono16(SoundSynthesizer::ToPcm16(levels), SoundSynthesizer::kSampleRate);
}

bool SoundExporter::WriteAll(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        engine::Log::Error("cannot create the folder " + folder.string() + ": " + error.message());
        return false;
    }
    // A failure leaves the files already written in place.
    for (std::string_view id : kSoundIds)
        if (!engine::FileBytes::WriteAtomically(folder / (std::string(id) + ".wav"), WavFor(id)))
            return false;
    return true;
}

}  // namespace zumzum
