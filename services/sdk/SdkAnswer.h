#pragma once
// Reading the SDK's answers: each is a JSON object whose keys are the record's field names.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace zumzum {

class SdkAnswer {
  public:
    SdkAnswer() = delete;

    /// The text as a JSON object; null for any other text.
    static std::optional<nlohmann::json> Object(const std::string& text);
    /// The text field `key`; empty when it is missing or not a text.
    static std::string Text(const nlohmann::json& object, const char* key);
};

}  // namespace zumzum
