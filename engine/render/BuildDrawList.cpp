/*
 * Flattens the scene into draw commands whose positions are already in screen pixels.
 * BuildDrawList takes one CameraView snapshot and lets each stage append to the same DrawList, so
 * the order of the calls is the order of drawing. World renderers become meshes in local units
 * that are then mapped vertex by vertex. Graphics of world and overlay canvases share AddGraphic
 * and differ only in the ScreenMapping they are given. An empty mesh is the signal, throughout,
 * that an object adds no command.
 */
#include "engine/render/BuildDrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/FindObjects.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/FillMesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TiledMesh.h"
#include "engine/render/WorldCanvas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
// A label's stretches at the size it is drawn at and with its canvas groups' opacity.
std::vector<TextRun> DrawnRuns(const Text& text, float fontPixels, float opacity) {
    std::vector<TextRun> runs = text.Runs();
    // Turns the runs' font units into pixels: a label of font size 20 drawn at 30 pixels gives
    // 1.5, so a run of size 40 becomes 60. A font size of 0 gives factor 0 instead of a division
    // by zero.
    const float pixelsPerFontUnit =
        text.fontSize() > 0 ? fontPixels / static_cast<float>(text.fontSize()) : 0;
    for (TextRun& run : runs) {
        run.size *= pixelsPerFontUnit;
        run.color.a *= opacity;
    }
    return runs;
}

// Puts the local origin in the middle, so the mesh turns and scales about its object's position:
// size (4, 2) gives a rectangle from (-2, -1) to (2, 1).
Rect CenteredRect(Vector2 size) {
    return {-size.x / 2, -size.y / 2, size.x, size.y};
}

// Builds the mesh in the renderer's local units and writes the sprite id through the second
// parameter. Shapes leave that id untouched, and an empty id means a plain colour to whoever draws
// the command.
Mesh RendererMesh(const Renderer& renderer, std::string& sprite) {
    if (auto* spriteRenderer = GameObject::As<const SpriteRenderer>(&renderer)) {
        sprite = spriteRenderer->sprite();
        // Without this a sprite that has no id would come out as a plain coloured rectangle.
        if (sprite.empty()) return {};
        return Mesh::Quad(CenteredRect(spriteRenderer->size()), spriteRenderer->flipX(),
                          spriteRenderer->flipY());
    }
    if (auto* shape = GameObject::As<const ShapeRenderer>(&renderer)) {
        switch (shape->shape()) {
            case ShapeRenderer::Shape::Rect:
                return Mesh::Quad(CenteredRect(shape->size()));
            case ShapeRenderer::Shape::Circle:
                return Mesh::Ellipse(CenteredRect(shape->size()));
            case ShapeRenderer::Shape::Line:
                return Mesh::Line(Vector2::zero(), shape->lineEnd(), shape->lineWidth());
        }
    }
    if (auto* built = GameObject::As<const MeshRenderer>(&renderer)) {
        sprite = built->sprite();
        return built->LocalMesh();
    }
    // A renderer of another kind yields an empty mesh, which AddWorld skips.
    return {};
}

// The camera's mapping from the world to screen pixels, read once per frame: the same sums as
// Camera::WorldToScreenPoint without asking the screen and the camera's place for every point.
struct CameraView {
    explicit CameraView(const Camera& camera)
        : position(camera.transform()->position()),
          scale(camera.pixelsPerUnit()),
          halfWidth(static_cast<float>(Screen::width()) / 2),
          halfHeight(static_cast<float>(Screen::height()) / 2) {}

    // With a 1920 x 1080 screen, 108 pixels per unit and the camera at the origin, (1, 2) lands on
    // (960 + 108, 540 + 216) = (1068, 756). The z returned is the distance in front of the camera,
    // negative behind it. These sums must stay in step with Camera's own method.
    Vector3 WorldToScreenPoint(Vector3 world) const {
        const Vector3 offset = world - position;
        return {halfWidth + offset.x * scale, halfHeight + offset.y * scale, offset.z};
    }

    Vector3 position;
    float scale, halfWidth, halfHeight;
};

