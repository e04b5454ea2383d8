/*
 * Moves a content rectangle inside a viewport, measuring positions and speeds in the viewport's
 * space and applying the moves in world space. A drag records its start in OnBeginDrag, and each
 * OnDrag places the content anew from that start. LateUpdate measures the speed while the drag
 * lasts and uses it for the glide or spring once the drag has ended. ClampOffset tells both paths
 * how far the content is past an end, and moves are reported through NotifyIfMoved.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/InvokeHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Returns a reference so that the per-axis loops can write one component.
float& On(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float On(Vector3 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far content dragged `overStretch` past an end shows: less and less the further it goes, never more
// than the viewport's length.
float RubberDelta(float overStretch, float viewSize) {
    // A stretch of 100 over a viewport of 100 shows as (1 - 1 / 1.55) * 100, about 35. The
    // fraction uses the absolute value, and the sign is put back at the end.
    return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize *
           (overStretch < 0 ? -1.0f : 1.0f);
}

// A critically damped spring from current toward target, reaching it in about smoothTime seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below finite when the elasticity is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x), which keeps the spring stable over long frames.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float next = target + (change + temp) * decay;
    // No overshoot past the target.
    if ((target - current > 0) == (next > target)) {
        next = target;
        velocity = 0;
    }
    return next;
}

// Below this speed (viewport units per second) a gliding content stops.
constexpr float kRestingSpeed = 1;
}  // namespace

RectTransform* ScrollRect::viewport() const {
    // May still end up null, when no viewport is set and the object has no RectTransform; callers
    // check for it.
    if (RectTransform* set = viewport_.Get()) return set;
    return GetComponent<RectTransform>();
}

void ScrollRect::RemapReferences(const CloneMap& map) {
    map.Remap(content_);
    map.Remap(viewport_);
}

ScrollRect::Extent ScrollRect::ExtentOn(int axis) const {
    RectTransform* view = viewport();
    RectTransform* content = content_.Get();
    // All zeros means no hidden length, so the axis counts as not scrollable.
    if (view == nullptr || content == nullptr) return {0, 0, 0, 0};
    Rect r = view->rect();
    Extent e{axis == 0 ? r.xMin() : r.yMin(), axis == 0 ? r.xMax() : r.yMax(), 0, 0};
    // The first corner seeds both ends; starting from the zeros would wrongly stretch the extent
    // to the viewport's origin. Taking all four corners covers content that is rotated or flipped
    // against the viewport.
    bool first = true;
    for (Vector3 corner : content->GetWorldCorners()) {
        float v = On(view->InverseTransformPoint(corner), axis);
        e.contentMin = first ? v : std::min(e.contentMin, v);
        e.contentMax = first ? v : std::max(e.contentMax, v);
        first = false;
    }
    return e;
}

float ScrollRect::NormalizedOn(int axis) const {
    Extent e = ExtentOn(axis);
    if (!e.Scrollable()) return e.viewMin > e.contentMin ? 1.0f : 0.0f;
    // With the viewport from 0 to 100 and content from -50 to 250, 200 units are hidden and the
    // position is 50 / 200 = 0.25. Content pulled past an end gives a value outside 0..1.
    return (e.viewMin - e.contentMin) / e.Hidden();
}

Vector2 ScrollRect::normalizedPosition() const {
    return {NormalizedOn(0), NormalizedOn(1)};
}

void ScrollRect::SetNormalizedOn(int axis, float value) {
    Extent e = ExtentOn(axis);
    if (!e.Scrollable()) return;
    Vector2 delta;
    // The inverse of NormalizedOn: 0.25 with 200 hidden units puts the content's lower edge 50
    // below the viewport's.
    On(delta, axis) = (e.viewMin - std::clamp(value, 0.0f, 1.0f) * e.Hidden()) - e.contentMin;
    MoveContent(delta);
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    if (content_ == nullptr) return;
    // Taken before both axes move, so a change of both reaches the handlers as one call.
    Vector3 before = content_->position();
    SetNormalizedOn(0, position.x);
    SetNormalizedOn(1, position.y);
    NotifyIfMoved(before);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition({value, verticalNormalizedPosition()});
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition({horizontalNormalizedPosition(), value});
}

void ScrollRect::MoveContent(Vector2 viewportDelta) {
    RectTransform* view = viewport();
    RectTransform* content = content_.Get();
    if (view == nullptr || content == nullptr) return;
    // Subtracting the transformed origin cancels the viewport's position and leaves its rotation
    // and scale, which a distance needs.
    Vector3 worldDelta = view->TransformPoint(viewportDelta) - view->TransformPoint(Vector3::zero());
    content->SetPosition(content->position() + worldDelta);
}

Vector2 ScrollRect::ClampOffset() const {
    Vector2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!CanMove(axis)) continue;
        Extent e = ExtentOn(axis);
        if (!e.Scrollable()) continue;
        // Scrollable content is longer than the viewport, so a gap can open at one end only.
        // Content starting at 20 in a viewport starting at 0 gives -20.
        if (e.contentMin > e.viewMin)
            On(offset, axis) = e.viewMin - e.contentMin;
        else if (e.contentMax < e.viewMax)
            On(offset, axis) = e.viewMax - e.contentMax;
    }
    return offset;
}

void ScrollRect::OnBeginDrag(const PointerEventData& eventData) {
    RectTransform* view = viewport();
    if (view == nullptr || content_ == nullptr) return;
    dragging_ = true;
    StopMovement();
    // From the press, not from where the drag threshold was crossed, so the content keeps under the finger.
    dragStartPointer_ = Vector2(view->InverseTransformPoint(eventData.pressPosition));
    dragStartContent_ = content_->position();
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
    RectTransform* view = viewport();
    if (!dragging_ || view == nullptr || content_ == nullptr) return;
    Vector3 before = content_->position();
    Vector2 delta = Vector2(view->InverseTransformPoint(eventData.position)) - dragStartPointer_;
    for (int axis = 0; axis < 2; ++axis) {
        if (!CanMove(axis) || !ExtentOn(axis).Scrollable()) On(delta, axis) = 0;
    }
    // Each event starts again from the drag's first position, so clamping and stretching applied
    // for earlier events do not add up.
    content_->SetPosition(dragStartContent_);
    MoveContent(delta);
    if (movementType_ != MovementType::Unrestricted) {
        Vector2 back = ClampOffset();
        if (movementType_ == MovementType::Elastic) {
            // Back to the end, then out again by the stretched amount.
            for (int axis = 0; axis < 2; ++axis) {
                if (On(back, axis) == 0) continue;
                const Extent e = ExtentOn(axis);
                // Content 30 past the lower end of a viewport of 100 has a back of -30; the rubber
                // adds about 14.2, so it moves by -15.8 and stays about 14.2 past the end.
                On(back, axis) += RubberDelta(-On(back, axis), e.viewMax - e.viewMin);
            }
        }
        MoveContent(back);
    }
    NotifyIfMoved(before);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    // The velocity is kept, since LateUpdate glides on with it.
    dragging_ = false;
}

Vector2 ScrollRect::ContentInView() const {
    RectTransform* view = viewport();
    RectTransform* content = content_.Get();
    if (view == nullptr || content == nullptr) return {};
    return Vector2(view->InverseTransformPoint(content->position()));
}

float ScrollRect::ReleasedStep(int axis, float position, float offset, float dt) {
    // A reference into velocity_, so the spring and the glide carry their speed over to the next
    // frame.
    float& speed = On(velocity_, axis);
    if (movementType_ == MovementType::Elastic && offset != 0) {
        const float next = SmoothDamp(position, position + offset, speed, elasticity_, dt);
        if (std::fabs(speed) < kRestingSpeed) speed = 0;
        return next;
    }
    if (!inertia_) {
        speed = 0;
        return position;
    }
    // The power makes the slowdown independent of the frame rate: at a rate of 0.135 a speed of
    // 1000 falls to about 135 after one second, however many frames it took.
    speed *= std::pow(decelerationRate_, dt);
    if (std::fabs(speed) < kRestingSpeed) speed = 0;
    return position + speed * dt;
}

void ScrollRect::LateUpdate() {
    if (content_ == nullptr || viewport() == nullptr) return;
    const float dt = Time::unscaledDeltaTime();
    // The speed below is a distance divided by dt.
    if (dt <= 0) return;
    const Vector3 before = content_->position();
    Vector2 offset = movementType_ == MovementType::Unrestricted ? Vector2::zero() : ClampOffset();
    // During a drag OnDrag places the content, so gliding here would work against it.
    if (!dragging_ && (velocity_ != Vector2::zero() || offset != Vector2::zero())) {
        const Vector2 from = ContentInView();
        Vector2 step;
        for (int axis = 0; axis < 2; ++axis) {
            if (!CanMove(axis)) continue;
            On(step, axis) = ReleasedStep(axis, On(from, axis), On(offset, axis), dt) - On(from, axis);
        }
        MoveContent(step);
        if (movementType_ == MovementType::Clamped) {
            // Measured again because the step may have carried the content past an end.
            const Vector2 back = ClampOffset();
            MoveContent(back);
            // An end stops the glide along its axis.
            for (int axis = 0; axis < 2; ++axis)
                if (On(back, axis) != 0) On(velocity_, axis) = 0;
        }
        NotifyIfMoved(before);
    }
    const Vector2 now = ContentInView();
    // Blends toward this frame's speed, by about a sixth at 60 frames per second, so one uneven
    // frame does not decide the glide.
    if (dragging_ && inertia_) velocity_ = Vector2::Lerp(velocity_, (now - lastContentInView_) / dt, dt * 10);
    // Updated outside a drag too, so a drag's first frame does not measure from a stale position.
    lastContentInView_ = now;
}

void ScrollRect::OnDisable() {
    // Without a new OnBeginDrag, later OnDrag calls do nothing.
    dragging_ = false;
    StopMovement();
}

void ScrollRect::NotifyIfMoved(Vector3 contentBefore) {
    if (content_ != nullptr && content_->position() != contentBefore)
        InvokeHandlers(onValueChanged, gameObject(), "ScrollRect.onValueChanged", normalizedPosition());
}

}  // namespace engine
