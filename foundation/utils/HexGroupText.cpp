/*
 * Pads a short text with zeros to eight characters and reverses the order of the character pairs
 * in an eight-character one; a shorter number has to be padded first, or the reordering returns it
 * as it came.
 */
#include "foundation/utils/HexGroupText.h"

namespace zumzum {
namespace {
constexpr std::size_t kGroupLength = 8;
}  // namespace

template <UtilFlavor F>
std::string HexGroupText<F>::Static_字段不长度(std::string_view text) {
    std::string padded(text.size() < kGroupLength ? kGroupLength - text.size() : 0, '0');
    return padded.append(text);
}

template <UtilFlavor F>
std::string HexGroupText<F>::Static_格式化长度为8的数字(std::string_view text) {
    if (text.size() != kGroupLength) return std::string(text);
    std::string reordered;
    // The index is unsigned, so the loop leaves from inside at 0, before the subtraction could
    // wrap: "12345678" becomes "78563412".
    for (std::size_t pair = kGroupLength - 2;; pair -= 2) {
        reordered.append(text.substr(pair, 2));
        if (pair == 0) return reordered;
    }
}

template class HexGroupText<UtilFlavor::Commonfun>;
template class HexGroupText<UtilFlavor::CommonFunction>;

}  // namespace zumzum
