/*
 * Turns a JSON file into a script by starting from the defaults and overwriting field by field. A
 * bad field is reported and the remaining ones are still read.
 */
#include "services/sdk/desktop/DesktopSdkScript.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace zumzum {
namespace {
using Json = nlohmann::json;

void Complain(const std::filesystem::path& file, std::string_view problem) {
    engine::Log::Error("SDK stand-in script " + file.string() + ": " + std::string(problem));
}

// The conversion throws before the assignment, so a value of the wrong kind leaves out as the
// caller set it. A missing key is no error.
template <class V>
void Read(const Json& fields, const char* key, const std::filesystem::path& file, V& out) {
    auto it = fields.find(key);
    if (it == fields.end()) return;
    try {
        out = it->get<V>();
    } catch (const Json::exception&) {
        Complain(file, std::string(key) + " has a value of the wrong kind");
    }
}

}  // namespace

std::optional<DesktopSdkScript::Ads> DesktopSdkScript::ParseAds(std::string_view text) {
    if (text == "ready") return Ads::Ready;
    if (text == "not-ready") return Ads::NotReady;
    if (text == "fail") return Ads::Fail;
    return std::nullopt;
}

DesktopSdkScript DesktopSdkScript::FromFile(const std::filesystem::path& file) {
    DesktopSdkScript script;
    std::ifstream in(file, std::ios::binary);
    if (!in) return script;
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, broken text gives a discarded value, which is not an object.
    // Broken text, an empty file and a top-level array thus all end in the same complaint.
    const Json fields = Json::parse(text.str(), nullptr, false);
    if (!fields.is_object()) {
        Complain(file, "not a JSON object");
        return script;
    }
    std::string ads;
    Read(fields, "ads", file, ads);
    if (!ads.empty()) {
        if (auto parsed = ParseAds(ads))
            script.ads = *parsed;
        else
            Complain(file, "ads is not ready, not-ready or fail");
    }
    Read(fields, "closeStatus", file, script.closeStatus);
    Read(fields, "countdownSeconds", file, script.countdownSeconds);
    // The -1 means not given. A file value of 0 or more is taken, so 0 sets a delay, while a
    // negative one leaves it unset.
    float autoClose = -1;
    Read(fields, "autoCloseSeconds", file, autoClose);
    if (autoClose >= 0) script.autoCloseSeconds = autoClose;
    Read(fields, "consent", file, script.consent);
    // Any kind of JSON value is accepted here and kept as its text; a string would keep its
    // quotes.
    if (auto it = fields.find("conversionData"); it != fields.end()) script.conversionData = it->dump();
    return script;
}

}  // namespace zumzum
