// The revive offer through its screen: the countdown in game time to a decline, the diamond revive that pays
// once, the video revive granted on every answer but "fail", and an offer that resolves only once.
#include "ui/panels/PanelResurgence.h"

#include <gtest/gtest.h>

#include "battle/board/GameData.h"
#include "data/settings/GameSceneConfig.h"
#include "engine/ui/Button.h"
#include "tests/ui/panels/PickPanelFixture.h"

namespace zumzum::test {
namespace {

// Each test starts with a live offer counting down from 5. Its declines are counted in the
// fixture, and its revives arrive over the battle bus in `revived`. A test taps buttons by name,
// calls handlers directly or steps frames, then reads the balance, the ads bridge and those two
// records. The offer is held as a Ref, so its turning null is how a test sees that the panel is
// gone.
class PanelResurgenceTest : public PickPanelFixture {
  protected:
    void SetUp() override {
        PickPanelFixture::SetUp();
        config = GameData::gameConfig().get();
        saved = config->resurgenceCountDownTime;
        // The settings object is shared beyond this test, so the old value is kept first and put
        // back in TearDown. The 5 has to be in place before SetInit, which starts the countdown.
        config->resurgenceCountDownTime = 5;
        offer = PanelResurgence::Create();
        ASSERT_NE(offer.Get(), nullptr);
        offer->onDeclined = [this] { ++declines; };
        offer->SetInit();
    }
    void TearDown() override {
        config->resurgenceCountDownTime = saved;
        PickPanelFixture::TearDown();
    }
    void Tap(const char* button) {
        engine::Transform* node = offer->transform()->Find(button);
        ASSERT_NE(node, nullptr) << button;
        UiDriver::Tap(*node->gameObject()->GetComponent<engine::Button>());
    }
    // Rounds to the nearest frame: the float division can land just under a whole number, and
    // plain truncation would then drop a frame and miss the tick.
    static void Seconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

