#pragma once
// Colours as hexadecimal texts: "[rrggbb]" tags and "rrggbb(aa)" codes.
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "foundation/utils/UtilFlavor.h"

namespace zumzum {

template <UtilFlavor F>
class ColorText {
  public:
    /// "[rrggbb]" in lowercase hexadecimal, each channel x 255 cut toward zero (clamped to 0..255); no alpha.
    static std::string ConvertColorToString(engine::Color c);
    /// An 8-character "[rrggbb]" tag to an opaque colour; opaque white for any other length or bad digits.
    static engine::Color ConvertStringToColor(std::string_view code);
    /// "rrggbb", plus "aa" when `isHasAlpha`, to a colour (alpha 1 otherwise); opaque white when the text is
    /// too short or holds a non-hexadecimal digit.
    static engine::Color ConvertHexStringToColor(std::string_view hex,
                                                 bool isHasAlpha) requires(F == UtilFlavor::CommonFunction);
};

extern template class ColorText<UtilFlavor::Commonfun>;
extern template class ColorText<UtilFlavor::CommonFunction>;

}  // namespace zumzum
