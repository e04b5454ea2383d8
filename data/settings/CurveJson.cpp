/*
 * Turns a JSON key list into an animation curve, checking every key before the caller's curve is
 * touched. SettingsFields uses it for curve fields and refuses the object when it returns false.
 */
#include "data/settings/CurveJson.h"

#include <optional>
#include <vector>

namespace zumzum {
namespace {
// Accepts integers as well as decimals, so 1 reads as 1.0, while the text "1" counts as missing.
std::optional<float> Number(const nlohmann::json& key, const char* name) {
    auto found = key.find(name);
    if (found == key.end() || !found->is_number()) return std::nullopt;
    return found->get<float>();
}
}  // namespace

bool CurveJson::Read(const nlohmann::json& keys, engine::AnimationCurve& out) {
    // A curve without keys evaluates to 0 everywhere: a tween on it would never move.
    if (!keys.is_array() || keys.empty()) return false;
    // Collected apart from `out`, so a bad third key cannot leave a curve of two keys behind.
    std::vector<engine::Keyframe> frames;
    for (const nlohmann::json& key : keys) {
        if (!key.is_object()) return false;
        std::optional<float> time = Number(key, "time"), value = Number(key, "value"),
                             inTangent = Number(key, "inTangent"), outTangent = Number(key, "outTangent");
        if (!time || !value || !inTangent || !outTangent) return false;
        frames.push_back({*time, *value, *inTangent, *outTangent});
    }
    out = engine::AnimationCurve(std::move(frames));
    return true;
}

}  // namespace zumzum
