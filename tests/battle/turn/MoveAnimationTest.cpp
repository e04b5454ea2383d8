// The move pipeline on a real stage: the shipped walkers that step down a row play their "move" animation
// as they slide.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "battle/board/GameData.h"
#include "battle/monsters/BaseMonster.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/assets/AnimationClip.h"
#include "tests/ui/panels/BattleHudFixture.h"

namespace zumzum::test {
namespace {

using MoveAnimationTest = BattleHudTest;

TEST_F(MoveAnimationTest, PiecesSteppingDownPlayTheirMove) {
    // Remembers the row of each piece before the shot. Pieces that spawn during the turn are not
    // in the map and so are not judged.
    std::map<BaseMonster*, int> rows;
    for (const engine::Ref<BaseMonster>& piece : GameData::monsterArr)
        if (piece != nullptr && !piece->isPlaceHolder()) rows[piece.Get()] = piece->y;
    ASSERT_FALSE(rows.empty());
    std::set<BaseMonster*> played;
    // The loop below ends when isCanShoot turns true again, so it has to be false before the ball
    // is launched. The limit of 2000 frames keeps a stuck turn from hanging the test.
    ctrl->SetCanShoot(false);
    ctrl->LanuchBall({0, 1});
    for (int i = 0; i < 2000 && !ctrl->isCanShoot; ++i) {
        Step();
        for (const auto& [piece, row] : rows) {
            const auto* skeleton = piece->gameObject()->GetComponentInChildren<engine::SkeletonAnimation>();
            const engine::TrackEntry* playing =
                skeleton ? skeleton->AnimationState()->GetCurrent(0) : nullptr;
            // An animation shows on track 0 only while it plays, so it is sampled after every
            // frame and kept in the set.
            if (playing != nullptr && playing->Animation().name() == "move") played.insert(piece);
        }
    }
    ASSERT_TRUE(ctrl->isCanShoot) << "the next turn starts";
    int stepped = 0;
    for (const auto& [piece, row] : rows) {
        // A piece that went from row 5 to row 4 counts; one that stayed or is no longer active
        // does not.
        if (piece->gameObject()->activeInHierarchy() && piece->y == row - 1) {
            EXPECT_TRUE(played.contains(piece))
                << piece->gameObject()->name() << " stepped down without its move";
            ++stepped;
        }
    }
    EXPECT_GT(stepped, 0) << "some piece of stage 1 steps down";
}

}  // namespace
}  // namespace zumzum::test
