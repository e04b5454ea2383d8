/*
 * Reads answers without throwing, so a malformed one becomes null or an empty text.
 */
#include "services/sdk/SdkAnswer.h"

namespace zumzum {

std::optional<nlohmann::json> SdkAnswer::Object(const std::string& text) {
    // With exceptions off, broken text parses to a discarded value, which is not an object.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_object()) return std::nullopt;
    return parsed;
}

std::string SdkAnswer::Text(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace zumzum
