/*
 * Computes MD5 digests through OpenSSL and compares them as hex text. A failed computation yields
 * an empty string, which the comparison treats as a mismatch.
 */
#include "engine/assets/Md5.h"

#include <openssl/evp.h>

#include "engine/assets/AssetName.h"
#include "engine/core/Log.h"

namespace engine {

std::string Md5::Hex(std::span<const std::uint8_t> bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        Log::Error("md5 digest failed");
        return {};
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // The high four bits come first: the byte 0xa7 is written as "a7".
        hex += kDigits[digest[i] >> 4];
        hex += kDigits[digest[i] & 0x0f];
    }
    return hex;
}

bool Md5::Matches(std::span<const std::uint8_t> bytes, std::string_view expectedHex) {
    // The length is checked first, so an empty or cut-off digest is refused without hashing the
    // data.
    if (expectedHex.size() != 32) return false;
    std::string actual = Hex(bytes);
    return !actual.empty() && AssetName::SameIgnoringCase(actual, expectedHex);
}

}  // namespace engine
