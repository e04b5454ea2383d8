#pragma once
// The two text steps that lay an 8-digit hexadecimal number out as its little-endian bytes.
#include <string>
#include <string_view>

#include "foundation/utils/UtilFlavor.h"

namespace zumzum {

template <UtilFlavor F>
class HexGroupText {
  public:
    /// Left-pads with "0" to 8 characters; longer texts are unchanged.
    static std::string Static_字段不长度(std::string_view text);
    /// An 8-character text reordered by character pairs 6-7, 4-5, 2-3, 0-1; any other length unchanged.
    static std::string Static_格式化长度为8的数字(std::string_view text);
};

extern template class HexGroupText<UtilFlavor::Commonfun>;
extern template class HexGroupText<UtilFlavor::CommonFunction>;

}  // namespace zumzum
