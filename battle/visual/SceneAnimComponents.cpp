/*
 * Enters five component types in the engine's registry and ties field names to member pointers, so
 * that templates can fill those members by name. The strings are keys into template data: changing
 * one here without changing the templates cuts the link between them.
 */
#include "battle/visual/SceneAnimComponents.h"

#include "battle/visual/AnimCtrl.h"
#include "battle/visual/GravitySystem.h"
#include "battle/visual/TextUp.h"
#include "battle/visual/animalTools.h"
#include "battle/visual/ballObj.h"
#include "engine/assets/ComponentRegistry.h"

namespace zumzum {

void RegisterSceneAnimComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
    registry.Register<AnimCtrl>("AnimCtrl")
        .Field("combo", &AnimCtrl::combo)
        .Field("allSceneBomb", &AnimCtrl::allSceneBomb)
        .Field("propAnim", &AnimCtrl::propAnim)
        .Field("chessBomb9Anim", &AnimCtrl::chessBomb9Anim)
        .Field("redbagAnim", &AnimCtrl::redbagAnim)
        .Field("flyScoreAnimParent", &AnimCtrl::flyScoreAnimParent)
        .Field("flyScoreItem", &AnimCtrl::flyScoreItem)
        .Field("guideAnim", &AnimCtrl::guideAnim)
        .Field("redbagMoveSpeed", &AnimCtrl::redbagMoveSpeed);
    registry.Register<TextUp>("TextUp")
        .Field("移动时间", &TextUp::移动时间)
        .Field("等待时间", &TextUp::等待时间)
        .Field("fontText", &TextUp::fontText);
    // Only the graphic and the loop setting are open to templates; the play names, flags and data
    // are set by showPlay at run time.
    registry.Register<animalTools>("animalTools")
        .Field("animal", &animalTools::animal)
        .Field("loop", &animalTools::loop);
    // No fields: the collider and the body are looked up on the object itself in Start.
    registry.Register<ballObj>("ballObj");
    // The speeds are not listed, so a template gets a moving start only through isSetSpeed.
    registry.Register<GravitySystem>("GravitySystem")
        .Field("m_gravityPoint", &GravitySystem::m_gravityPoint)
        .Field(kGravityLimitField, &GravitySystem::type)
        .Field("m_g", &GravitySystem::m_g)
        .Field("isSetSpeed", &GravitySystem::isSetSpeed);
}

}  // namespace zumzum
