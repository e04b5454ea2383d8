/*
 * Sorts the pairs gathered in a step and merges them with the previous step's sorted list, telling
 * exits, enters and stays apart in one pass.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <tuple>

namespace engine {
namespace {
// The trigger flag is part of a pair's identity: when it flips, the pair exits as the old kind and
// enters as the new.
auto Key(const ContactPair& p) {
    return std::tuple(p.first, p.second, p.trigger);
}
bool Before(const ContactPair& x, const ContactPair& y) {
    return Key(x) < Key(y);
}
}  // namespace

const std::vector<ContactEvent>& ContactTracker::EndStep() {
    std::sort(current_.begin(), current_.end(), Before);
    events_.clear();  // the exits first
    enters_.clear();
    stays_.clear();
    size_t i = 0, j = 0;
    while (i < previous_.size() || j < current_.size()) {
        if (j == current_.size() || (i < previous_.size() && Before(previous_[i], current_[j]))) {
            events_.push_back({ContactPhase::Exit, previous_[i++]});
        } else if (i == previous_.size() || Before(current_[j], previous_[i])) {
            enters_.push_back({ContactPhase::Enter, current_[j++]});
        } else {
            // Taken from current_, so the event carries this step's point and normal.
            stays_.push_back({ContactPhase::Stay, current_[j++]});
            ++i;
        }
    }
    std::swap(previous_, current_);
    events_.insert(events_.end(), enters_.begin(), enters_.end());
    events_.insert(events_.end(), stays_.begin(), stays_.end());
    return events_;
}

}  // namespace engine
