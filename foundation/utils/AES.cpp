#include "foundation/utils/AES.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"

namespace zumzum {
namespace {
constexpr size_t kKeyBytes = 32;
constexpr std::string_view kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64Encode(const std::vector<unsigned char>& bytes) {
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                  static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(written));
    return text;
}

// Standard Base64 only: whole quads, alphabet characters, at most two "=" at the very end.
std::vector<unsigned char> Base64Decode(std::string_view text) {
    size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    bool wellFormed =
        !text.empty() && text.size() % 4 == 0 &&
        text.substr(0, text.size() - padding).find_first_not_of(kBase64Alphabet) == std::string_view::npos;
    if (!wellFormed) throw std::invalid_argument("text is not Base64");
    std::vector<unsigned char> bytes(text.size() / 4 * 3);
    int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (decoded < 0) throw std::invalid_argument("text is not Base64");
    bytes.resize(static_cast<size_t>(decoded) - padding);
    return bytes;
}

std::vector<unsigned char> Cipher(bool encrypt, std::string_view key, const unsigned char* input,
                                  size_t size) {
    if (key.size() != kKeyBytes) throw std::invalid_argument("the cipher key must be 32 bytes");
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                            &EVP_CIPHER_CTX_free);
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    if (!context ||
        EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, keyBytes, nullptr, encrypt) != 1)
        throw std::runtime_error("cipher could not start");
    std::vector<unsigned char> output(size + 16);
    int length = 0;
    int tail = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &length, input, static_cast<int>(size)) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + length, &tail) != 1)
        throw std::invalid_argument("text does not decipher to padded blocks");
    output.resize(static_cast<size_t>(length + tail));
    return output;
}
}  // namespace

std::string& AES::Key() {
    static std::string key;
    return key;
}

bool AES::SetAESKey(std::string key) {
    if (key.size() != kKeyBytes) {
        engine::Log::Error("AES: the configured key must be 32 bytes; the key was not changed");
        return false;
    }
    Key() = std::move(key);
    return true;
}

bool AES::HasAESKey() {
    return !Key().empty();
}

std::optional<std::string> AES::AesEncrypt(std::string_view str, std::string_view key) {
    if (str.empty()) return std::nullopt;
    return Base64Encode(Cipher(true, key, reinterpret_cast<const unsigned char*>(str.data()), str.size()));
}

std::optional<std::string> AES::AesDecrypt(std::string_view str) {
    if (str.empty()) return std::nullopt;
    if (!HasAESKey()) throw std::invalid_argument("AES: no key is set");
    std::vector<unsigned char> cipherText = Base64Decode(str);
    std::vector<unsigned char> plain = Cipher(false, Key(), cipherText.data(), cipherText.size());
    return std::string(plain.begin(), plain.end());
}

std::string AES::UrlEncode(std::string_view str) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(str.size() * 3);
    for (char c : str) {
        auto byte = static_cast<unsigned char>(c);
        text += '%';
        text += kHex[byte >> 4];
        text += kHex[byte & 15];
    }
    return text;
}

std::string AES::EncryptURL(std::string_view str) {
    size_t mark = str.find('?');
    // An empty query has nothing to hide, and the cipher gives no text for it.
    if (mark == std::string_view::npos || mark == 0 || mark + 1 == str.size()) return std::string(str);
    if (!HasAESKey()) throw std::invalid_argument("AES: no key is set");
    std::string result(str.substr(0, mark));
    result.append("?Encrypt=1&data=").append(UrlEncode(*AesEncrypt(str.substr(mark + 1), Key())));
    return result;
}

}  // namespace zumzum
