/*
 * Copies the text into a stream, because the digest helper reads its input from one.
 */
#include "data/tables/format/StringMD5.h"

#include <sstream>

#include "foundation/utils/Digest.h"

namespace zumzum {

std::string StringMD5(std::string_view text) {
    std::istringstream in{std::string(text)};
    return digest::Md5Hex(in);
}

}  // namespace zumzum
