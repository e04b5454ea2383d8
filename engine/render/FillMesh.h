#pragma once
// The part of a filled image that is drawn: a strip along an axis, or the wedge a radial fill has swept, cut
// to the image's rectangle. Radial fills turn about the rectangle's centre (Radial360), the middle of the
// origin's side (Radial180) or the origin's corner (Radial90); clockwise is as seen on the screen.
#include "engine/render/Mesh.h"
#include "engine/ui/Image.h"

namespace engine {

struct FillSettings {
    Image::FillMethod method = Image::FillMethod::Radial360;
    Image::FillOrigin origin = Image::FillOrigin::Bottom;
    bool clockwise = true;
    float amount = 1;  ///< held within 0..1
};

/// The drawn part of a rectangle filled by that much; empty for nothing filled.
Mesh FillMesh(Rect rect, const FillSettings& fill);

}  // namespace engine
