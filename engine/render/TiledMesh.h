#pragma once
// A rectangle showing a texture rectangle of a picture, cut into one quad per repeat so that a renderer that
// clamps picture coordinates (atlas areas included) still shows the picture tiled.
#include "engine/render/Mesh.h"

namespace engine {

/// At most this many quads; a texture rectangle needing more, or too far out to cut, is drawn stretched once
/// across the rectangle.
inline constexpr int kMaxTiles = 4096;

/// Empty for an empty rectangle or texture rectangle.
Mesh TiledMesh(Rect rect, Rect uvRect);

}  // namespace engine
