#include "engine/tween/Tween.h"

#include <memory>

#include "engine/core/Transform.h"
#include "engine/tween/PathTrack.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {
template <class T, class V>
std::unique_ptr<TweenTrack> Track(T* target, V to, typename ValueTrack<T, V>::Getter get,
                                  typename ValueTrack<T, V>::Setter set) {
    return std::make_unique<ValueTrack<T, V>>(target, to, get, set);
}

Vector3 WorldPosition(const Transform& t) {
    return t.position();
}
void SetWorldPosition(Transform& t, Vector3 v) {
    t.SetPosition(v);
}
Vector3 LocalPosition(const Transform& t) {
    return t.localPosition();
}
void SetLocalPosition(Transform& t, Vector3 v) {
    t.SetLocalPosition(v);
}
}  // namespace

Tween Tween::Make(std::unique_ptr<TweenTrack> track, float seconds) {
    uint64_t id = TweenModule::NextId();
    TweenModule::Get().Add(std::make_unique<PropertyTween>(id, std::move(track), seconds));
    return Tween(id);
}

Tween Tween::Move(Transform* target, Vector3 to, float seconds) {
    return Make(Track<Transform, Vector3>(target, to, &WorldPosition, &SetWorldPosition), seconds);
}

Tween Tween::LocalMove(Transform* target, Vector3 to, float seconds) {
    return Make(Track<Transform, Vector3>(target, to, &LocalPosition, &SetLocalPosition), seconds);
}

Tween Tween::LocalMoveX(Transform* target, float x, float seconds) {
    return Make(Track<Transform, float>(
                    target, x, [](const Transform& t) { return t.localPosition().x; },
                    [](Transform& t, float v) {
                        t.SetLocalPosition({v, t.localPosition().y, t.localPosition().z});
                    }),
                seconds);
}

Tween Tween::LocalMoveY(Transform* target, float y, float seconds) {
    return Make(Track<Transform, float>(
                    target, y, [](const Transform& t) { return t.localPosition().y; },
                    [](Transform& t, float v) {
                        t.SetLocalPosition({t.localPosition().x, v, t.localPosition().z});
                    }),
                seconds);
}

Tween Tween::Path(Transform* target, std::vector<Vector3> points, float seconds, int resolution) {
    return Make(std::make_unique<PathTrack>(target, std::move(points), false, resolution), seconds);
}

Tween Tween::LocalPath(Transform* target, std::vector<Vector3> points, float seconds, int resolution) {
    return Make(std::make_unique<PathTrack>(target, std::move(points), true, resolution), seconds);
}

Tween Tween::Scale(Transform* target, Vector3 to, float seconds) {
    return Make(Track<Transform, Vector3>(
                    target, to, [](const Transform& t) { return t.localScale(); },
                    [](Transform& t, Vector3 v) { t.SetLocalScale(v); }),
                seconds);
}

Tween Tween::Scale(Transform* target, float to, float seconds) {
    return Scale(target, Vector3(to, to, to), seconds);
}

Tween Tween::Rotate(Transform* target, Vector3 to, float seconds) {
    return Make(Track<Transform, Vector3>(
                    target, to, [](const Transform& t) { return t.eulerAngles(); },
                    [](Transform& t, Vector3 v) { t.SetEulerAngles(v); }),
                seconds);
}

Tween Tween::LocalRotate(Transform* target, Vector3 to, float seconds) {
    return Make(Track<Transform, Vector3>(
                    target, to, [](const Transform& t) { return t.localEulerAngles(); },
                    [](Transform& t, Vector3 v) { t.SetLocalEulerAngles(v); }),
                seconds);
}

Tween Tween::Fade(Graphic* target, float to, float seconds) {
    return Make(Track<Graphic, float>(
                    target, to, [](const Graphic& g) { return g.color().a; },
                    [](Graphic& g, float a) {
                        Color c = g.color();
                        c.a = a;
                        g.SetColor(c);
                    }),
                seconds);
}

Tween Tween::Fade(CanvasGroup* target, float to, float seconds) {
    return Make(Track<CanvasGroup, float>(
                    target, to, [](const CanvasGroup& g) { return g.alpha(); },
                    [](CanvasGroup& g, float a) { g.SetAlpha(a); }),
                seconds);
}

Tween Tween::ColorTo(Graphic* target, Color to, float seconds) {
    return Make(Track<Graphic, Color>(
                    target, to, [](const Graphic& g) { return g.color(); },
                    [](Graphic& g, Color c) { g.SetColor(c); }),
                seconds);
}

Tween Tween::Number(Object* owner, float from, float to, float seconds, std::function<void(float)> set) {
    return Make(std::make_unique<NumberTrack>(owner, from, to, std::move(set)), seconds);
}

Tween& Tween::SetEase(Ease ease) {
    return Set([&](TweenState& s) { static_cast<PropertyTween&>(s).easing = Easing(ease); });
}

Tween& Tween::SetEase(AnimationCurve curve) {
    return Set([&](TweenState& s) { static_cast<PropertyTween&>(s).easing = Easing(std::move(curve)); });
}

}  // namespace engine