void AddWorld(const CameraView& camera, DrawList& out) {
    std::vector<Renderer*> renderers;
    for (Renderer* renderer : FindObjectsOfType<Renderer>())
        if (renderer->enabled()) renderers.push_back(renderer);
    // The sort has to be stable: renderers equal in layer and order keep the sequence in which
    // they were found, so overlapping ones don't swap places.
    std::stable_sort(renderers.begin(), renderers.end(), [](const Renderer* a, const Renderer* b) {
        if (a->sortingLayer() != b->sortingLayer()) return a->sortingLayer() < b->sortingLayer();
        return a->sortingOrder() < b->sortingOrder();
    });
    for (const Renderer* renderer : renderers) {
        const Transform* t = renderer->transform();
        // Only the object's own position is tested, before any mesh is built; one at exactly the
        // camera's depth is still drawn.
        if (camera.WorldToScreenPoint(t->position()).z < 0) continue;
        DrawCommand command;
        command.mesh = RendererMesh(*renderer, command.sprite);
        if (command.mesh.empty()) continue;
        // Each vertex goes from local to world to pixels here, so the command needs no transform;
        // the depth is dropped, as order alone decides what covers what.
        command.mesh.MapPositions(
            [&](Vector2 local) { return Vector2(camera.WorldToScreenPoint(t->TransformPoint(local))); });
        command.source = renderer;
        command.color = renderer->color();
        out.commands.push_back(std::move(command));
    }
}

