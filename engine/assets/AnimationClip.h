#pragma once
// An animation clip as data: its length and the named events it fires, from a JSON description
//   {"length": 1.5, "events": [{"time": 0.5, "functionName": "OnHit"}]}
// The clip animator plays it; loading only reads and checks the description.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnimationEvent {
    float time = 0;            ///< seconds from the clip's start
    std::string functionName;  ///< the handler the event calls
};

class AnimationClip {
  public:
    /// Reads a description; `name` names the clip, `origin` the description in log lines. Null (logged with
    /// the origin and reason) unless the length is a number of seconds not below 0 and every event has a
    /// time within the clip and a non-empty function name.
    static std::shared_ptr<const AnimationClip> Parse(std::string_view text, std::string name,
                                                      std::string_view origin);

    AnimationClip(std::string name, float length, std::vector<AnimationEvent> events);

    const std::string& name() const { return m_name; }
    /// Seconds.
    float length() const { return m_length; }
    /// The events in the description's order.
    const std::vector<AnimationEvent>& events() const { return m_events; }

  private:
    std::string m_name;
    float m_length;
    std::vector<AnimationEvent> m_events;
};

}  // namespace engine
