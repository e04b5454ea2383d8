#pragma once
// MD5 of a text's bytes as 32 lower-case hexadecimal digits: the script guid of a table's class.
#include <string>
#include <string_view>

namespace zumzum {

/// Throws std::runtime_error when the digest fails.
std::string StringMD5(std::string_view text);

}  // namespace zumzum