// No first rectangle means nothing clips yet, so the second is taken whole. Rectangles that don't
// meet give a size of 0, not a missing clip: x ranges 0..10 and 20..30 give x0 = 20, x1 = 10 and
// width 0. That result stays empty through further intersections and hides the graphic instead of
// freeing it from clipping.
std::optional<Rect> Intersect(std::optional<Rect> a, Rect b) {
    if (!a) return b;
    float x0 = std::max(a->xMin(), b.xMin()), y0 = std::max(a->yMin(), b.yMin());
    float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Where a graphic's world points land on the screen: an overlay canvas is laid out in screen pixels already,
// a world canvas is seen through the camera.
struct ScreenMapping {
    // Null selects the overlay case: points pass through unchanged at one pixel per unit. The view
    // is not owned and must outlive the mapping.
    const CameraView* camera = nullptr;

    Vector2 operator()(Vector3 world) const {
        return camera ? Vector2(camera->WorldToScreenPoint(world)) : Vector2(world);
    }
    float pixelsPerUnit() const { return camera ? camera->scale : 1; }
};

// Runs the four corners through a throwaway mesh to get their bounds, so a turned rectangle is
// represented by the upright box around it.
Rect ScreenBounds(const RectTransform& rect, const ScreenMapping& toScreen) {
    Mesh corners;
    for (Vector3 corner : rect.GetWorldCorners())
        corners.vertices.push_back({toScreen(corner), {}});
    return corners.Bounds();
}

// The clippers' rectangles on the object and above it, intersected.
std::optional<Rect> ClipFor(const GameObject& go, const ScreenMapping& toScreen) {
    std::optional<Rect> clip;
    // The walk goes on to the root, past parents that have no RectTransform, since a clipper
    // further up still applies. With no enabled clipper on the way the result stays unset and the
    // graphic is unclipped.
    for (Transform* t = go.transform(); t; t = t->parent()) {
        auto* rect = RectTransform::Of(t);
        if (rect == nullptr) continue;
        for (RectClipper* clipper : t->gameObject()->GetComponents<RectClipper>())
            if (clipper->enabled()) clip = Intersect(clip, ScreenBounds(*rect, toScreen));
    }
    return clip;
}

// Concerns just the graphic on the mask's own object; graphics below it are separate entries and
// are still drawn.
bool HiddenMaskGraphic(const GameObject& go) {
    Mask* mask = go.GetComponent<Mask>();
    return mask && mask->enabled() && !mask->showMaskGraphic();
}

// The frame an animation on the graphic's own object shows now; null when none plays.
const AnimationFrame* PoseOf(const GameObject& go) {
    // An enabled skeleton wins over an animator on the same object, whose frame is then not asked
    // for.
    if (auto* skeleton = go.GetComponent<SkeletonAnimation>(); skeleton && skeleton->enabled())
        return &skeleton->CurrentPose();
    if (auto* animator = go.GetComponent<Animator>(); animator && animator->enabled())
        return animator->CurrentFrame();
    return nullptr;
}

// Multiplies channel by channel, so a white tint changes nothing and alphas combine: a canvas
// opacity of 0.5 under a frame alpha of 0.5 leaves 0.25.
Color Tinted(Color color, Color tint) {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

Mesh ImageMesh(const Image& image, Rect rect) {
    if (image.type() == Image::Type::Simple) return Mesh::Quad(rect);
    return FillMesh(rect,
                    {image.fillMethod(), image.fillOrigin(), image.fillClockwise(), image.fillAmount()});
}

void AddGraphic(const Graphic& graphic, const ScreenMapping& toScreen, DrawList& out) {
    RectTransform* rect = graphic.rectTransform();
    const GameObject& go = *graphic.gameObject();
    // Everything below relies on the rectangle being present.
    if (rect == nullptr || HiddenMaskGraphic(go)) return;
    DrawCommand command;
    command.source = &graphic;
    const float opacity = CanvasGroup::AlphaInParents(go);
    command.color = graphic.color();
    command.color.a *= opacity;
    command.grey = graphic.grey();
    command.clip = ClipFor(go, toScreen);
    if (auto* image = GameObject::As<const Image>(&graphic)) {
        // An animated picture is drawn as its frame shows it: moved, scaled about the pivot, tinted.
        const AnimationFrame* pose = PoseOf(go);
        // A frame that names no sprite still moves, scales and tints the image's own one.
        command.sprite = pose && !pose->sprite.empty() ? pose->sprite : image->sprite();
        command.mesh = ImageMesh(*image, rect->rect());
        // Happens for a filled image whose amount is 0.
        if (command.mesh.empty()) return;
        const Vector2 offset = pose ? pose->offset : Vector2{};
        const float scale = pose ? pose->scale : 1;
        if (pose) command.color = Tinted(command.color, pose->tint);
        // Scale comes first, then the offset, both in the rectangle's local units before its
        // transform: with scale 2 and offset (5, 0), the point (10, 0) moves to (25, 0).
        command.mesh.MapPositions(
            [&](Vector2 local) { return toScreen(rect->TransformPoint(local * scale + offset)); });
    } else if (auto* raw = GameObject::As<const RawImage>(&graphic)) {
        command.sprite = raw->texture();
        command.mesh = TiledMesh(rect->rect(), raw->uvRect());
        if (command.mesh.empty()) return;
        command.mesh.MapPositions([&](Vector2 local) { return toScreen(rect->TransformPoint(local)); });
    } else if (auto* text = GameObject::As<const Text>(&graphic)) {
        command.kind = DrawCommand::Kind::Text;
        command.text = text->DisplayedText();
        command.rect = ScreenBounds(*rect, toScreen);
        // Text has no mesh to map, so the scale is worked out here: font size 40 at a world scale
        // of 0.01 and 108 pixels per unit gives 43.2 pixels. The absolute value keeps the size
        // positive when the label is mirrored.
        command.fontPixels =
            static_cast<float>(text->fontSize()) * std::fabs(rect->lossyScale().y) * toScreen.pixelsPerUnit();
        command.alignment = text->alignment();
        // The runs carry their own colours, so the opacity already put into the command's colour
        // has to be applied to them as well. Needs the pixel size set just above.
        command.runs = DrawnRuns(*text, command.fontPixels, opacity);
    } else {
        return;
    }
    out.commands.push_back(std::move(command));
}

// Depth-first in sibling order; a canvas below the root draws on its own.
void CollectWorldGraphics(GameObject* go, std::vector<const Graphic*>& out) {
    if (!go->activeInHierarchy() || go->GetComponent<Canvas>() != nullptr) return;
    // A parent is added before its children, so children are drawn over it.
    if (Graphic* graphic = go->GetComponent<Graphic>(); graphic && graphic->enabled()) out.push_back(graphic);
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i)
        CollectWorldGraphics(t->GetChild(i)->gameObject(), out);
}

void AddWorldCanvases(const CameraView& camera, DrawList& out) {
    std::vector<const Graphic*> graphics;
    for (WorldCanvas* canvas : FindObjectsOfType<WorldCanvas>())
        if (canvas->isActiveAndEnabled()) CollectWorldGraphics(canvas->gameObject(), graphics);
    // One mapping serves all world canvases; it points at the view owned by BuildDrawList, which
    // lives until the call returns.
    const ScreenMapping toScreen{&camera};
    for (const Graphic* graphic : graphics)
        AddGraphic(*graphic, toScreen, out);
}
}  // namespace

// With a null camera the clear colour keeps its default of black and the overlay graphics are
// still added.
DrawList BuildDrawList(const Camera* camera) {
    DrawList out;
    if (camera) {
        out.clearColor = camera->backgroundColor();
        const CameraView view(*camera);
        AddWorld(view, out);
        AddWorldCanvases(view, out);
    }
    // The default mapping has no camera, so these graphics keep their coordinates as pixels;
    // coming last puts them above the world.
    for (const Graphic* graphic : DrawOrder::Collect())
        AddGraphic(*graphic, ScreenMapping{}, out);
    return out;
}

}  // namespace engine
