#pragma once
// Finds an installed font file through fontconfig.
#include <string>

namespace engine {

/// The file of the installed font that best matches `family` (fontconfig may substitute another); empty
/// when fontconfig finds none.
std::string FindFontFile(const std::string& family);

/// The family the game's text is drawn with: one that has the Chinese characters the game shows.
inline constexpr const char* kGameFontFamily = "WenQuanYi Micro Hei";

}  // namespace engine
