#pragma once
// A trail drawn in the world behind a moving object: the places its object passed in the last `time`
// seconds of game time, joined into a band that narrows from startWidth at the object to endWidth at the
// oldest place.
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace engine {

class TrailRenderer : public MeshRenderer {
  public:
    struct Point {
        Vector3 position;  ///< world
        float born = 0;    ///< game time
    };

    TrailRenderer() = default;
    TrailRenderer(const TrailRenderer& other) = default;

    /// Seconds a place stays in the trail.
    float time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    /// Widths in world units at the object and at the trail's end.
    float startWidth() const { return startWidth_; }
    void SetStartWidth(float width) { startWidth_ = width; }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float width) { endWidth_ = width; }
    /// A new place is kept once the object moved this far from the last one.
    float minVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float distance) { minVertexDistance_ = distance; }

    /// The kept places, oldest first, then the object's present place.
    std::vector<Vector3> Positions() const;
    /// The band through the places in the object's own space; the width runs evenly over the places, and
    /// a sprite runs along it from the end to the object.
    Mesh LocalMesh() const override;
    /// Forgets the places passed.
    void Clear() { points_.clear(); }

  protected:
    void OnEnable() override { Clear(); }
    void LateUpdate() override;

  private:
    float time_ = 1;
    float startWidth_ = 1;
    float endWidth_ = 0;
    float minVertexDistance_ = 0.1f;
    std::vector<Point> points_;
};

}  // namespace engine
