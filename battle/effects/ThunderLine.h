#pragma once
// The line of a chain's thunder effect: the points it passes through, in order, in world space, drawn as a
// bright band from each point to the next for as long as the effect shows.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"

namespace zumzum {

class ThunderLine : public engine::MeshRenderer {
  public:
    /// The band's thickness in the effect's own units (the battle canvas's design units).
    static constexpr float kWidth = 10;
    static constexpr engine::Color kColor{0.75f, 0.9f, 1.0f, 0.95f};

    ThunderLine() { SetColor(kColor); }
    ThunderLine(const ThunderLine& other) = default;

    std::vector<engine::Vector3> points;

    /// The line through (x, y, 0) of every point, as many points as given.
    void SetPositions(const std::vector<engine::Vector2>& chainList);
    /// A band along every stretch between two points, in the object's space; nothing under two points.
    engine::Mesh LocalMesh() const override;
};

}  // namespace zumzum
