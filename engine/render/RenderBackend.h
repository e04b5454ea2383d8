#pragma once
// What turns a frame's draw list into pixels. Headless runs have none.
namespace engine {

struct DrawList;

class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    /// Draws the whole frame and shows it.
    virtual void Draw(const DrawList& frame) = 0;
};

}  // namespace engine
