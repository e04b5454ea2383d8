#pragma once
// An animation clip as data: its length, the named events it fires and, for drawing, its frames, from a
// JSON description
//   {"length": 1.5, "loop": true, "frameRate": 30,
//    "events": [{"time": 0.5, "functionName": "OnHit"}],
//    "frames": [{"sprite": "monster_idle", "offset": [0, 4], "scale": 1.1, "tint": [1, 0.5, 0.5, 1]}]}
// "loop" (default false), "frameRate" (default 60) and "frames" may be left out; a "name" replaces the name
// the clip is loaded under (the state name of a clip whose resource id differs). The frames share the
// length evenly; a frame's offset is in the drawn object's local units, its scale multiplies the object's
// and its tint its colour. The animators play the clip; loading only reads and checks the description.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace engine {

struct AnimationEvent {
    float time = 0;            ///< seconds from the clip's start
    std::string functionName;  ///< the handler the event calls
};

/// How one frame of a clip is drawn.
struct AnimationFrame {
    std::string sprite;  ///< the sprite's resource id; empty: the drawn object's own picture
    Vector2 offset{};
    float scale = 1;
    Color tint = Color::white();
    bool operator==(const AnimationFrame&) const = default;
};

class AnimationClip {
  public:
    static constexpr float kDefaultFrameRate = 60;

    /// Reads a description; `name` names the clip, `origin` the description in log lines. Null (logged with
    /// the origin and reason) unless Read accepts it.
    static std::shared_ptr<const AnimationClip> Parse(std::string_view text, std::string name,
                                                      std::string_view origin);
    /// Reads a description already parsed. Null, with the reason in `error`, unless the length is a number
    /// of seconds not below 0, every event has a time within the clip and a non-empty function name, the
    /// frame rate is above 0 and every frame is an object of the fields above.
    static std::shared_ptr<const AnimationClip> Read(const nlohmann::json& description, std::string name,
                                                     std::string& error);

    AnimationClip(std::string name, float length, std::vector<AnimationEvent> events,
                  std::vector<AnimationFrame> frames = {}, bool loop = false,
                  float frameRate = kDefaultFrameRate);

    const std::string& name() const { return m_name; }
    /// Seconds.
    float length() const { return m_length; }
    /// The events in the description's order.
    const std::vector<AnimationEvent>& events() const { return m_events; }
    const std::vector<AnimationFrame>& frames() const { return m_frames; }
    /// Whether an animator state of this clip plays it over and over.
    bool isLooping() const { return m_loop; }
    /// Frames per second the clip was made at.
    float frameRate() const { return m_frameRate; }
    /// The frame shown `time` seconds into the clip (clamped to the clip); null for a clip without frames.
    const AnimationFrame* FrameAt(float time) const;

  private:
    std::string m_name;
    float m_length;
    std::vector<AnimationEvent> m_events;
    std::vector<AnimationFrame> m_frames;
    bool m_loop;
    float m_frameRate;
};

}  // namespace engine
