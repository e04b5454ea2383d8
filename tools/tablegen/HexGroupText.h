#pragma once
// The two text functions behind the 8-digit groups of integer lists.
#include <string>
#include <string_view>

namespace zumzum {

class HexGroupText {
  public:
    /// Left-pads with "0" to 8 characters; longer texts are unchanged.
    static std::string Static_字段不长度(std::string_view text);
    /// An 8-character text reordered by character pairs 6-7, 4-5, 2-3, 0-1; any other length unchanged.
    static std::string Static_格式化长度为8的数字(std::string_view text);
    /// The little-endian byte dump of a 32-bit integer in upper-case hexadecimal: 1000 gives E8030000.
    static std::string IntGroup(int value);
};

}  // namespace zumzum
