#pragma once
// Decides what a frame shows: the camera's world renderers by sorting layer and order (ties in scene order),
// then the world canvases' graphics seen through the camera, then the overlay canvases' graphics in their
// draw order. Objects behind the camera, disabled renderers, sprites without an id and mask graphics set not
// to show are left out; without a camera nothing of the world is drawn. An image whose object plays an
// animation (a skeleton or an animator) is drawn as the animation's frame shows it.
#include "engine/render/DrawList.h"

namespace engine {

class Camera;

DrawList BuildDrawList(const Camera* camera);

}  // namespace engine
