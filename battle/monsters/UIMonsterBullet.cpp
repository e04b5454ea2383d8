/*
 * Flies a bullet along a tween whose completion recycles it and then posts the player's hit.
 * Damage is worked out on arrival, so a stage attack that changes in flight counts.
 */
#include "battle/monsters/UIMonsterBullet.h"

#include <cmath>

#include "battle/BattleEvents.h"
#include "battle/board/GameData.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "foundation/events/GEM.h"

namespace zumzum {

void UIMonsterBullet::UpdateItem(int bulletID, float factor, engine::Vector3 startPos, engine::Vector3 endPos,
                                 float moveSpeed, bool boss) {
    atkFactor = factor;
    transform()->SetPosition(startPos);
    // The world position must be set first: this flattens the resulting local z to 0, while the
    // distance below still uses the z of startPos.
    engine::Vector3 local = transform()->localPosition();
    local.z = 0;
    transform()->SetLocalPosition(local);
    const float distance = std::hypot(endPos.x - startPos.x, endPos.y - startPos.y, endPos.z - startPos.z);
    // A speed of zero or less gives a zero duration instead of a division by zero.
    const float seconds = moveSpeed > 0 ? distance / moveSpeed : 0.0f;
    const engine::Ref<UIMonsterBullet> self(this);
    // The tween is bound to the bullet: a bullet destroyed with its battle never hits.
    engine::Tween::Move(transform(), endPos, seconds).OnComplete([self, bulletID, boss] {
        if (!self) return;
        GameData::RecycleMonsterBullet(bulletID, self->gameObject());
        // A factor of 1.5 with a stage attack of 200 posts 300.
        const float atk = self->atkFactor * static_cast<float>(GameData::CurStageAtk);
        GEM::instance()->OnEvent(GameEventEnum::PlayerHit, PlayerHitArgs{true, boss, atk});
    });
}

void RegisterMonsterBulletType() {
    engine::ComponentRegistry::Get()
        .Register<UIMonsterBullet>("UIMonsterBullet")
        .Field("atkFactor", &UIMonsterBullet::atkFactor)
        .Field("isBoss", &UIMonsterBullet::isBoss);
}

}  // namespace zumzum
