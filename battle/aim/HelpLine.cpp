#include "battle/aim/HelpLine.h"

#include <cmath>

#include "battle/board/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/time/Engine.h"
#include "foundation/utils/CommonFunction.h"

namespace zumzum {
namespace {

constexpr float kCastRadiusFactor = 1.2f;

/// Euler angles that turn a transform's up axis along dir.
engine::Vector3 UpAlong(engine::Vector2 dir) {
    const float degrees = std::atan2(-dir.x, dir.y) * 180.0f / engine::Mathf::PI;
    return {0, 0, degrees};
}

}  // namespace

void HelpLine::InitHelpLine() {
    for (int i = 0; i < InitLinePointCount; ++i)
        if (engine::GameObject* dot = MakeLinePoint()) dot->SetActive(false);
    rootScaleX = transform()->root()->localScale().x;
}

void HelpLine::DrawHelpLine(const engine::Transform& startPoint, engine::Vector2 targetDir) {
    listIndex = 0;
    const engine::Vector3 start = startPoint.position();
    const float radius = rootScaleX * GameData::ballRadius * kCastRadiusFactor;
    const uint32_t mask = engine::LayerMask::GetMask({"Env", "Chess"});
    const engine::RaycastHit2D hit = engine::Engine::Get().Module<engine::PhysicsWorld2D>().CircleCast(
        {start.x, start.y}, radius, targetDir, static_cast<float>(directDistance), mask);
    if (!hit) return;
    if (hitBall) {
        hitBall->gameObject()->SetActive(true);
        hitBall->SetPosition({hit.centroid.x, hit.centroid.y, 0});
        hitBall->SetEulerAngles(UpAlong(targetDir));
    }
    // The canvas draws in screen space, so the hit point is taken into the parent's space as it is.
    const engine::Transform* parent = startPoint.parent();
    const engine::Vector3 world{hit.centroid.x, hit.centroid.y, 0};
    const engine::Vector3 local = parent != nullptr ? parent->InverseTransformPoint(world) : world;
    const engine::Vector3 from = startPoint.localPosition();
    const engine::Vector2 origin{from.x, from.y};
    GenerateLine(origin, targetDir, engine::Vector2::Distance({local.x, local.y}, origin));
}

void HelpLine::GenerateLine(engine::Vector2 generatePoint, engine::Vector2 dir, float distance) {
    const int count = static_cast<int>(std::floor(distance / linePointInterval));
    const engine::Vector2 unit = dir.Normalized();
    int made = 0;
    for (; made < count; ++made) {
        engine::GameObject* dot = LinePoint(static_cast<size_t>(made));
        if (dot == nullptr) break;
        const engine::Vector2 at =
            generatePoint + unit * (linePointInterval * (static_cast<float>(made) + 0.5f));
        dot->transform()->SetLocalPosition({at.x, at.y, 0});
        dot->transform()->SetLocalEulerAngles(UpAlong(unit));
    }
    listIndex = made;
    for (int i = made; i < lastListIndex; ++i)
        if (useList[static_cast<size_t>(i)]) useList[static_cast<size_t>(i)]->SetActive(false);
    for (int i = lastListIndex; i < made; ++i)
        if (useList[static_cast<size_t>(i)]) useList[static_cast<size_t>(i)]->SetActive(true);
    lastListIndex = made;
}

void HelpLine::StopDrawHelpLine() {
    listIndex = 0;
    lastListIndex = 0;
    if (hitBall) hitBall->gameObject()->SetActive(false);
    for (const engine::Ref<engine::GameObject>& dot : useList)
        if (dot) dot->SetActive(false);
}

void HelpLine::RemapReferences(const engine::CloneMap& map) {
    map.Remap(hitBall);
    map.Remap(linePointParent);
    for (engine::Ref<engine::GameObject>& dot : useList)
        map.Remap(dot);
}

engine::GameObject* HelpLine::LinePoint(size_t index) {
    if (index < useList.size()) return useList[index].Get();
    return MakeLinePoint();
}

engine::GameObject* HelpLine::MakeLinePoint() {
    engine::GameObject* dot = CommonFunction::InstanceStamplet(kLinePointTemplate, linePointParent, false);
    if (dot != nullptr) useList.push_back(dot);
    return dot;
}

}  // namespace zumzum
