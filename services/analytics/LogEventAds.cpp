// LogEvent: the revenue of a rewarded impression and the milestone families of attribution.
#include <algorithm>
#include <string>

#include "services/analytics/LogEvent.h"

namespace zumzum {

void LogEvent::Ads_Suc(std::string_view placement, std::string_view mediation, std::string_view precision,
                       float valueMicros, std::string_view currency) {
    // The revenue arrives in millionths: 2500 gives 2500 / 1000000 = 0.0025. The division runs in
    // double, and the cast then selects the float overload of Add.
    Track("Ads_Suc")
        .Ads_CommonAttr(placement)
        .Add("adNetwork", mediation)
        .Add("precision", precision)
        .Add("value", static_cast<float>(valueMicros / MicroUnit2Unit))
        .Add("currency", currency)
        .Send(true);
    // Comes after Send because it calls Track, which clears the fields of the impression record.
    AF_AdRewardAD();
}

void LogEvent::TrackArrayAF(std::string_view key, int value, std::span<const int> milestones,
                            const std::function<bool(const std::string&)>& skipSocial) {
    Track(std::string("af_").append(key)).Add(key, value).SendAF();
    SendSocial(std::string("fb_").append(key));
    // Only an exact match counts as a milestone. For the key Level, 25 is in _AF_Level and goes on
    // to af_Level_25 and fb_Level_25, while 26 ends here after af_Level and fb_Level.
    if (std::find(milestones.begin(), milestones.end(), value) == milestones.end()) return;
    const std::string suffix = std::string(key).append("_").append(std::to_string(value));
    Track("af_" + suffix).Add(key, value).SendAF();
    const std::string social = "fb_" + suffix;
    // The default skipSocial is an empty std::function, which throws when called, so it is tested
    // before the call.
    if (!(skipSocial && skipSocial(social))) SendSocial(social);
}

void LogEvent::AF_AdRewardAD() {
    TrackArrayAF("AdRewardAD", 1, _AF_AdRewardAD);
}

void LogEvent::AF_InsertionADs() {
    TrackArrayAF("InsertionADs", 1, _AF_InsertionADs);
}

void LogEvent::AF_Level(int value) {
    TrackArrayAF("Level", value, _AF_Level);
}

}  // namespace zumzum
