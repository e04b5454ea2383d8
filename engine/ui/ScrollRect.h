#pragma once
// A scroll view: dragging moves the content rectangle inside the viewport. How far it may go past its ends
// is the movement type: clamped (content larger than the viewport always covers it), elastic (it stretches
// past an end with growing resistance and springs back after the release) or unrestricted. With inertia the
// content glides on after the release, slowing down. Both run in unscaled time, so a paused game scrolls.
// The normalized position runs from 0 (content at its left or bottom end) to 1 (right or top end) along each
// axis.
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class RectTransform;

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other) = default;

    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    /// The visible area; the scroll view's own rectangle when none is set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool vertical) { vertical_ = vertical; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    /// Elastic: about how many seconds the content takes to spring back to an end.
    float elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool inertia) { inertia_ = inertia; }
    /// The fraction of its speed a gliding content keeps after one second.
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    /// The content's speed in viewport units per second.
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    /// Stops a glide or a spring-back where the content is.
    void StopMovement() { velocity_ = Vector2::zero(); }

    /// Along an axis where the content is not larger than the viewport: 1 when the content's left (bottom)
    /// edge lies left of (below) the viewport's, else 0.
    Vector2 normalizedPosition() const;
    /// Moves the content (each value held within 0..1); an axis where the content is not larger than the
    /// viewport does not move. The handlers run when the content moved.
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);

    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;

    /// Handlers run with the new normalized position whenever the content moved.
    std::vector<Callback<void(Vector2)>> onValueChanged;

  protected:
    void RemapReferences(const CloneMap& map) override;
    /// Tracks the drag's speed; after the release glides, springs back and clamps.
    void LateUpdate() override;
    void OnDisable() override;

  private:
    // Below this many canvas units of hidden content an axis counts as not scrollable, so rounding noise in
    // the rectangles does not turn into a jumpy position.
    static constexpr float kMinimumHidden = 0.01f;
    struct Extent {
        float viewMin, viewMax, contentMin, contentMax;
        /// How much longer the content is than the viewport.
        float Hidden() const { return (contentMax - contentMin) - (viewMax - viewMin); }
        bool Scrollable() const { return Hidden() >= kMinimumHidden; }
    };
    /// Viewport and content extents along an axis, in the viewport's space.
    Extent ExtentOn(int axis) const;
    float NormalizedOn(int axis) const;
    /// Moves the content by a distance given in the viewport's space.
    void MoveContent(Vector2 viewportDelta);
    /// The distance that brings content larger than the viewport back over it, per movable axis.
    Vector2 ClampOffset() const;
    /// The content's pivot in the viewport's space.
    Vector2 ContentInView() const;
    /// Where the content goes this frame after a release, along one axis, given its offset past an end.
    float ReleasedStep(int axis, float position, float offset, float dt);
    bool CanMove(int axis) const { return axis == 0 ? horizontal_ : vertical_; }
    void SetNormalizedOn(int axis, float value);
    void NotifyIfMoved(Vector3 contentBefore);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Clamped;
    float elasticity_ = 0.1f;
    bool inertia_ = false;
    float decelerationRate_ = 0.135f;
    bool dragging_ = false;
    Vector2 dragStartPointer_;
    Vector3 dragStartContent_;
    Vector2 velocity_;
    Vector2 lastContentInView_;
};

inline std::span<const std::string_view> MemberNames(ScrollRect::MovementType) {
    static constexpr std::array<std::string_view, 3> kNames = {"Unrestricted", "Elastic", "Clamped"};
    return kNames;
}

}  // namespace engine
