#pragma once
// Tweens of one value of a target object, made by one call and played from the next tween phase on:
//   Tween::LocalMove(transform, {0, 800, 0}, 1).SetEase(Ease::OutBack).OnComplete([] { ... });
// Start values are read when the delay has passed. Every tween is bound to its target and is dropped,
// without its callback, at the first pass after the target was freed. Linear unless eased.
#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenTrack.h"

namespace engine {

class CanvasGroup;
class Object;
class Transform;

/// An engine object with a colour: UI graphics, sprites.
template <class T>
concept Tinted = std::derived_from<T, Object> && requires(T& tinted, const T& read, Color colour) {
    { read.color() } -> std::convertible_to<Color>;
    tinted.SetColor(colour);
};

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
    /// The alpha of a colour (a graphic's, a sprite's).
    template <Tinted T>
    static Tween Fade(T* target, float to, float seconds);
    /// The opacity of a group.
    static Tween Fade(CanvasGroup* target, float to, float seconds);
    template <Tinted T>
    static Tween ColorTo(T* target, Color to, float seconds);
    /// A number from `from` to `to`, handed to `set` at every pass; bound to `owner`.
    static Tween Number(Object* owner, float from, float to, float seconds, std::function<void(float)> set);

    Tween& SetEase(Ease ease);
    /// The curve maps progress 0..1 to the share of the way.
    Tween& SetEase(AnimationCurve curve);

  private:
    explicit Tween(uint64_t id) : TweenSettings(id) {}
    static Tween Make(std::unique_ptr<TweenTrack> track, float seconds);
};

template <Tinted T>
Tween Tween::Fade(T* target, float to, float seconds) {
    return Make(std::make_unique<ValueTrack<T, float>>(
                    target, to, [](const T& t) { return Color(t.color()).a; },
                    [](T& t, float alpha) {
                        Color colour = t.color();
                        colour.a = alpha;
                        t.SetColor(colour);
                    }),
                seconds);
}

template <Tinted T>
Tween Tween::ColorTo(T* target, Color to, float seconds) {
    return Make(std::make_unique<ValueTrack<T, Color>>(
                    target, to, [](const T& t) { return Color(t.color()); },
                    [](T& t, Color colour) { t.SetColor(colour); }),
                seconds);
}

}  // namespace engine
