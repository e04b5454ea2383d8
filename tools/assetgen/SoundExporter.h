#pragma once
// Turns sound ids into WAV files: music ids into their loops, every other id into its effect.
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace zumzum {

class SoundExporter {
  public:
    /// The WAV file (16-bit mono, 22050 Hz) of a sound id; the same bytes on every run.
    static std::vector<std::uint8_t> WavFor(std::string_view id);
    /// Writes "<id>.wav" for every id in kSoundIds into `folder` (created when missing), each file
    /// atomically. False (logged) at the first file that cannot be written.
    static bool WriteAll(const std::filesystem::path& folder);
};

}  // namespace zumzum
