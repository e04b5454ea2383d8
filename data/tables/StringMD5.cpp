/*
 * Hashes the text with OpenSSL and spells the 16 MD5 bytes as 32 lowercase hex digits; a failed
 * digest throws with OpenSSL's reason.
 */
#include "data/tables/StringMD5.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <stdexcept>

namespace zumzum {

std::string StringMD5(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        char cause[256] = "";
        ERR_error_string_n(ERR_get_error(), cause, sizeof cause);
        throw std::runtime_error(std::string("md5file(FileStream fs) fail, error:") + cause);
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // The high half goes first, so the byte 0x0a gives "0a" with its zero kept.
        hex.push_back(kHex[digest[i] >> 4]);
        hex.push_back(kHex[digest[i] & 0xF]);
    }
    return hex;
}

}  // namespace zumzum
