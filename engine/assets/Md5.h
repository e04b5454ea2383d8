#pragma once
// MD5 digests of downloaded packs, written as 32 lower-case hex digits like the pack version list gives them.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class Md5 {
  public:
    /// The digest of `bytes` as 32 lower-case hex digits.
    static std::string Hex(std::span<const std::uint8_t> bytes);
    /// Whether `bytes` have the digest `expectedHex` (32 hex digits, either case); false for any other text.
    static bool Matches(std::span<const std::uint8_t> bytes, std::string_view expectedHex);
};

}  // namespace engine
