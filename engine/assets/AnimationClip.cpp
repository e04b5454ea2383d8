#include "engine/assets/AnimationClip.h"

#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::shared_ptr<const AnimationClip> Refuse(std::string_view origin, std::string_view reason) {
    std::string line = "animation clip '";
    line.append(origin).append("' not loaded: ").append(reason);
    Log::Error(line);
    return nullptr;
}

std::optional<float> Seconds(const nlohmann::json& object, const char* key) {
    auto value = object.find(key);
    if (value == object.end() || !value->is_number()) return std::nullopt;
    float seconds = value->get<float>();
    return std::isfinite(seconds) && seconds >= 0 ? std::optional<float>(seconds) : std::nullopt;
}

std::optional<AnimationEvent> ReadEvent(const nlohmann::json& item, float length) {
    if (!item.is_object()) return std::nullopt;
    std::optional<float> time = Seconds(item, "time");
    auto function = item.find("functionName");
    if (!time || *time > length || function == item.end() || !function->is_string() ||
        function->get_ref<const std::string&>().empty())
        return std::nullopt;
    return AnimationEvent{.time = *time, .functionName = function->get<std::string>()};
}
}  // namespace

std::shared_ptr<const AnimationClip> AnimationClip::Parse(std::string_view text, std::string name,
                                                          std::string_view origin) {
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return Refuse(origin, "not a JSON object");
    std::optional<float> length = Seconds(document, "length");
    if (!length) return Refuse(origin, "no \"length\" in seconds");
    std::vector<AnimationEvent> events;
    if (auto list = document.find("events"); list != document.end()) {
        if (!list->is_array()) return Refuse(origin, "\"events\" is not a list");
        for (const nlohmann::json& item : *list) {
            std::optional<AnimationEvent> event = ReadEvent(item, *length);
            // Named by its place, not printed: printing recurses as deep as the item nests.
            if (!event) return Refuse(origin, "malformed event #" + std::to_string(events.size() + 1));
            events.push_back(std::move(*event));
        }
    }
    return std::make_shared<const AnimationClip>(std::move(name), *length, std::move(events));
}

AnimationClip::AnimationClip(std::string name, float length, std::vector<AnimationEvent> events)
    : m_name(std::move(name)), m_length(length), m_events(std::move(events)) {}

}  // namespace engine
