#include "engine/render/TiledMesh.h"

#include <cmath>
#include <vector>

namespace engine {
namespace {

// The cuts of [from, from + length) at whole picture coordinates, as (start, end) pairs.
std::vector<Vector2> Spans(float from, float length) {
    std::vector<Vector2> spans;
    const float to = from + length;
    for (float start = from; start < to;) {
        const float end = std::fmin(std::floor(start) + 1, to);
        spans.push_back({start, end});
        start = end;
    }
    return spans;
}

// The picture coordinate of `value` inside its repeat; a repeat's end maps to 1, not 0.
float InRepeat(float value, float repeatStart) {
    return value - std::floor(repeatStart);
}

// Below this a float holds every whole number, so each repeat's end lies past its start.
constexpr float kLargestCut = 16777216.0f;  // 2^24

bool Cuttable(float from, float length) {
    return std::fabs(from) < kLargestCut && std::fabs(from + length) < kLargestCut;
}

}  // namespace

Mesh TiledMesh(Rect rect, Rect uvRect) {
    if (rect.width <= 0 || rect.height <= 0 || uvRect.width <= 0 || uvRect.height <= 0) return {};
    const float columns = std::ceil(uvRect.xMax()) - std::floor(uvRect.x);
    const float rows = std::ceil(uvRect.yMax()) - std::floor(uvRect.y);
    if (columns * rows > kMaxTiles || !Cuttable(uvRect.x, uvRect.width) || !Cuttable(uvRect.y, uvRect.height))
        return Mesh::Quad(rect);
    const std::vector<Vector2> us = Spans(uvRect.x, uvRect.width);
    const std::vector<Vector2> vs = Spans(uvRect.y, uvRect.height);
    const auto toX = [&](float u) { return rect.x + (u - uvRect.x) / uvRect.width * rect.width; };
    const auto toY = [&](float v) { return rect.y + (v - uvRect.y) / uvRect.height * rect.height; };
    Mesh mesh;
    for (Vector2 v : vs) {
        for (Vector2 u : us) {
            const float u0 = InRepeat(u.x, u.x), u1 = InRepeat(u.y, u.x);
            const float v0 = InRepeat(v.x, v.x), v1 = InRepeat(v.y, v.x);
            mesh.AddFan({{{toX(u.x), toY(v.x)}, {u0, v0}},
                         {{toX(u.y), toY(v.x)}, {u1, v0}},
                         {{toX(u.y), toY(v.y)}, {u1, v1}},
                         {{toX(u.x), toY(v.y)}, {u0, v1}}});
        }
    }
    return mesh;
}

}  // namespace engine
