// The head-up display's floating damage texts: pooled, coloured by the colour table, popped, faded in and
// raised over 0.4 s of game time, then back in the pool.
#include "ui/panels/PanelGame.h"

#include <gtest/gtest.h>

#include "battle/board/GameData.h"
#include "data/settings/GameSceneConfig.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "foundation/events/GEM.h"
#include "support/LogCapture.h"
#include "tests/ui/UiFixture.h"

namespace zumzum::test {
namespace {

// Each test gets its own display but shares the event bus, the random generator, the time scale
// and GameData with the rest of the program, so SetUp and TearDown put those into a known state
// around it.
class PanelGameTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The bus is a singleton that outlives a test. It is emptied before the display exists,
        // because a later Clear would also take off the display's own listener.
        GEM::instance()->Clear();
        engine::Random::InitState(7);
        // This is the height a text rises: one requested at y 200 ends at 200 + 120 = 320.
        GameData::monsterWidth = 120;
        hud = PanelGame::Create();
        ASSERT_NE(hud, nullptr);
        hud->SetInit();
    }
    void TearDown() override {
        GameData::monsterWidth = 0;
        engine::Time::SetTimeScale(1);
        UiFixture::TearDown();
    }
    // Goes through the bus instead of calling the display, so the listener is exercised too. No
    // frame is run here, so texts posted in a row start together.
    static void Post(int colorId, std::string text, engine::Vector2 at) {
        GEM::instance()->OnEvent(GameEventEnum::DamageFlyText, DamageFlyArgs{colorId, std::move(text), at});
    }
    // Counts idle texts as well as shown ones: a pooled text stays a child of DamageParent and is
    // merely switched off.
    int Texts() const { return hud->DamageParent->childCount(); }
    /// The texts now shown, newest last.
    std::vector<engine::Transform*> Shown() const {
        std::vector<engine::Transform*> shown;
        for (int i = 0; i < Texts(); ++i)
            if (engine::Transform* text = hud->DamageParent->GetChild(i); text->gameObject()->activeSelf())
                shown.push_back(text);
        return shown;
    }
    static engine::Text* TextOf(engine::Transform* text) {
        return text->gameObject()->GetComponentInChildren<engine::Text>();
    }

    PanelGame* hud = nullptr;
};

