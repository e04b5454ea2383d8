#pragma once
// A plain tinted shape drawn in the world, for guide lines and placeholders: a rectangle or an ellipse of
// `size` world units centred on its object, or a line of `lineWidth` from the object's origin to `lineEnd`
// (both in the object's own space).
#include <array>
#include <span>
#include <string_view>

#include "engine/render/Renderer.h"

namespace engine {

class ShapeRenderer : public Renderer {
  public:
    enum class Shape { Rect, Circle, Line };

    ShapeRenderer() = default;
    ShapeRenderer(const ShapeRenderer& other) = default;

    Shape shape() const { return shape_; }
    void SetShape(Shape shape) { shape_ = shape; }
    /// Width and height of a rectangle or an ellipse, in world units before the object's scale.
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    /// The far end of a line, in the object's own space.
    Vector2 lineEnd() const { return lineEnd_; }
    void SetLineEnd(Vector2 end) { lineEnd_ = end; }
    /// A line's thickness in world units.
    float lineWidth() const { return lineWidth_; }
    void SetLineWidth(float width) { lineWidth_ = width; }

  private:
    Shape shape_ = Shape::Rect;
    Vector2 size_{1, 1};
    Vector2 lineEnd_{1, 0};
    float lineWidth_ = 0.05f;
};

inline std::span<const std::string_view> MemberNames(ShapeRenderer::Shape) {
    static constexpr std::array<std::string_view, 3> kNames = {"Rect", "Circle", "Line"};
    return kNames;
}

}  // namespace engine
