/*
 * Turns the SDK's JSON impression text into a struct of plain fields, giving up only when the text
 * as a whole yields no object.
 */
#include "services/ads/AdImpressionData.h"

#include "services/sdk/SdkAnswer.h"

namespace zumzum {

std::optional<AdImpressionData> AdImpressionData::Parse(const std::string& text) {
    const std::optional<nlohmann::json> answer = SdkAnswer::Object(text);
    if (!answer) return std::nullopt;
    AdImpressionData data;
    data.AdsType = SdkAnswer::Text(*answer, "AdsType");
    data.Mediation = SdkAnswer::Text(*answer, "Mediation");
    data.AdUnit = SdkAnswer::Text(*answer, "AdUnit");
    // Just a JSON number is taken: a quoted "12" or a missing key leaves Value at 0.
    if (auto value = answer->find("Value"); value != answer->end() && value->is_number())
        data.Value = value->get<float>();
    data.Precision = SdkAnswer::Text(*answer, "Precision");
    data.Placement = SdkAnswer::Text(*answer, "Placement");
    data.CurrencyCode = SdkAnswer::Text(*answer, "CurrencyCode");
    return data;
}

}  // namespace zumzum