TEST_F(PanelGameTest, TheDisplayIsMadeOnTheBattleLayerWithTenIdleTexts) {
    EXPECT_EQ(hud->transform()->parent(), LayerControl::Overlay.Get()) << "under pop-ups and loading bars";
    EXPECT_EQ(Texts(), PanelGame::kPoolSize);
    EXPECT_EQ(hud->textPools.size(), PanelGame::kPoolSize);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(PanelGameTest, ATextPopsFadesInAndRisesThenGoesBackToThePool) {
    std::shared_ptr<GameSceneConfig> config = GameData::gameConfig();
    ASSERT_NE(config, nullptr);
    Post(2, "-12", {100, 200});
    ASSERT_EQ(Shown().size(), 1u);
    engine::Transform* text = Shown()[0];
    EXPECT_EQ(TextOf(text)->text(), "<color=#FF7A30>-12</color>") << "the fire row's format";
    // Copied before any frame runs, because the text moves and the sideways position is compared
    // with this value at the end.
    const engine::Vector3 start = text->localPosition();
    // The config's vectors are ranges, not points: x is the lower bound of the random offset and y
    // the upper one.
    EXPECT_GE(start.x, 100 + config->damageTextXRandomPos.x);
    EXPECT_LE(start.x, 100 + config->damageTextXRandomPos.y);
    EXPECT_GE(start.y, 200 + config->damageTextYRandomPos.x);
    EXPECT_LE(start.y, 200 + config->damageTextYRandomPos.y);
    EXPECT_EQ(text->localScale(), engine::Vector3::zero());
    EXPECT_EQ(TextOf(text)->color().a, 0);

    Step(4);  // 0.2 s
    EXPECT_NEAR(text->localScale().x, PanelGame::kPopScale, 1e-4f);
    EXPECT_NEAR(TextOf(text)->color().a, 1, 1e-4f);
    Step(3);  // 0.35 s
    ASSERT_EQ(Shown().size(), 1u);
    Step(1);  // 0.4 s
    // The rise ends at the requested height plus 120, whatever random y offset the text began
    // with, while x keeps its offset. The pointer is still good here since the text is pooled, not
    // destroyed.
    EXPECT_NEAR(text->localPosition().y, 200 + GameData::monsterWidth, 1e-3f);
    EXPECT_NEAR(text->localPosition().x, start.x, 1e-3f);
    EXPECT_TRUE(Shown().empty()) << "switched off at the end";
    EXPECT_EQ(hud->textPools.size(), PanelGame::kPoolSize) << "and free again";
}

TEST_F(PanelGameTest, ATextRunsOnGameTime) {
    struct Case {
        float timeScale;
        int framesToFinish;  // of 0.05 s; -1: never
    };
    // A text lasts 0.4 s of game time: 0.4 / 0.05 = 8 frames at scale 1, 4 at scale 2. At scale 0
    // it must still show after 20 frames.
    for (const Case& c : {Case{1, 8}, Case{2, 4}, Case{0, -1}}) {
        SCOPED_TRACE(c.timeScale);
        engine::Time::SetTimeScale(c.timeScale);
        Post(1, "-1", {});
        const int frames = c.framesToFinish < 0 ? 20 : c.framesToFinish;
        Step(frames - 1);
        EXPECT_EQ(Shown().size(), 1u);
        Step(1);
        EXPECT_EQ(Shown().size(), c.framesToFinish < 0 ? 1u : 0u);
        // At normal speed eight frames finish a text that is still up, so a case leaves none
        // behind for the next count.
        engine::Time::SetTimeScale(1);
        Step(8);
    }
}

TEST_F(PanelGameTest, WithOneFreeTextARequestMakesANewOneAndLeavesTheFreeOneInThePool) {
    // Nine requests leave one of the ten texts free. The tenth request then creates an eleventh
    // object, since the last free one is never handed out.
    for (int i = 0; i < PanelGame::kPoolSize - 1; ++i)
        Post(1, "-1", {});
    EXPECT_EQ(hud->textPools.size(), 1);
    EXPECT_EQ(Texts(), PanelGame::kPoolSize);
    Post(1, "-1", {});
    EXPECT_EQ(Texts(), PanelGame::kPoolSize + 1) << "a new object";
    EXPECT_EQ(hud->textPools.size(), 1) << "the free one stays";
    EXPECT_EQ(Shown().size(), static_cast<size_t>(PanelGame::kPoolSize));
    Step(8);
    EXPECT_EQ(hud->textPools.size(), PanelGame::kPoolSize + 1) << "the new one joins the pool";
}

TEST_F(PanelGameTest, ARowMissingFromTheColourTableShowsThePlainText) {
    Post(424242, "MISS", {});
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(TextOf(Shown()[0])->text(), "MISS");
}

TEST_F(PanelGameTest, TheDisplayTakesItsListenerOffTheBusWhenDestroyed) {
    engine::Object::Destroy(hud->gameObject());
    // The destroy takes effect during this frame. The log capture starts after it, so it holds
    // just what the late request causes.
    Step();
    LogCapture log;
    Post(1, "-1", {});  // must not reach the freed display
    Step();
    EXPECT_EQ(LayerControl::Overlay->childCount(), 0);
    EXPECT_FALSE(log.Contains("gateList[i].Target == null")) << "no listener was left for the bus to drop";
}

TEST_F(PanelGameTest, TheBallCountMovesAndFades) {
    hud->SetCurBallPos(30, -379, 0);
    EXPECT_EQ(hud->curBallCount->transform()->localPosition(), (engine::Vector3{30, -379, 0}));
    hud->FadeBallCount(0, 0);
    EXPECT_EQ(hud->curBallCount->color().a, 0) << "at once";
    // Two frames are 0.1 s of a 0.2 s fade, hence alpha 0.5. Had the zero-length fade below left
    // this one running, four more frames would bring alpha back to 1.
    hud->FadeBallCount(1, 0.2f);
    Step(2);
    EXPECT_NEAR(hud->curBallCount->color().a, 0.5f, 1e-4f);
    hud->FadeBallCount(0, 0);
    Step(4);
    EXPECT_EQ(hud->curBallCount->color().a, 0) << "an immediate fade stops the one under way";
}

}  // namespace
}  // namespace zumzum::test
