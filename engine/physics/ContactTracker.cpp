#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <tuple>

namespace engine {
namespace {
auto Key(const ContactPair& p) {
    return std::tuple(p.first, p.second, p.trigger);
}
bool Before(const ContactPair& x, const ContactPair& y) {
    return Key(x) < Key(y);
}
}  // namespace

std::vector<ContactEvent> ContactTracker::EndStep() {
    std::sort(current_.begin(), current_.end(), Before);
    std::vector<ContactEvent> exits, enters, stays;
    size_t i = 0, j = 0;
    while (i < previous_.size() || j < current_.size()) {
        if (j == current_.size() || (i < previous_.size() && Before(previous_[i], current_[j]))) {
            exits.push_back({ContactPhase::Exit, previous_[i++]});
        } else if (i == previous_.size() || Before(current_[j], previous_[i])) {
            enters.push_back({ContactPhase::Enter, current_[j++]});
        } else {
            stays.push_back({ContactPhase::Stay, current_[j++]});
            ++i;
        }
    }
    std::swap(previous_, current_);
    exits.insert(exits.end(), enters.begin(), enters.end());
    exits.insert(exits.end(), stays.begin(), stays.end());
    return exits;
}

}  // namespace engine
