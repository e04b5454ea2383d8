/*
 * Writes the calls and messages of the Android interface to a file, one JSON object per line. Call
 * and Message each build an object, pass its argument and message texts through Redacted, and hand
 * the dumped line to Append. With no file set both return before building anything. Redaction
 * happens at the time of writing, so a secret has to be registered before the first call that
 * carries it.
 */
#include "engine/android/AndroidCallLog.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/android/AndroidInstance.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
using Json = nlohmann::ordered_json;
}  // namespace

void AndroidCallLog::AddSecret(std::string secret) {
    // An empty secret must stay out: Redacted would find it at every position and insert marks
    // without end.
    if (secret.empty() || std::find(m_secrets.begin(), m_secrets.end(), secret) != m_secrets.end()) return;
    m_secrets.push_back(std::move(secret));
    // Longer secrets first, so one that contains another is not left half written.
    std::sort(m_secrets.begin(), m_secrets.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

std::string AndroidCallLog::Redacted(std::string text) const {
    const std::string_view mark = kRedacted;
    // The search resumes behind the inserted mark, so a secret such as "act", which the mark
    // itself contains, is not found again there and replaced forever.
    for (const std::string& secret : m_secrets)
        for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + mark.size()))
            text.replace(at, secret.size(), mark);
    return text;
}

void AndroidCallLog::Call(std::string_view kind, std::string_view className, std::string_view method,
                          const AndroidArgs& args) {
    if (m_file.empty()) return;
    Json written = Json::array();
    for (const AndroidValue& arg : args)
        written.push_back(std::visit(
            [this](const auto& value) -> Json {
                using V = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<V, std::monostate>)
                    return nullptr;
                else if constexpr (std::is_same_v<V, std::string>)
                    return Redacted(value);
                else if constexpr (std::is_same_v<V, AndroidJavaObject>)
                    return value.IsNull() ? Json(nullptr)
                                          : Json{{"class", value.ClassName()},
                                                 {"value", Redacted(value.Instance()->ToString())}};
                else
                    return value;
            },
            arg));
    Json line = {{"call", kind}, {"class", className}, {"method", method}, {"args", std::move(written)}};
    // The -1 keeps the object on one line, and the replace handler turns invalid UTF-8 into a
    // replacement character where the default would throw out of the logged call.
    Append(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void AndroidCallLog::Message(std::string_view object, std::string_view method, std::string_view text) {
    if (m_file.empty()) return;
    Json line = {
        {"call", "message"}, {"object", object}, {"method", method}, {"text", Redacted(std::string(text))}};
    Append(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void AndroidCallLog::Append(const std::string& line) const {
    std::ofstream out(m_file, std::ios::binary | std::ios::app);
    out << line << '\n';
    // Flushing before the test makes a failed write of buffered text show in the stream's state.
    out.flush();
    if (!out) Log::Error("android: cannot append to the call log " + m_file.string());
}

}  // namespace engine
