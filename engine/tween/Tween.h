#pragma once
// Tweens of one value of a target object, made by one call and played from the next tween phase on:
//   Tween::LocalMove(transform, {0, 800, 0}, 1).SetEase(Ease::OutBack).OnComplete([] { ... });
// Start values are read when the delay has passed. Every tween is bound to its target and is dropped,
// without its callback, at the first pass after the target was freed. Linear unless eased.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Object;
class Transform;
class TweenTrack;

class Tween : public TweenSettings<Tween> {
  public:
    Tween() = default;

    /// World position to `to` over `seconds`.
    static Tween Move(Transform* target, Vector3 to, float seconds);
    static Tween LocalMove(Transform* target, Vector3 to, float seconds);
    static Tween LocalMoveX(Transform* target, float x, float seconds);
    static Tween LocalMoveY(Transform* target, float y, float seconds);
    /// Along a Catmull-Rom curve from the world position at the start through `points`, at an even speed
    /// (the curve measured over `resolution` pieces per segment).
    static Tween Path(Transform* target, std::vector<Vector3> points, float seconds, int resolution = 10);
    /// The same in the parent's space.
    static Tween LocalPath(Transform* target, std::vector<Vector3> points, float seconds,
                           int resolution = 10);
    static Tween Scale(Transform* target, Vector3 to, float seconds);
    static Tween Scale(Transform* target, float to, float seconds);
    /// World angles in degrees, each turned linearly with no shortest-way wrap: 0 to 360 is one full turn.
    static Tween Rotate(Transform* target, Vector3 to, float seconds);
    static Tween LocalRotate(Transform* target, Vector3 to, float seconds);
    /// The alpha of a graphic's colour.
    static Tween Fade(Graphic* target, float to, float seconds);
    static Tween Fade(CanvasGroup* target, float to, float seconds);
    static Tween ColorTo(Graphic* target, Color to, float seconds);
    /// A number from `from` to `to`, handed to `set` at every pass; bound to `owner`.
    static Tween Number(Object* owner, float from, float to, float seconds, std::function<void(float)> set);

    Tween& SetEase(Ease ease);
    /// The curve maps progress 0..1 to the share of the way.
    Tween& SetEase(AnimationCurve curve);

  private:
    explicit Tween(uint64_t id) : TweenSettings(id) {}
    static Tween Make(std::unique_ptr<TweenTrack> track, float seconds);
};

}  // namespace engine
