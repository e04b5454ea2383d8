#pragma once
// Text cipher for the query part of a web address: AES-256-ECB with PKCS7 padding, Base64 ciphertext.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace zumzum {

/// A behaviour without state of its own (a scene may carry it); all its operations are static.
class AES : public engine::Behaviour {
  public:
    AES() = default;
    AES(const AES&) = default;

    /// Sets the shared key from the settings (32 bytes of UTF-8); false, logged without the key, otherwise.
    static bool SetAESKey(std::string key);
    /// Whether a valid key has been set.
    static bool HasAESKey();
    /// Base64 ciphertext of `str` under `key` (32 bytes); nullopt for an empty text.
    /// Throws std::invalid_argument for a key of another length.
    static std::optional<std::string> AesEncrypt(std::string_view str, std::string_view key);
    /// Deciphers Base64 text with the shared key; nullopt for an empty text. Throws std::invalid_argument
    /// for text that is not Base64, bad padding, or no key set.
    static std::optional<std::string> AesDecrypt(std::string_view str);
    /// Every byte as "%" and two lowercase hexadecimal digits, letters and digits included.
    static std::string UrlEncode(std::string_view str);
    /// The address with its query replaced by "Encrypt=1&data=" and the enciphered, percent-encoded query;
    /// unchanged when there is no query. Throws std::invalid_argument when no key is set.
    static std::string EncryptURL(std::string_view str);

  private:
    static std::string& Key();
};

}  // namespace zumzum
