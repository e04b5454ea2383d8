#pragma once
// Which collider pairs touch this step against the last one: the enter, stay and exit events of one fixed
// step, in a fixed order (exits, then enters, then stays; each by the pair's creation orders).
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider2D;

struct ContactPair {
    /// The creation orders of the two colliders, first < second.
    uint64_t first = 0, second = 0;
    bool trigger = false;
    Ref<Collider2D> a, b;
    Vector2 point;
    /// From b towards a.
    Vector2 normal;
};

/// Also the order of delivery within a step.
enum class ContactPhase { Exit, Enter, Stay };

struct ContactEvent {
    ContactPhase phase;
    ContactPair pair;
};

class ContactTracker {
  public:
    /// Starts gathering the pairs of a step.
    void BeginStep() { current_.clear(); }
    void Add(const ContactPair& pair) { current_.push_back(pair); }
    /// Ends the step: its events against the previous step, which it then replaces. Valid until the next
    /// EndStep.
    const std::vector<ContactEvent>& EndStep();

  private:
    std::vector<ContactPair> previous_, current_;
    // Kept between steps so a step allocates nothing once they have grown.
    std::vector<ContactEvent> events_, enters_, stays_;
};

}  // namespace engine
