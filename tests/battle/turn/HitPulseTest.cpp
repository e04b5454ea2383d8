// The hit pulse of the shipped pieces on a real stage: the graphic swells by the settings' factor in the
// first half of the hit time and is back at its own scale after the second.
#include <gtest/gtest.h>

#include "battle/board/GameData.h"
#include "battle/monsters/BaseMonster.h"
#include "data/settings/GameSceneConfig.h"
#include "engine/anim/SkeletonAnimation.h"
#include "tests/ui/panels/BattleHudFixture.h"

namespace zumzum::test {
namespace {

using HitPulseTest = BattleHudTest;

TEST_F(HitPulseTest, AHitSwellsTheGraphicByTheSettingsFactorAndBringsItBack) {
    const float factor = GameData::ConfigValue(&GameSceneConfig::monsterHitScale);
    const float seconds = GameData::ConfigValue(&GameSceneConfig::monsterHitTime);
    ASSERT_GT(factor, 1.0f);
    int pulsed = 0;
    for (const engine::Ref<BaseMonster>& piece : GameData::monsterArr) {
        if (piece == nullptr || piece->isPlaceHolder()) continue;
        engine::SkeletonAnimation* skeleton =
            piece->gameObject()->GetComponentInChildren<engine::SkeletonAnimation>();
        if (skeleton == nullptr) continue;
        SCOPED_TRACE(piece->gameObject()->name());
        const engine::Vector3 own = skeleton->transform()->localScale();
        EXPECT_EQ(piece->startScale, own);
        EXPECT_FLOAT_EQ(piece->endScale.x, own.x * factor);
        EXPECT_FLOAT_EQ(piece->endScale.y, own.y * factor);
        piece->PlayHitAnim();
        Step(static_cast<int>(seconds / 2 / kFrame + 0.5f));
        EXPECT_NEAR(skeleton->transform()->localScale().x, own.x * factor, 1e-3f) << "swollen at half time";
        Step(static_cast<int>(seconds / kFrame + 1));
        EXPECT_NEAR(skeleton->transform()->localScale().x, own.x, 1e-3f) << "back to its own scale";
        ++pulsed;
    }
    EXPECT_GT(pulsed, 0) << "stage 1 has pieces with graphics";
}

}  // namespace
}  // namespace zumzum::test
