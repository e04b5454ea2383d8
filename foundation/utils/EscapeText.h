#pragma once
// "\uXXXX" escapes in texts.
#include <string>
#include <string_view>

#include "foundation/utils/UtilFlavor.h"

namespace zumzum {

template <UtilFlavor F>
class EscapeText {
  public:
    /// Every backslash + "u" + four hexadecimal digits replaced by that character in UTF-8; a surrogate pair
    /// of escapes makes one character, a lone surrogate U+FFFD. The rest is unchanged.
    static std::string Static_Unicode2String(std::string_view source);
};

extern template class EscapeText<UtilFlavor::Commonfun>;
extern template class EscapeText<UtilFlavor::CommonFunction>;

}  // namespace zumzum
