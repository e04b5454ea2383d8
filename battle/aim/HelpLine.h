#pragma once
// The dotted aim line: from the launch point to where a ball shot along the aim would first touch a wall
// or a piece, with a marker at that spot. Dots are "linePoint" copies made in advance and reused.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace zumzum {

class HelpLine : public engine::Behaviour {
  public:
    static constexpr const char* kLinePointTemplate = "linePoint";

    HelpLine() = default;
    HelpLine(const HelpLine& other) = default;

    /// Marks where the ball would touch.
    engine::Ref<engine::Transform> hitBall;
    engine::Ref<engine::Transform> linePointParent;
    /// Not read.
    float reflectMaxDistance = 160;
    /// The cast's length.
    int directDistance = 3000;
    int InitLinePointCount = 40;
    /// Distance between dots.
    float linePointInterval = 30;
    /// The dots, in order from the launch point.
    std::vector<engine::Ref<engine::GameObject>> useList;
    /// Dots of the line being drawn and of the line drawn before.
    int listIndex = 0;
    int lastListIndex = 0;
    /// The root canvas's x scale, taken at initialisation.
    float rootScaleX = 1;

    /// Makes InitLinePointCount hidden dots and takes the root canvas's scale.
    void InitHelpLine();
    /// Casts a ball-sized circle (1.2 x the radius, at the root's scale) from startPoint along targetDir
    /// over walls ("Env") and pieces ("Chess"); on a hit, shows the marker there and dots up to it. A miss
    /// leaves the line as it was.
    void DrawHelpLine(const engine::Transform& startPoint, engine::Vector2 targetDir);
    /// Dots every linePointInterval along dir from generatePoint (local to the dots' parent), as many as
    /// whole intervals fit in distance, each centred in its interval and pointing along dir.
    void GenerateLine(engine::Vector2 generatePoint, engine::Vector2 dir, float distance);
    /// Hides the marker and every dot.
    void StopDrawHelpLine();

  protected:
    void RemapReferences(const engine::CloneMap& map) override;

  private:
    /// Dot index, made when the list is too short; null when the template is missing.
    engine::GameObject* LinePoint(size_t index);
    engine::GameObject* MakeLinePoint();
};

}  // namespace zumzum
