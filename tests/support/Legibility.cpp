/*
 * Finds reading faults in a drawn frame by combining the picture's pixels with a draw list rebuilt
 * from the scene. The uncovered texts are collected first, with their clipped line boxes. Each is
 * then held against the screen, its panel and the contrast measured on the pixels; after that come
 * overlapping pairs of texts, and last the buttons. Line boxes are used directly as pixel
 * positions, so the picture must come from the same renderer and the same state of the scene.
 */
#include "support/Legibility.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/BuildDrawList.h"
#include "engine/render/Camera.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace zumzum::test {
namespace {

// A pixel is part of a label's letters when every channel is this near the label's colour.
constexpr float kInkTolerance = 0.16f;
// The share of the background that must reach the contrast: a label half on a plate and half off fails.
constexpr float kBackgroundShare = 0.8f;
// How much a box may reach past its bounds before it counts as outside (rounding of the layout).
constexpr float kEdgeSlack = 2.0f;
// A later layer at least this opaque over a label's whole box hides it from reading.
constexpr float kCoveringAlpha = 0.3f;

// A text together with the visible parts of its lines. The command points into the draw list,
// which must outlive this; the order is the command's index there, so a higher index means drawn
// later.
struct DrawnText {
    const engine::DrawCommand* command;
    std::vector<engine::Rect> lines;
    size_t order;
};

std::string Quoted(const std::string& text) {
    return "\"" + (text.size() > 40 ? text.substr(0, 40) + "..." : text) + "\"";
}

// Two decimals are enough for a report, and the largest contrast ratio, "21.00", fits the buffer
// easily.
std::string Figure(float value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// The slack applies to each side on its own: a box starting at -1.5 is still inside bounds
// starting at 0, one starting at -2.5 is not.
bool Inside(const engine::Rect& box, const engine::Rect& bounds) {
    return box.xMin() >= bounds.xMin() - kEdgeSlack && box.yMin() >= bounds.yMin() - kEdgeSlack &&
           box.xMax() <= bounds.xMax() + kEdgeSlack && box.yMax() <= bounds.yMax() + kEdgeSlack;
}

// Boxes that do not meet give a zero width or height, never a negative one: 0 to 10 against 20 to
// 30 gives x0 = 20, x1 = 10 and a width of 0. Callers rely on this when they test for a size above
// zero.
engine::Rect Intersection(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), x1 = std::min(a.xMax(), b.xMax());
    const float y0 = std::max(a.yMin(), b.yMin()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Spans the box from corner 0 to the diagonally opposite corner 2, which describes an element that
// is not rotated.
engine::Rect ScreenRect(const engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

// One single later mesh must hold all of the text's lines; two meshes that each cover half do not
// hide it. The mesh counts by its bounding box, not by its outline.
bool Covered(const engine::DrawList& list, const DrawnText& text) {
    for (size_t i = text.order + 1; i < list.commands.size(); ++i) {
        const engine::DrawCommand& later = list.commands[i];
        if (later.kind != engine::DrawCommand::Kind::Mesh || later.color.a < kCoveringAlpha) continue;
        const engine::Rect bounds = later.mesh.Bounds();
        if (std::all_of(text.lines.begin(), text.lines.end(),
                        [&](const engine::Rect& line) { return Inside(line, bounds); }))
            return true;
    }
    return false;
}

// Each run is compared because one label may hold several colours. The run's alpha is not looked
// at, so strongly faded letters, blended with what is behind them, do not match their own colour
// and do not count as ink.
bool NearInk(engine::Color pixel, const std::vector<engine::TextRun>& runs) {
    return std::any_of(runs.begin(), runs.end(), [&](const engine::TextRun& run) {
        return std::abs(pixel.r - run.color.r) < kInkTolerance &&
               std::abs(pixel.g - run.color.g) < kInkTolerance &&
               std::abs(pixel.b - run.color.b) < kInkTolerance;
    });
}

// The contrast most of the label's background reaches with its letters, measured on the frame; 1 when the
// letters do not show in their colour at all or nothing behind them differs.
float MeasuredContrast(const engine::Picture& frame, const DrawnText& text) {
    std::vector<float> letters, background;
    for (const engine::Rect& line : text.lines) {
        // Rounded outwards to whole pixels and cut to the picture, so a line that is partly off
        // the screen is measured on its visible part and one wholly outside is passed over.
        const int x0 = std::max(0, static_cast<int>(std::floor(line.xMin())));
        const int x1 = std::min(frame.width, static_cast<int>(std::ceil(line.xMax())));
        const int y0 = std::max(0, static_cast<int>(std::floor(line.yMin())));
        const int y1 = std::min(frame.height, static_cast<int>(std::ceil(line.yMax())));
        if (x1 <= x0 || y1 <= y0) continue;
        const int w = x1 - x0;
        // Ink is marked for the whole box before anything is sorted, since the edge test below
        // also looks at the row after the current one.
        std::vector<char> ink(static_cast<size_t>(w * (y1 - y0)));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                ink[(y - y0) * w + (x - x0)] = NearInk(frame.At(x, y), text.command->runs);
        // Positions outside the box count as no ink, so the neighbours of a pixel on the rim can
        // be asked for without leaving the array.
        auto inkAt = [&](int x, int y) {
            return x >= x0 && x < x1 && y >= y0 && y < y1 && ink[(y - y0) * w + (x - x0)];
        };
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const float luminance = Legibility::RelativeLuminance(frame.At(x, y));
                if (inkAt(x, y)) {
                    letters.push_back(luminance);
                    continue;
                }
                // The letters' soft edges are neither letter nor background.
                bool edge = false;
                // A pixel with ink among its eight neighbours is dropped from both lists, so
                // blended edge colours lower neither the letters' mean nor the background's
                // contrast.
                for (int dy = -1; dy <= 1 && !edge; ++dy)
                    for (int dx = -1; dx <= 1 && !edge; ++dx)
                        edge = inkAt(x + dx, y + dy);
                if (!edge) background.push_back(luminance);
            }
    }
    const size_t all = letters.size() + background.size();
    // At least 1% of the sorted pixels must be letters and 5% background: of 1000, that is 10 and
    // 50. White text on white makes every pixel ink and leaves no background, which ends here with
    // 1, below the required contrast. The return also keeps the mean and the selection below from
    // working on empty lists.
    if (all == 0 || letters.size() * 100 < all || background.size() * 20 < all) return 1;
    float inkLuminance = 0;
    for (float l : letters)
        inkLuminance += l;
    inkLuminance /= static_cast<float>(letters.size());
    std::vector<float> contrasts;
    contrasts.reserve(background.size());
    for (float l : background)
        contrasts.push_back(Legibility::ContrastRatio(inkLuminance, l));
    // Passes over roughly the lowest fifth of the contrasts. If 30 of 100 background pixels are
    // poor, the index falls among them and the poor value is returned; if only 10 are, a good one
    // is.
    const size_t at = static_cast<size_t>((1.0f - kBackgroundShare) * static_cast<float>(contrasts.size()));
    // Only the value at this position matters, so a partial ordering is enough.
    std::nth_element(contrasts.begin(), contrasts.begin() + static_cast<long>(at), contrasts.end());
    return contrasts[at];
}

// Keeps the texts a player could be expected to read: some run must be visibly opaque, some line
// must remain after clipping, and no later layer may cover it. The renderer is asked for the boxes
// because it decides where lines break.
std::vector<DrawnText> ReadableTexts(const engine::DrawList& list, engine::SdlRenderer& renderer) {
    std::vector<DrawnText> texts;
    for (size_t i = 0; i < list.commands.size(); ++i) {
        const engine::DrawCommand& command = list.commands[i];
        if (command.kind != engine::DrawCommand::Kind::Text || command.text.empty()) continue;
        if (std::none_of(command.runs.begin(), command.runs.end(),
                         [](const engine::TextRun& run) { return run.color.a > 0.05f; }))
            continue;
        DrawnText text{&command, {}, i};
        for (engine::Rect line : renderer.text().LineBoxes(command, renderer.height())) {
            if (command.clip) line = Intersection(line, *command.clip);
            if (line.width > 0 && line.height > 0) text.lines.push_back(line);
        }
        if (!text.lines.empty() && !Covered(list, text)) texts.push_back(std::move(text));
    }
    return texts;
}

// The first panel in the list that holds the source wins, so with nested panels the inner one has
// to be listed first.
const engine::RectTransform* PanelOf(const engine::Component& source, const std::vector<PanelFrame>& panels) {
    for (const PanelFrame& panel : panels) {
        const engine::Transform* content = panel.content ? panel.content : panel.frame;
        if (source.transform() == content || source.transform()->IsChildOf(content)) return panel.frame;
    }
    return nullptr;
}

}  // namespace

// Channels are made linear before they are weighted, so 0.5 counts as about 0.214. The weights add
// up to 1, which gives white exactly that luminance.
float Legibility::RelativeLuminance(engine::Color color) {
    auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

// The order of the arguments does not matter. The added 0.05 keeps black from dividing by zero and
// sets the upper end: 1.05 / 0.05 = 21.
float Legibility::ContrastRatio(float luminance, float otherLuminance) {
    const float lighter = std::max(luminance, otherLuminance), darker = std::min(luminance, otherLuminance);
    return (lighter + 0.05f) / (darker + 0.05f);
}

std::vector<std::string> Legibility::Faults(const engine::Picture& frame, engine::SdlRenderer& renderer,
                                            const std::vector<PanelFrame>& panels) {
    // Must stay alive and unchanged to the end of the method, because the collected texts point at
    // its commands.
    const engine::DrawList list = engine::BuildDrawList(engine::Camera::main());
    const engine::Rect screen{0, 0, static_cast<float>(frame.width), static_cast<float>(frame.height)};
    std::vector<std::string> faults;
    const std::vector<DrawnText> texts = ReadableTexts(list, renderer);
    for (const DrawnText& text : texts) {
        const std::string name = Quoted(text.command->text);
        const engine::RectTransform* panel =
            text.command->source ? PanelOf(*text.command->source, panels) : nullptr;
        // Checked line by line, so a label with several lines outside reports the same sentence
        // once for each.
        for (const engine::Rect& line : text.lines) {
            if (!Inside(line, screen)) faults.push_back("text " + name + " runs outside the screen");
            if (panel && !Inside(line, ScreenRect(*panel)))
                faults.push_back("text " + name + " runs outside its panel " + panel->gameObject()->name());
        }
        if (const float contrast = MeasuredContrast(frame, text); contrast < kMinContrast)
            faults.push_back("text " + name + " has a contrast of " + Figure(contrast) +
                             " with its background");
    }
    for (size_t a = 0; a < texts.size(); ++a)
        for (size_t b = a + 1; b < texts.size(); ++b)
            for (const engine::Rect& one : texts[a].lines)
                for (const engine::Rect& other : texts[b].lines) {
                    const engine::Rect both = Intersection(one, other);
                    if (both.width > kEdgeSlack && both.height > 0.25f * std::min(one.height, other.height))
                        faults.push_back("texts " + Quoted(texts[a].command->text) + " and " +
                                         Quoted(texts[b].command->text) + " overlap");
                }
    for (const engine::DrawCommand& command : list.commands) {
        if (command.kind != engine::DrawCommand::Kind::Mesh || command.source == nullptr) continue;
        const engine::GameObject* go = command.source->gameObject();
        // A button is recognised by a mesh drawn from its own object; one that draws no mesh is
        // not checked here.
        if (go->GetComponent<engine::Button>() == nullptr) continue;
        const auto* rect = go->GetComponent<engine::RectTransform>();
        if (rect == nullptr) continue;
        const engine::Rect box = ScreenRect(*rect);
        if (!Inside(box, screen)) faults.push_back("button " + go->name() + " lies outside the screen");
        // A panel's frame may itself be a button, and then there is no outer box to compare it
        // with.
        if (const engine::RectTransform* panel = PanelOf(*command.source, panels);
            panel && panel != rect && !Inside(box, ScreenRect(*panel)))
            faults.push_back("button " + go->name() + " lies outside its panel " +
                             panel->gameObject()->name());
    }
    return faults;
}

}  // namespace zumzum::test
