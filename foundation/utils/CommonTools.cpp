#include "foundation/utils/CommonTools.h"

#include <string>

#include "foundation/utils/ColorText.h"

namespace zumzum {
namespace {
void EraseAll(std::string& text, std::string_view part) {
    // One left-to-right pass, like a plain replace: a part formed by a removal stays.
    for (std::size_t found = 0; (found = text.find(part, found)) != std::string::npos;)
        text.erase(found, part.size());
}
}  // namespace

engine::Color CommonTools::HexToColor(std::string_view hex) {
    if (hex.empty()) return engine::Color::white();
    std::string digits(hex);
    EraseAll(digits, "0x");
    EraseAll(digits, "#");
    constexpr std::size_t kWithAlpha = 8;
    return ColorText<UtilFlavor::CommonFunction>::ConvertHexStringToColor(digits,
                                                                          digits.size() == kWithAlpha);
}

}  // namespace zumzum
