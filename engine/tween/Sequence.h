#pragma once
// A timeline of tweens and callbacks played as one tween:
//   Sequence::Create(go).Append(Tween::LocalMove(t, {0, 0, 0}, 1)).AppendCallback([] { ... });
// Added tweens leave the tween phase and play inside the sequence, on the sequence's clock, each reading its
// start values when its turn comes. The sequence dies with any of its tweens' targets and with its link
// object.
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Object;

class Sequence : public TweenSettings<Sequence> {
  public:
    Sequence() = default;

    /// An empty sequence, played from the next tween phase on; bound to `link` too when given.
    static Sequence Create(Object* link = nullptr);

    /// Adds a playing tween of its own at the end; nothing for one already nested or not playing.
    Sequence& Append(const Tween& tween);
    /// Adds a tween at the start of the item added last, so both play together.
    Sequence& Join(const Tween& tween);
    /// Adds a tween at a time of the sequence.
    Sequence& Insert(float time, const Tween& tween);
    /// Lengthens the sequence by `seconds` of nothing.
    Sequence& AppendInterval(float seconds);
    /// Runs `callback` when the sequence reaches its current end.
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

  private:
    explicit Sequence(uint64_t id) : TweenSettings(id) {}
    template <class Where>
    Sequence& Place(const Tween& tween, Where where);
};

}  // namespace engine
