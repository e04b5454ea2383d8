#pragma once
// One ad impression as the SDK reports it (JSON whose keys are the field names).
#include <optional>
#include <string>

namespace zumzum {

struct AdImpressionData {
    std::string AdsType, Mediation, AdUnit;
    /// Revenue in micro units of the currency.
    float Value = 0;
    std::string Precision, Placement, CurrencyCode;

    /// Null for a text that is not a JSON object; missing fields read as empty (0 for Value).
    static std::optional<AdImpressionData> Parse(const std::string& text);
};

}  // namespace zumzum
