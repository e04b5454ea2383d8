// A monster kind's introduction: its row's name and description with an idle preview that balls pass
// through, shown once per kind and stage for the settings' time of game time.
#include "ui/panels/ItemMonsterShowTips.h"

#include <gtest/gtest.h>

#include "MonsterConfigInfo.gen.h"
#include "battle/board/GameData.h"
#include "battle/monsters/BaseMonster.h"
#include "data/settings/GameSceneConfig.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/time/Time.h"
#include "tests/ui/UiFixture.h"
#include "ui/panels/BattlePanels.h"

namespace zumzum::test {
namespace {

// Opens monster introductions under a bare parent and follows them from their first text to their
// removal. One test creates the tip directly and times it; the other goes through GameData, which
// decides whether a kind still needs introducing. The list of kinds already shown, the screens in
// use and the time scale are shared by the whole process, so the fixture resets them around each
// test. References, not raw pointers, tell when the tip and its preview are destroyed.
class ItemMonsterShowTipsTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        GameData::showedMonsterDetailsList.clear();
        BattleScreens::Use(&BattlePanels::Shared());  // the battle's tips reach the screen through it
        parent = UiDriver::AddRect(canvas, "monsterShowTipsParent", {1080, 1920})->transform();
    }
    void TearDown() override {
        GameData::showedMonsterDetailsList.clear();
        BattleScreens::Use(nullptr);
        // Needed when a failed assertion leaves the timing test early, while the scale is still 2.
        engine::Time::SetTimeScale(1);
        UiFixture::TearDown();
    }
    static float ShowSeconds() { return GameData::gameConfig()->MonsterShowTipsTime; }

    engine::Ref<engine::Transform> parent;
};

TEST_F(ItemMonsterShowTipsTest, TheTipShowsTheRowAndAStillPreviewThenGoesAfterItsTime) {
    ASSERT_NE(GameData::gameConfig(), nullptr);
    struct Case {
        int monsterId;
        bool boss;
    };
    // An ordinary monster and a boss go through the same checks; only the state of bossGo differs
    // between them.
    for (const Case& c : {Case{1001, false}, Case{2001, true}}) {
        SCOPED_TRACE(c.monsterId);
        const MonsterConfigInfo& row = *MonsterConfigInfo::GetInfoById(c.monsterId);
        ItemMonsterShowTips* tip = ItemMonsterShowTips::Create(parent);
        ASSERT_NE(tip, nullptr);
        tip->SetInit(c.monsterId);
        // The raw pointer would dangle once the tip closes. This reference compares equal to null
        // instead.
        const engine::Ref<ItemMonsterShowTips> shown = tip;
        EXPECT_EQ(tip->monsterName->text(), row.m_name);
        EXPECT_EQ(tip->monsterDes->text(), row.m_des);
        ASSERT_EQ(tip->skelvoPoint->childCount(), 1);
        engine::GameObject* preview = tip->skelvoPoint->GetChild(0)->gameObject();
        const engine::Ref<engine::GameObject> previewRef = preview;
        auto* piece = preview->GetComponent<BaseMonster>();
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(preview->transform()->localPosition(), engine::Vector3::zero());
        EXPECT_FALSE(preview->GetComponent<engine::BoxCollider2D>()->enabled()) << "balls pass through";
        EXPECT_FALSE(piece->hpLabel->gameObject()->activeSelf());
        EXPECT_EQ(piece->bossGo->activeSelf(), c.boss);

        // Adding 0.5 before the cast rounds to the nearest frame, so a quotient just under a whole
        // number does not lose one.
        const int frames = static_cast<int>(ShowSeconds() / kFrame + 0.5f);
        engine::Time::SetTimeScale(2);  // game time: half the frames
        // Stops just short of the end. If the setting were 3 s and a frame 0.05 s, that is 60
        // frames, or 30 at double speed: 29 frames reach 2.9 s with the preview still there, and
        // two more reach 3.1 s, when it is gone.
        Step(frames / 2 - 1);
        EXPECT_NE(previewRef, nullptr);
        Step(2);
        EXPECT_EQ(previewRef, nullptr) << "the preview goes";
        EXPECT_NE(shown, nullptr) << "while the tip closes";
        // The tip outlives its preview by its closing transition, so these extra frames must run
        // before it is null.
        Step(6);
        EXPECT_EQ(shown, nullptr);
        // Back to normal speed, so the next case starts as the first one did.
        engine::Time::SetTimeScale(1);
    }
}

TEST_F(ItemMonsterShowTipsTest, EachKindIsIntroducedOncePerStage) {
    EXPECT_TRUE(GameData::ShowMonsterDetailsTips(1001, parent.Get()));
    EXPECT_FALSE(GameData::ShowMonsterDetailsTips(1001, parent.Get()));
    EXPECT_FALSE(GameData::ShowMonsterDetailsTips(9001, parent.Get())) << "a kind never introduced";
    // Three requests leave a single child: the repeat and the kind that is never introduced must
    // create nothing, besides returning false.
    EXPECT_EQ(parent->childCount(), 1);
    EXPECT_NE(parent->GetChild(0)->gameObject()->GetComponent<ItemMonsterShowTips>(), nullptr);
}

}  // namespace
}  // namespace zumzum::test
