/*
 * Each factory pairs a target with a track that reads and writes one of its values. Make wraps the
 * track in a PropertyTween, hands it to the module and returns a handle that holds just the id.
 * The start value is left to the track's Begin, so a delayed tween goes from where the target is
 * by then. Settings find the tween again by id and do nothing once it is gone.
 */
#include "engine/tween/Tween.h"

#include <memory>

#include "engine/core/Transform.h"
#include "engine/tween/PathTrack.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {
// The getter and setter types depend on T and V and are not deduced, which lets plain lambdas
// convert to them.
template <class T, class V>
std::unique_ptr<TweenTrack> Track(T* target, V to, typename ValueTrack<T, V>::Getter get,
                                  typename ValueTrack<T, V>::Setter set) {
    return std::make_unique<ValueTrack<T, V>>(target, to, get, set);
}

// A vector of a transform, read and written through its accessors.
template <Vector3 (Transform::*Get)() const, void (Transform::*Set)(Vector3)>
std::unique_ptr<TweenTrack> TransformTrack(Transform* target, Vector3 to) {
    // The accessors are template arguments, so the lambdas can name them without capturing
    // anything.
    return Track<Transform, Vector3>(
        target, to, [](const Transform& t) { return (t.*Get)(); },
        [](Transform& t, Vector3 v) { (t.*Set)(v); });
}

// One axis of the local position; the others stay as they are at each pass.
template <float Vector3::*Axis>
std::unique_ptr<TweenTrack> LocalAxisTrack(Transform* target, float to) {
    return Track<Transform, float>(
        target, to, [](const Transform& t) { return t.localPosition().*Axis; },
        [](Transform& t, float value) {
            // Read afresh at each pass, so tweens of x and y on one target can run together: 7 on
            // x turns (1, 2, 3) into (7, 2, 3).
            Vector3 position = t.localPosition();
            position.*Axis = value;
            t.SetLocalPosition(position);
        });
}
}  // namespace

Tween Tween::Make(std::unique_ptr<TweenTrack> track, float seconds) {
    // Ids count up from 1, so the handle made here differs from an empty one, whose id is 0.
    uint64_t id = TweenModule::NextId();
    TweenModule::Get().Add(std::make_unique<PropertyTween>(id, std::move(track), seconds));
    return Tween(id);
}

Tween Tween::Move(Transform* target, Vector3 to, float seconds) {
    return Make(TransformTrack<&Transform::position, &Transform::SetPosition>(target, to), seconds);
}

Tween Tween::LocalMove(Transform* target, Vector3 to, float seconds) {
    return Make(TransformTrack<&Transform::localPosition, &Transform::SetLocalPosition>(target, to), seconds);
}

Tween Tween::LocalMoveX(Transform* target, float x, float seconds) {
    return Make(LocalAxisTrack<&Vector3::x>(target, x), seconds);
}

Tween Tween::LocalMoveY(Transform* target, float y, float seconds) {
    return Make(LocalAxisTrack<&Vector3::y>(target, y), seconds);
}

Tween Tween::Path(Transform* target, std::vector<Vector3> points, float seconds, int resolution) {
    // `points` leaves out the start, which PathTrack adds when it begins, so a single point
    // already makes a curve.
    return Make(std::make_unique<PathTrack>(target, std::move(points), false, resolution), seconds);
}

Tween Tween::LocalPath(Transform* target, std::vector<Vector3> points, float seconds, int resolution) {
    return Make(std::make_unique<PathTrack>(target, std::move(points), true, resolution), seconds);
}

Tween Tween::Scale(Transform* target, Vector3 to, float seconds) {
    return Make(TransformTrack<&Transform::localScale, &Transform::SetLocalScale>(target, to), seconds);
}

Tween Tween::Scale(Transform* target, float to, float seconds) {
    // Each axis goes from its own start to the same end, so an uneven scale evens out.
    return Scale(target, Vector3(to, to, to), seconds);
}

Tween Tween::Rotate(Transform* target, Vector3 to, float seconds) {
    // The angles are plain numbers: a start read as 350 with an end of 10 turns back through 340
    // degrees.
    return Make(TransformTrack<&Transform::eulerAngles, &Transform::SetEulerAngles>(target, to), seconds);
}

Tween Tween::LocalRotate(Transform* target, Vector3 to, float seconds) {
    return Make(TransformTrack<&Transform::localEulerAngles, &Transform::SetLocalEulerAngles>(target, to),
                seconds);
}

Tween Tween::Fade(CanvasGroup* target, float to, float seconds) {
    return Make(Track<CanvasGroup, float>(
                    target, to, [](const CanvasGroup& g) { return g.alpha(); },
                    [](CanvasGroup& g, float a) { g.SetAlpha(a); }),
                seconds);
}

Tween Tween::Number(Object* owner, float from, float to, float seconds, std::function<void(float)> set) {
    // `owner` bounds the tween's life; the start value comes from `from`.
    return Make(std::make_unique<NumberTrack>(owner, from, to, std::move(set)), seconds);
}

Tween& Tween::SetEase(Ease ease) {
    // The cast relies on a Tween getting its id from Make, which creates a PropertyTween.
    return Set([&](TweenState& s) { static_cast<PropertyTween&>(s).easing = Easing(ease); });
}

Tween& Tween::SetEase(AnimationCurve curve) {
    // Replaces the whole Easing, so the later of two SetEase calls wins, whether it gave a curve
    // or an ease.
    return Set([&](TweenState& s) { static_cast<PropertyTween&>(s).easing = Easing(std::move(curve)); });
}

}  // namespace engine
