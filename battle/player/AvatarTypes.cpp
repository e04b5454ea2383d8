/*
 * Binds template field names to members of the avatar and aim line components, so that a template
 * can fill them in. Most fields bind directly; the animator lists go through a setter, because
 * templates list nodes while the components hold Animators.
 */
#include "battle/player/AvatarTypes.h"

#include <vector>

#include "battle/aim/HelpLine.h"
#include "battle/player/PlayerAnimCtrl.h"
#include "battle/player/PlayerCtrl.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace zumzum {
namespace {

using NodeList = std::vector<engine::Ref<engine::GameObject>>;

/// The Animator of each listed node (an empty entry for a node without one).
std::vector<engine::Ref<engine::Animator>> AnimatorsOf(const NodeList& nodes) {
    std::vector<engine::Ref<engine::Animator>> animators;
    // Null nodes and nodes without an Animator still add an entry, so index i here matches index i
    // of the node list. Code walking the result must expect empty entries.
    for (const engine::Ref<engine::GameObject>& node : nodes)
        animators.emplace_back(node ? node->GetComponent<engine::Animator>() : nullptr);
    return animators;
}

}  // namespace

void RegisterAvatarTypes() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
    // The names in quotes are the keys templates use, so renaming a member must leave its string
    // unchanged.
    registry.Register<PlayerCtrl>("PlayerCtrl")
        .Field("buttomAtkPoint", &PlayerCtrl::buttomAtkPoint)
        .Field("remoteAtkPoint", &PlayerCtrl::remoteAtkPoint)
        .Field("playerHpLabel", &PlayerCtrl::playerHpLabel)
        .Field("playerHpPro", &PlayerCtrl::playerHpPro)
        .Setter<NodeList>("_animator", [](PlayerCtrl& avatar,
                                          const NodeList& nodes) { avatar._animator = AnimatorsOf(nodes); })
        .Field("healthEffect1", &PlayerCtrl::healthEffect1)
        .Field("healthEffect2", &PlayerCtrl::healthEffect2)
        .Field("effectGetSkll", &PlayerCtrl::effectGetSkll);
    registry.Register<PlayerAnimCtrl>("PlayerAnimCtrl")
        .Setter<NodeList>("_animator", [](PlayerAnimCtrl& avatar, const NodeList& nodes) {
            // Replaces the whole list, so nothing from an earlier assignment remains.
            avatar._animator = AnimatorsOf(nodes);
        });
    registry.Register<HelpLine>("HelpLine")
        .Field("hitBall", &HelpLine::hitBall)
        .Field("linePointParent", &HelpLine::linePointParent)
        .Field("reflectMaxDistance", &HelpLine::reflectMaxDistance)
        .Field("directDistance", &HelpLine::directDistance)
        .Field("InitLinePointCount", &HelpLine::InitLinePointCount)
        .Field("linePointInterval", &HelpLine::linePointInterval);
}

}  // namespace zumzum
