#pragma once
// One frame's picture as data, back to front, in screen pixels (origin at the bottom-left corner). The
// window build only carries it out; tests read it.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Component;

struct DrawCommand {
    enum class Kind { Mesh, Text };

    Kind kind = Kind::Mesh;
    const Component* source = nullptr;  ///< the renderer or graphic it was built from
    Color color = Color::white();       ///< the tint, with the canvas groups' opacity applied
    bool grey = false;                  ///< drawn desaturated
    std::optional<Rect> clip;           ///< nothing is drawn outside it
    /// Kind::Mesh: the triangles and the sprite's resource id spread over them (empty: a plain colour).
    engine::Mesh mesh;
    std::string sprite;
    /// Kind::Text: the label as shown (markup taken out) laid out in its rectangle at that size in pixels.
    std::string text;
    /// The label in stretches of one colour (canvas groups' opacity applied) and size in pixels.
    std::vector<TextRun> runs;
    Rect rect;
    float fontPixels = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
};

struct DrawList {
    Color clearColor = Color::black();
    std::vector<DrawCommand> commands;
};

}  // namespace engine
