/*
 * Hashes a stream block by block with the OpenSSL algorithm the two entry points pick and spells
 * the result as hexadecimal text, so memory use does not grow with the input.
 */
#include "foundation/utils/Digest.h"

#include <openssl/evp.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace zumzum::digest {
namespace {
std::string HexDigest(std::istream& in, const EVP_MD* algorithm) {
    // The deleter frees the context on the throwing paths too.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), algorithm, nullptr) != 1)
        throw std::runtime_error("digest could not start");
    std::array<char, 16384> buffer;
    while (in) {
        in.read(buffer.data(), buffer.size());
        // The last read usually comes up short and puts the stream in a failed state, yet its
        // gcount() bytes still have to be hashed.
        if (in.gcount() > 0 && EVP_DigestUpdate(context.get(), buffer.data(), in.gcount()) != 1)
            throw std::runtime_error("digest update failed");
    }
    if (in.bad()) throw std::runtime_error("stream read failed");
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest;
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1)
        throw std::runtime_error("digest could not finish");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        // The high half goes first: the byte 0xA7 becomes "a7".
        text += kHex[digest[i] >> 4];
        text += kHex[digest[i] & 15];
    }
    return text;
}
}  // namespace

std::string Md5Hex(std::istream& in) {
    return HexDigest(in, EVP_md5());
}

std::string Sha1Hex(std::istream& in) {
    return HexDigest(in, EVP_sha1());
}

}  // namespace zumzum::digest
