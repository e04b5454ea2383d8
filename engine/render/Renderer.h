#pragma once
// Base of what the world camera draws: the tint and the place in the draw order. World renderers are drawn
// back to front by sorting layer, then by order in the layer, ties in scene order; all of them before the
// overlay canvases.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Renderer : public Behaviour {
  public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    int sortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

  protected:
    Renderer() = default;
    Renderer(const Renderer& other) = default;

  private:
    Color color_ = Color::white();
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
};

}  // namespace engine
