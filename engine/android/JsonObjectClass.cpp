/*
 * Implements the JSON object class by checking the text once at construction and then keeping only
 * that text, which both toString paths return.
 */
#include "engine/android/JsonObjectClass.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

class JsonObject final : public AndroidInstance {
  public:
    explicit JsonObject(std::string text) : m_text(std::move(text)) {}
    AndroidValue Call(const std::string& method, const AndroidArgs& args) override {
        if (method == "toString" && args.empty()) return m_text;
        return AndroidInstance::Call(method, args);
    }
    std::string ToString() const override { return m_text; }

  private:
    std::string m_text;
};

}  // namespace

std::shared_ptr<AndroidInstance> JsonObjectClass::Construct(const AndroidArgs& args) {
    const std::string* text = args.size() == 1 ? std::get_if<std::string>(&args[0]) : nullptr;
    if (text == nullptr) throw AndroidJavaException("org.json.JSONException: a JSONObject takes one text");
    // With exceptions off, malformed text parses to a discarded value, which is not an object
    // either; the one test below thus rejects both "{" and "[1]".
    const nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
    if (!parsed.is_object()) throw AndroidJavaException("org.json.JSONException: not a JSON object");
    // Keeping the given text preserves its spacing and key order, which dumping the parsed value
    // would not.
    return std::make_shared<JsonObject>(*text);
}

}  // namespace engine
