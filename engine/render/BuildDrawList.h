#pragma once
// Decides what a frame shows: the camera's world renderers by sorting layer and order (ties in scene order),
// then the overlay canvases' graphics in their draw order. Objects behind the camera, disabled renderers,
// sprites without an id and mask graphics set not to show are left out; without a camera no world renderer
// is drawn.
#include "engine/render/DrawList.h"

namespace engine {

class Camera;

DrawList BuildDrawList(const Camera* camera);

}  // namespace engine
