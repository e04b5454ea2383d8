// The avatar's HP and its display, heals, revives, the skill-pick show and where its floating texts start.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "AvatarFixture.h"
#include "battle/board/GameData.h"
#include "data/settings/GameSceneConfig.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zumzum::test {
namespace {

using Texts = std::vector<std::string>;

// Drives the avatar that the base fixture builds through SetHP, a posted heal event, a revive and
// a skill pick, then reads back its HP, its label and bar, and the texts recorded in the journal.
// SetUp gives the avatar its own label, bar and effect objects, so the calls have real targets to
// write to. Timed effects are followed by running frames for the length set in the game config.
// The table at the end checks SpecialDamageText alone and needs no avatar.
class AvatarStatsTest : public AvatarTest {
  protected:
    // The base SetUp has to run first, since the objects below are made as children of the
    // avatar's transform.
    void SetUp() override {
        AvatarTest::SetUp();
        engine::Transform* root = avatar->transform();
        avatar->playerHpLabel =
            engine::GameObject::Create("playerHpLabel", root)->AddComponent<engine::Text>();
        avatar->playerHpPro = engine::GameObject::Create("playerHpPro", root)->AddComponent<engine::Image>();
        avatar->healthEffect1 = Hidden("healthEffect1");
        avatar->healthEffect2 = Hidden("healthEffect2");
        avatar->effectGetSkll = Hidden("effectGetSkll");
    }
    // Starts inactive, so an effect found active later was switched on by the call under test.
    engine::GameObject* Hidden(const char* name) const {
        engine::GameObject* go = engine::GameObject::Create(name, avatar->transform());
        go->SetActive(false);
        return go;
    }
    // Takes a pointer to member, so a test names the config field and keeps matching if its
    // duration is changed.
    static float Config(float GameSceneConfig::*field) { return (*GameData::gameConfig()).*field; }
    /// Frames of 1/60 s covering `seconds`, and one more.
    static int FramesFor(float seconds) { return static_cast<int>(seconds * 60) + 2; }
};

// With the fixture's limit of 100, 150 is cut to 100, 25 fills 25 / 100 = 0.25 of the bar, and -5
// is kept as it is.
TEST_F(AvatarStatsTest, HpIsClampedToTheLimitOnlyAndShownWithItsShare) {
    avatar->SetHP(150);
    EXPECT_EQ(avatar->HP(), 100);
    EXPECT_EQ(avatar->playerHpLabel->text(), "100");
    avatar->SetHP(25);
    EXPECT_FLOAT_EQ(avatar->playerHpPro->fillAmount(), 0.25f);
    avatar->SetHP(-5);
    EXPECT_EQ(avatar->HP(), -5) << "no lower bound";
    // The limit divides HP for the bar's share, so 0 is the case where no share can be worked out.
    avatar->SetHPUpLimit(0);
    EXPECT_FLOAT_EQ(avatar->playerHpPro->fillAmount(), 0) << "a limit of 0 shows an empty bar";
}

TEST_F(AvatarStatsTest, AHealUpToTheLimitFloatsItsAmountAndFlashesTheEffects) {
    avatar->_player = Stats(90, 100);
    // Only 10 HP fit between 90 and the limit of 100, yet the text shows the 50 that was posted,
    // not the gain.
    Post(GameEventEnum::PlayerHealth, 50);
    EXPECT_EQ(avatar->HP(), 100);
    EXPECT_EQ(journal.Strings(), (Texts{"+50"}));
    EXPECT_EQ(journal.texts[0].colorId, 1004);
    EXPECT_TRUE(avatar->healthEffect1->activeSelf());
    EXPECT_TRUE(avatar->healthEffect2->activeSelf());
    Frames(FramesFor(Config(&GameSceneConfig::PlayerHealthEffectTime)));
    EXPECT_FALSE(avatar->healthEffect1->activeSelf());
    EXPECT_FALSE(avatar->healthEffect2->activeSelf());
}

class ResurgenceTest : public AvatarStatsTest, public ::testing::WithParamInterface<std::tuple<bool, int>> {};

// The limit is odd to pin the rounding: half of 101 is 50 after a video, while the other revive
// gives all 101.
TEST_P(ResurgenceTest, ARevivesGivesHalfTheLimitAfterAVideoAndAllOfItOtherwise) {
    const auto [isVideo, expected] = GetParam();
    avatar->_player = Stats(0, 101);
    avatar->PlayerResurgence(isVideo);
    EXPECT_EQ(avatar->HP(), expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ResurgenceTest,
                         ::testing::Values(std::make_tuple(true, 50), std::make_tuple(false, 101)));

TEST_F(AvatarStatsTest, ASkillPickRestoresHpAboveTheLimitUntilTheNextChange) {
    avatar->_player->getSkillRestoreHp = 30;
    // Puts 100 into the label before the pick, so the later label check shows that the pick itself
    // left the text alone.
    avatar->UpdatePlayerHP();
    int called = 0;
    avatar->PlayGetSkillAnim(PlayerCtrl::VoidDelegate::FromLambda([&called] { ++called; }));
    // The 30 is added to the full 100 without the clamp that SetHP applies.
    EXPECT_EQ(avatar->HP(), 130);
    EXPECT_EQ(avatar->playerHpLabel->text(), "100") << "not shown until the next change";
    EXPECT_TRUE(avatar->effectGetSkll->activeSelf());
    Frames(1);
    EXPECT_EQ(body->GetCurrentAnimatorStateInfo(0).name, "idle") << "no levelup clip: the state stays";
    Frames(FramesFor(Config(&GameSceneConfig::PlayerGetSkillEffectTime)));
    EXPECT_FALSE(avatar->effectGetSkll->activeSelf());
    EXPECT_EQ(called, 1);
    // Setting the same 130 again goes through the clamp, which brings it down to the limit of 100.
    avatar->SetHP(avatar->HP());
    EXPECT_EQ(avatar->HP(), 100);
}

// The avatar at (10, 20) plus the point at (0, 120) gives (10, 140) in the canvas's own space. The
// canvas scale of 0.5 would make the world position (5, 70), so the two spaces cannot be confused.
TEST_F(AvatarStatsTest, FloatingTextsStartAtTheRemotePointInTheCanvasSpace) {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->transform()->SetLocalScale({0.5f, 0.5f, 1});
    avatar->transform()->SetParent(canvas->transform(), false);
    avatar->transform()->SetLocalPosition({10, 20, 0});
    engine::GameObject* remote = engine::GameObject::Create("remoteAtkPoint", avatar->transform());
    remote->transform()->SetLocalPosition({0, 120, 0});
    avatar->remoteAtkPoint = remote->transform();
    avatar->ShowFlyText(eSpecialDamageTextType::ePlayerHit, 7);
    ASSERT_EQ(journal.texts.size(), 1u);
    EXPECT_FLOAT_EQ(journal.texts[0].showPos.x, 10);
    EXPECT_FLOAT_EQ(journal.texts[0].showPos.y, 140);
    EXPECT_EQ(avatar->GetRemoteTransform(), remote->transform());
}

class SpecialTextTest : public ::testing::TestWithParam<std::tuple<int, int, std::string>> {};

// The wording kinds ignore the amount, 1004 and 1006 put a sign before it, and type 7 shows the
// bare number.
TEST_P(SpecialTextTest, EachKindHasItsText) {
    const auto [type, amount, text] = GetParam();
    EXPECT_EQ(SpecialDamageText(static_cast<eSpecialDamageTextType>(type), amount), text);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialTextTest,
                         ::testing::Values(std::make_tuple(1001, 5, "Critical"),
                                           std::make_tuple(1002, 0, "MISS"),
                                           std::make_tuple(1003, 5, "Shield"),
                                           std::make_tuple(1004, 50, "+50"),
                                           std::make_tuple(1005, 11, "Immunity"),
                                           std::make_tuple(1006, 10, "-10"), std::make_tuple(7, 999, "999")));

}  // namespace
}  // namespace zumzum::test
