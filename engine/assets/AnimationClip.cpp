/*
 * Reads an animation clip from JSON and finds the frame to show at a given time. Text enters
 * through Parse, which hands the parsed document to Read and logs any failure; data already parsed
 * can go straight to Read, which gives the reason back to its caller instead. Read checks the
 * fields through small helpers that report a bad value without throwing, and builds the clip only
 * after all checks have passed, so a half-read clip is never returned.
 */
#include "engine/assets/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {
// A missing key and a bad value both give nullopt, so a caller with an optional field tests for
// the key first to tell them apart.
std::optional<float> Number(const nlohmann::json& object, const char* key) {
    auto value = object.find(key);
    if (value == object.end() || !value->is_number()) return std::nullopt;
    float number = value->get<float>();
    // Tested after the conversion, because a value that is finite as a double can be too large for
    // a float.
    return std::isfinite(number) ? std::optional<float>(number) : std::nullopt;
}

std::optional<float> Seconds(const nlohmann::json& object, const char* key) {
    std::optional<float> seconds = Number(object, key);
    // Zero is accepted, which allows an event at the very start and a clip of no length.
    return seconds && *seconds >= 0 ? seconds : std::nullopt;
}

std::optional<AnimationEvent> ReadEvent(const nlohmann::json& item, float length) {
    if (!item.is_object()) return std::nullopt;
    std::optional<float> time = Seconds(item, "time");
    auto function = item.find("functionName");
    // An event exactly at the end is valid: with a length of 1.5, a time of 1.5 passes and 1.6 is
    // refused.
    if (!time || *time > length || function == item.end() || !function->is_string() ||
        function->get_ref<const std::string&>().empty())
        return std::nullopt;
    return AnimationEvent{.time = *time, .functionName = function->get<std::string>()};
}

// Fills `out` from a list of `count` finite numbers; false when the key is there but is not one.
bool ReadNumbers(const nlohmann::json& item, const char* key, float* out, size_t count) {
    auto list = item.find(key);
    // A missing key counts as success and leaves `out` untouched, so the caller's defaults stand.
    if (list == item.end()) return true;
    // The count must match exactly: a tint of three numbers is refused, not filled up with an
    // alpha.
    if (!list->is_array() || list->size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!(*list)[i].is_number()) return false;
        out[i] = (*list)[i].get<float>();
        if (!std::isfinite(out[i])) return false;
    }
    return true;
}

std::optional<AnimationFrame> ReadFrame(const nlohmann::json& item) {
    if (!item.is_object()) return std::nullopt;
    AnimationFrame frame;
    if (auto sprite = item.find("sprite"); sprite != item.end()) {
        if (!sprite->is_string()) return std::nullopt;
        frame.sprite = sprite->get<std::string>();
    }
    // Set before reading, since ReadNumbers leaves them alone when the key is missing: no offset
    // and a white, opaque tint.
    float offset[2] = {0, 0};
    float tint[4] = {1, 1, 1, 1};
    if (!ReadNumbers(item, "offset", offset, 2) || !ReadNumbers(item, "tint", tint, 4)) return std::nullopt;
    frame.offset = {offset[0], offset[1]};
    frame.tint = {tint[0], tint[1], tint[2], tint[3]};
    // Without the key the frame keeps scale 1; a key with a bad value refuses the frame. Zero and
    // negative scales are accepted.
    if (item.contains("scale")) {
        std::optional<float> scale = Number(item, "scale");
        if (!scale) return std::nullopt;
        frame.scale = *scale;
    }
    return frame;
}
}  // namespace

