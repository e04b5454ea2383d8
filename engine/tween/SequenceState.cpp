/*
 * Plays its items from one position: Render gives each nested tween the time since that item's
 * start and runs callbacks once per loop. RenderStart puts the items back, for a restart as well
 * as for the next loop.
 */
#include "engine/tween/SequenceState.h"

#include <algorithm>

namespace engine {

bool SequenceState::TargetsAlive() const {
    // linked_ tells a link that has been freed from one that was not given.
    if (linked_ && link_ == nullptr) return false;
    return std::all_of(items_.begin(), items_.end(),
                       [](const Item& item) { return !item.tween || item.tween->TargetsAlive(); });
}

void SequenceState::Insert(float time, std::unique_ptr<TweenState> tween) {
    time = std::max(time, 0.0f);
    // An endless tween would stretch the sequence to an infinite length.
    if (tween->loops < 0) tween->loops = 1;
    tween->nested = true;
    Extend(time + tween->FullDuration());
    lastStart_ = time;
    items_.push_back(Item{.time = time, .tween = std::move(tween), .callback = {}, .called = false});
}

void SequenceState::InsertCallback(float time, std::function<void()> callback) {
    time = std::max(time, 0.0f);
    Extend(time);
    lastStart_ = time;
    items_.push_back(Item{.time = time, .tween = nullptr, .callback = std::move(callback), .called = false});
}

void SequenceState::Extend(float time) {
    duration_ = std::max(duration_, time);
}

void SequenceState::Render(float position, long) {
    // By index: a callback may kill the sequence, which stops the pass.
    for (size_t i = 0; i < items_.size() && !killed; ++i) {
        Item& item = items_[i];
        if (position < item.time) continue;
        if (item.tween) {
            // Capped at the tween's end; once complete, its GoTo returns at once.
            item.tween->GoTo(std::min(position - item.time, item.tween->FullDuration()));
        } else if (!item.called) {
            // Set before the call, so a callback that makes the sequence render again does not run
            // twice.
            item.called = true;
            if (item.callback) item.callback();
        }
    }
}

void SequenceState::NextLoop() {
    RenderStart();
}

void SequenceState::RenderStart() {
    // Latest first, so a value several steps change shows the first step's start.
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        // For steps 0 to 5 and then 5 to 9, rewinding the second shows 5, then the first shows 0.
        if (item->tween) item->tween->Rewind();
        item->called = false;
    }
}

}  // namespace engine
