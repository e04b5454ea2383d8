/*
 * Start plays the win idle through PlayAnim, which plays one named animation on layer 0 of the
 * listed animators and skips entries that are not set.
 */
#include "battle/player/PlayerAnimCtrl.h"

#include "battle/board/GameData.h"

namespace zumzum {

void PlayerAnimCtrl::PlayAnim(std::string_view animName) {
    for (const engine::Ref<engine::Animator>& animator : _animator)
        if (animator) animator->Play(animName, 0);
}

void PlayerAnimCtrl::Start() {
    PlayAnim(GameData::playerWinIdleAnim);
}

void PlayerAnimCtrl::RemapReferences(const engine::CloneMap& map) {
    for (engine::Ref<engine::Animator>& animator : _animator)
        map.Remap(animator);
}

}  // namespace zumzum