std::shared_ptr<const AnimationClip> AnimationClip::Read(const nlohmann::json& document, std::string name,
                                                         std::string& error) {
    // Stores the reason and returns a null clip, so each check below can refuse in a single
    // statement.
    auto refuse = [&error](std::string reason) {
        error = std::move(reason);
        return std::shared_ptr<const AnimationClip>();
    };
    if (!document.is_object()) return refuse("not a JSON object");
    // Read first because each event's time is checked against it.
    std::optional<float> length = Seconds(document, "length");
    if (!length) return refuse("no \"length\" in seconds");
    std::vector<AnimationEvent> events;
    if (auto list = document.find("events"); list != document.end()) {
        if (!list->is_array()) return refuse("\"events\" is not a list");
        for (const nlohmann::json& item : *list) {
            std::optional<AnimationEvent> event = ReadEvent(item, *length);
            // Named by its place, not printed: printing recurses as deep as the item nests.
            if (!event) return refuse("malformed event #" + std::to_string(events.size() + 1));
            events.push_back(std::move(*event));
        }
    }
    std::vector<AnimationFrame> frames;
    if (auto list = document.find("frames"); list != document.end()) {
        if (!list->is_array()) return refuse("\"frames\" is not a list");
        for (const nlohmann::json& item : *list) {
            std::optional<AnimationFrame> frame = ReadFrame(item);
            // The list holds the frames accepted so far, so its size plus 1 is the place counted
            // from 1: a bad item after two good ones is #3.
            if (!frame) return refuse("malformed frame #" + std::to_string(frames.size() + 1));
            frames.push_back(std::move(*frame));
        }
    }
    bool loop = false;
    if (auto flag = document.find("loop"); flag != document.end()) {
        if (!flag->is_boolean()) return refuse("\"loop\" is not true or false");
        loop = flag->get<bool>();
    }
    float frameRate = kDefaultFrameRate;
    if (document.contains("frameRate")) {
        std::optional<float> rate = Number(document, "frameRate");
        if (!rate || *rate <= 0) return refuse("\"frameRate\" is not a number above 0");
        frameRate = *rate;
    }
    // A name given here wins over the one passed in. An empty or non-text name refuses the clip;
    // it does not fall back to the passed name.
    if (auto given = document.find("name"); given != document.end()) {
        if (!given->is_string() || given->get_ref<const std::string&>().empty())
            return refuse("\"name\" is not a name");
        name = given->get<std::string>();
    }
    return std::make_shared<const AnimationClip>(std::move(name), *length, std::move(events),
                                                 std::move(frames), loop, frameRate);
}

std::shared_ptr<const AnimationClip> AnimationClip::Parse(std::string_view text, std::string name,
                                                          std::string_view origin) {
    // The last argument turns exceptions off, so broken text yields a discarded value, tested
    // below.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    // This text is what gets logged when parsing fails, as Read is not called then; otherwise Read
    // replaces it with its own reason.
    std::string error = "not a JSON object";
    std::shared_ptr<const AnimationClip> clip =
        document.is_discarded() ? nullptr : Read(document, std::move(name), error);
    if (!clip) {
        std::string line = "animation clip '";
        line.append(origin).append("' not loaded: ").append(error);
        Log::Error(line);
    }
    return clip;
}

AnimationClip::AnimationClip(std::string name, float length, std::vector<AnimationEvent> events,
                             std::vector<AnimationFrame> frames, bool loop, float frameRate)
    : m_name(std::move(name)),
      m_length(length),
      m_events(std::move(events)),
      m_frames(std::move(frames)),
      m_loop(loop),
      m_frameRate(frameRate) {}

const AnimationFrame* AnimationClip::FrameAt(float time) const {
    if (m_frames.empty()) return nullptr;
    // Avoids dividing by zero: a clip of no length shows its last frame.
    if (m_length <= 0) return &m_frames.back();
    float share = Mathf::Clamp01(time / m_length);
    // Each frame gets an equal share of the length, whatever the frame rate. With 4 frames over 2
    // s, time 0.9 gives share 0.45, then 1.8, so index 1. At time 2 the share is 1 and the product
    // 4, one past the end, which the minimum brings back to 3.
    size_t index = std::min(m_frames.size() - 1, size_t(share * float(m_frames.size())));
    return &m_frames[index];
}

}  // namespace engine
