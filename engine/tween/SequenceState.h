#pragma once
// A timeline of nested tweens and callbacks, each placed at a time of the sequence. Items run in the order
// they were added, so a later step reads its start values after the earlier ones have played.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenState.h"

namespace engine {

class SequenceState final : public TweenState {
  public:
    SequenceState(uint64_t id, Object* link) : TweenState(id), link_(link), linked_(link != nullptr) {}

    float Duration() const override { return duration_; }
    bool TargetsAlive() const override;

    /// Places a nested tween at `time`; an endless one plays a single loop.
    void Insert(float time, std::unique_ptr<TweenState> tween);
    void InsertCallback(float time, std::function<void()> callback);
    /// Lengthens the sequence to at least `time`.
    void Extend(float time);
    /// Where the last added item starts (0 before any).
    float lastStart() const { return lastStart_; }

  private:
    struct Item {
        float time = 0;
        std::unique_ptr<TweenState> tween;  ///< null for a callback
        std::function<void()> callback;
        bool called = false;
    };

    void Render(float position, long loop) override;
    void NextLoop() override;
    void RenderStart() override;

    Ref<Object> link_;
    bool linked_;
    std::vector<Item> items_;
    float duration_ = 0;
    float lastStart_ = 0;
};

}  // namespace engine
