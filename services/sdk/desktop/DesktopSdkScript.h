#pragma once
// How the desktop stand-ins of the SDKs behave, like an ad SDK's test mode unless told otherwise: a
// rewarded ad is always ready and its test ad pays after a countdown. Read from the file kFileName in the
// data folder; the command line's choices go over it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zumzum {

struct DesktopSdkScript {
    static constexpr const char* kFileName = "sdk_standin.json";

    enum class Ads {
        Ready,     // an ad is ready and shows as a test ad
        NotReady,  // no ad is ever ready
        Fail,      // an ad reports ready, but its show fails at once with the status "fail"
    };
    Ads ads = Ads::Ready;
    /// The close status of an ad watched to its end; one closed early answers "fail".
    std::string closeStatus = "succ";
    /// Real seconds before the test ad may be closed with its reward.
    float countdownSeconds = 5;
    /// When set, the test ad closes by itself this many real seconds after it opened.
    std::optional<float> autoCloseSeconds;
    /// The tracking-consent answer and the attribution's conversion data (JSON text).
    std::string consent = "authorized";
    std::string conversionData = R"({"af_status":"Organic","is_first_launch":true})";

    /// "ready", "not-ready" or "fail"; null for another text.
    static std::optional<Ads> ParseAds(std::string_view text);
    /// The script of `file`: the defaults for fields it does not give, and for a file that is missing. A
    /// file that cannot be read, or a field of the wrong kind, is one error line and leaves the default.
    static DesktopSdkScript FromFile(const std::filesystem::path& file);
};

}  // namespace zumzum
