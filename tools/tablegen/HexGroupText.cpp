/*
 * Formats integers as fixed groups of eight hexadecimal digits with the lowest byte first.
 * IntGroup chains the other two functions: padding must come before reordering, which leaves a
 * text of any other length as it is.
 */
#include "tools/tablegen/HexGroupText.h"

#include <cctype>
#include <charconv>
#include <cstdint>

namespace zumzum {

std::string HexGroupText::Static_字段不长度(std::string_view text) {
    std::string padded(text.size() < 8 ? 8 - text.size() : 0, '0');
    return padded.append(text);
}

std::string HexGroupText::Static_格式化长度为8的数字(std::string_view text) {
    if (text.size() != 8) return std::string(text);
    std::string reordered;
    // The index is unsigned, so the loop leaves at pair 0 before the subtraction could wrap.
    for (std::size_t pair = 6;; pair -= 2) {
        reordered.append(text.substr(pair, 2));
        if (pair == 0) return reordered;
    }
}

std::string HexGroupText::IntGroup(int value) {
    char digits[8];
    // The unsigned cast gives negative numbers their two's complement digits: -1 becomes FFFFFFFF,
    // while 255 goes from FF over 000000FF to FF000000.
    const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<std::uint32_t>(value), 16).ptr;
    std::string hex(digits, end);
    for (char& c : hex)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return Static_格式化长度为8的数字(Static_字段不长度(hex));
}

}  // namespace zumzum
