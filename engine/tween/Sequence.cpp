/*
 * Builds a sequence through its handle: each edit goes through Set, which skips a sequence that is
 * no longer live. Placing a tween moves its ownership from the module to the SequenceState.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceState.h"
#include "engine/tween/TweenModule.h"

namespace engine {

Sequence Sequence::Create(Object* link) {
    uint64_t id = TweenModule::NextId();
    TweenModule::Get().Add(std::make_unique<SequenceState>(id, link));
    return Sequence(id);
}

template <class Where>
Sequence& Sequence::Place(const Tween& tween, Where where) {
    return Set([&](TweenState& state) {
        // Releasing the sequence into itself would make it its own owner.
        if (tween.Id() == Id()) return;
        auto& sequence = static_cast<SequenceState&>(state);
        if (std::unique_ptr<TweenState> released = TweenModule::Get().Release(tween.Id()))
            sequence.Insert(where(sequence), std::move(released));
    });
}

Sequence& Sequence::Append(const Tween& tween) {
    // Tweens of 1 and 2 seconds appended to an empty sequence start at 0 and 1, and it then lasts
    // 3.
    return Place(tween, [](const SequenceState& s) { return s.Duration(); });
}

Sequence& Sequence::Join(const Tween& tween) {
    return Place(tween, [](const SequenceState& s) { return s.lastStart(); });
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    return Place(tween, [time](const SequenceState&) { return time; });
}

Sequence& Sequence::AppendInterval(float seconds) {
    return Set([&](TweenState& s) {
        auto& sequence = static_cast<SequenceState&>(s);
        // The start of the last item stays, so a Join after an interval still lines up with the
        // item before it.
        sequence.Extend(sequence.Duration() + (seconds > 0 ? seconds : 0));
    });
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return Set([&](TweenState& s) {
        auto& sequence = static_cast<SequenceState&>(s);
        sequence.InsertCallback(sequence.Duration(), std::move(callback));
    });
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    return Set(
        [&](TweenState& s) { static_cast<SequenceState&>(s).InsertCallback(time, std::move(callback)); });
}

}  // namespace engine