    GameSceneConfig* config = nullptr;
    int saved = 0;
    engine::Ref<PanelResurgence> offer;
    int declines = 0;
};

TEST_F(PanelResurgenceTest, TheCountdownReadsEachSecondAndDeclinesOnTheTickThatReadsZero) {
    EXPECT_EQ(offer->countDownLabel->text(), "5s");
    EXPECT_FLOAT_EQ(offer->countDownPro->fillAmount(), 1);
    for (const char* label : {"4s", "3s", "2s", "1s"}) {
        Seconds(1);
        EXPECT_EQ(offer->countDownLabel->text(), label);
        EXPECT_EQ(declines, 0);
    }
    Seconds(1);
    EXPECT_EQ(offer->countDownLabel->text(), "0s");
    EXPECT_EQ(declines, 1);
    // Five of the six seconds are gone, so about 1/6 = 0.167 is left, between the two bounds.
    EXPECT_GT(offer->countDownPro->fillAmount(), 0.1f) << "the ring empties over 6 s: a sliver is left";
    EXPECT_LT(offer->countDownPro->fillAmount(), 0.2f);
    EXPECT_TRUE(offer->IsResolved());
    Seconds(0.3f);
    EXPECT_EQ(offer.Get(), nullptr) << "closed";
    EXPECT_EQ(declines, 1);
    EXPECT_TRUE(revived.empty());
}

TEST_F(PanelResurgenceTest, WithoutACountdownSettingTheOfferReadsZeroAndDeclinesOnItsFirstTick) {
    config->resurgenceCountDownTime = 0;  // what missing settings give
    PanelResurgence* bare = PanelResurgence::Create();
    ASSERT_NE(bare, nullptr);
    // The offer from SetUp is still open and counts alongside, so this one needs a counter of its
    // own.
    int bareDeclines = 0;
    bare->onDeclined = [&bareDeclines] { ++bareDeclines; };
    bare->SetInit();
    EXPECT_EQ(bare->countDownLabel->text(), "0s");
    Seconds(1);
    EXPECT_EQ(bare->countDownLabel->text(), "0s") << "never past zero";
    EXPECT_EQ(bare->countDownTime, 0);
    EXPECT_EQ(bareDeclines, 1);
}

TEST_F(PanelResurgenceTest, TheCountdownRunsInGameTime) {
    // Steps are real time: at scale 2 one second gives two ticks, 5 to 3, and at scale 0 three
    // seconds give none.
    engine::Time::SetTimeScale(2);
    Seconds(1);
    EXPECT_EQ(offer->countDownLabel->text(), "3s");
    engine::Time::SetTimeScale(0);
    Seconds(3);
    EXPECT_EQ(offer->countDownLabel->text(), "3s");
}

TEST_F(PanelResurgenceTest, TheDiamondRevivePaysExactlyOnceAndStopsTheCountdown) {
    data().SetDiamond(100);
    Tap("btn_diamond");
    Tap("btn_diamond");
    // Goes past the button, so the refusal has to come from the panel itself.
    offer->OnDiamondResurgenceClick();
    EXPECT_EQ(data().Diamond(), 0);
    EXPECT_EQ(data().ChangeTypeDiamond, ChangeType::Review);
    EXPECT_EQ(revived, std::vector<eResurgenceType>{eResurgenceType::eDiamond});
    Seconds(8);
    EXPECT_EQ(declines, 0) << "no late decline";
    EXPECT_EQ(offer.Get(), nullptr);
}

TEST_F(PanelResurgenceTest, TooFewDiamondsShowsTheToastAndTheOfferStaysCounting) {
    // One short of the price of 100. The refusal does not resolve the offer or restart its
    // countdown, so the decline still comes after 5 s.
    data().SetDiamond(99);
    Tap("btn_diamond");
    EXPECT_EQ(data().Diamond(), 99);
    EXPECT_EQ(Toasts(), std::vector<std::string>{Tip(14)});
    EXPECT_TRUE(revived.empty());
    Seconds(5);
    EXPECT_EQ(declines, 1);
}

TEST_F(PanelResurgenceTest, TheVideoReviveIsGrantedOnEveryAnswerButFail) {
    struct Case {
        bool ready;
        std::string answer;
        bool granted;
    };
    for (const Case& c : {Case{false, "", false}, Case{true, "succ", true}, Case{true, "closed", true}}) {
        SCOPED_TRACE(c.answer);
        revived.clear();
        offer = PanelResurgence::Create();
        offer->SetInit();
        // Another reason is put in first, so the check after the tap proves that the tap wrote it,
        // even with no video ready.
        data().m_reason = AdReason::BuyPower;
        ads->ready = c.ready;
        Tap("btn_video");
        EXPECT_EQ(data().m_reason, AdReason::Resurgence);
        if (c.ready) {
            EXPECT_EQ(ads->shown.back(), "AdRevive");
            EXPECT_TRUE(revived.empty()) << "nothing before the answer";
            ads->Close(c.answer);
        }
        EXPECT_EQ(revived.size(), c.granted ? 1u : 0u);
        EXPECT_EQ(offer->IsResolved(), c.granted);
        EXPECT_EQ(Toasts().size(), c.granted ? 0u : 1u);
        // Lets a refused case's toast go before the next case expects none. Three rounds make 4.5
        // s, so the 5 s of the earliest offers never run out.
        Seconds(1.5f);
    }
}

TEST_F(PanelResurgenceTest, AVideoAnswerAfterTheCountdownEndedDoesNothing) {
    ads->ready = true;
    Tap("btn_video");
    // The countdown goes on while the video is open, so the answer reaches an offer that is
    // already declined.
    Seconds(5);
    ASSERT_EQ(declines, 1);
    ads->Close("succ");
    EXPECT_TRUE(revived.empty());
    EXPECT_EQ(declines, 1);
}

TEST_F(PanelResurgenceTest, ADeclineDuringTheCloseIsNotRepeated) {
    Tap("btn_close");
    Tap("btn_close");
    offer->Btn_Close();
    offer->UpdateCountDownLabel();
    EXPECT_EQ(declines, 1);
    // Exactly the price, so an unchanged balance shows that the resolved offer refused, not that
    // diamonds were lacking.
    data().SetDiamond(100);
    offer->OnDiamondResurgenceClick();
    EXPECT_EQ(data().Diamond(), 100);
    EXPECT_TRUE(revived.empty());
}

}  // namespace
}  // namespace zumzum::test
