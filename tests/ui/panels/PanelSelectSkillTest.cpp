// The skill pick through its screen: the reels stop on three different offerable skills and can be picked
// only once stopped; a pick unfreezes the game and opens the next of a series; the diamond and the video
// re-rolls and their refusals; a closing panel takes no more picks.
#include "ui/panels/PanelSelectSkill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "SkillConfigInfo.gen.h"
#include "battle/board/GameData.h"
#include "data/settings/GameSceneConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/LogCapture.h"
#include "tests/ui/panels/PickPanelFixture.h"
#include "ui/panels/ItemScrollSkill.h"

namespace zumzum::test {
namespace {

// Opens the pick with short, fixed reel settings and drives it by taps and frame steps. Picks come
// back over the battle bus into `picked`, each with the time scale it found in `scaleAtPick`.
// Opening freezes the game, a stopped reel's tap posts its skill and closes the panel, and a
// re-roll replaces the reels in place. Because closing takes a few frames, a test can still reach
// a panel that has already taken its pick, and most checks on repeated input use that gap.
class PanelSelectSkillTest : public PickPanelFixture {
  protected:
    void SetUp() override {
        PickPanelFixture::SetUp();
        config = GameData::gameConfig().get();
        // Copies the whole settings object, so a test may change further fields, as the one-icon
        // test does, and TearDown undoes them together.
        saved = *config;
        config->SkillScrollCount = 6;
        config->SkillScrollTime = 0.5f;
        // Reels start at 0, 0.25 and 0.5 s and spin for 0.5 s, so the last one stops at 1 s.
        config->SkillScrollInterval = 0.25f;
    }
    void TearDown() override {
        *config = saved;
        PickPanelFixture::TearDown();
    }

    /// Opens a pick of `count` picks; not the first pick ever unless asked.
    PanelSelectSkill* Open(int count = 1, bool firstEver = false) {
        // Set before the panel exists, because opening a pick reads this flag to hide the re-rolls
        // and then clears it.
        data().SetisFristSelectSkill(firstEver);
        PanelSelectSkill* panel = PanelSelectSkill::Create();
        EXPECT_NE(panel, nullptr);
        panel->SetInit(count);
        return panel;
    }
    /// Real seconds until every reel has stopped: the last start plus the spin, and a frame.
    void UntilStopped() { Step(static_cast<int>((0.25f * 2 + 0.5f) / kFrame) + 2); }
    // A reel's skill is settled when it is set up, not when it stops, so the offer can be read
    // while the reels still spin.
    static std::vector<SkillConfigInfo*> Offered(const PanelSelectSkill& panel) {
        std::vector<SkillConfigInfo*> offered;
        for (const engine::Ref<ItemScrollSkill>& reel : panel.selectList)
            offered.push_back(reel->info);
        return offered;
    }
    // Counts a closing panel too, until its transition is over and it is destroyed.
    static int OpenPanels() {
        return static_cast<int>(
            LayerControl::Overlay->gameObject()->GetComponentsInChildren<PanelSelectSkill>().size());
    }

    GameSceneConfig* config = nullptr;
    GameSceneConfig saved;
};

TEST_F(PanelSelectSkillTest, TheReelsStopOnThreeDifferentOfferableSkillsAndShowThem) {
    // Not the default scale, so the 0 read after opening is the panel's doing.
    engine::Time::SetTimeScale(2);
    PanelSelectSkill* panel = Open();
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the game is frozen";
    ASSERT_EQ(panel->selectList.size(), 3u);
    const std::vector<SkillConfigInfo*> offered = Offered(*panel);
    // A set drops duplicates, so a size of 3 means that no skill is offered twice.
    EXPECT_EQ(std::set<SkillConfigInfo*>(offered.begin(), offered.end()).size(), 3u);
    const std::vector<int> eligible = SkillSystem::Instance()->GetCanRandomSkillList();
    for (SkillConfigInfo* skill : offered)
        EXPECT_NE(std::find(eligible.begin(), eligible.end(), skill->m_Id), eligible.end());
    UntilStopped();
    for (const engine::Ref<ItemScrollSkill>& reel : panel->selectList) {
        ASSERT_TRUE(reel->IsStopped());
        EXPECT_EQ(reel->skillNameLabel->text(), reel->info->m_Name);
        // The strip's top icon, the stopping skill, sits in the reel's window.
        engine::Transform* strip = reel->skillIconParent.Get();
        ASSERT_EQ(strip->childCount(), 1 + 6) << "the hidden model and six icons";
        // The strip moves down as it spins, so its last child is the one that ends up in the
        // window.
        engine::Transform* top = strip->GetChild(strip->childCount() - 1);
        EXPECT_EQ(top->gameObject()->GetComponent<engine::Image>()->sprite(), reel->info->m_Icon);
        const engine::Vector2 window =
            strip->parent()->gameObject()->GetComponent<engine::RectTransform>()->WorldCenter();
        const engine::Vector2 shown = top->gameObject()->GetComponent<engine::RectTransform>()->WorldCenter();
        EXPECT_NEAR(shown.x, window.x, 0.5f);
        EXPECT_NEAR(shown.y, window.y, 0.5f);
    }
}

TEST_F(PanelSelectSkillTest, AReelSpinsAfterItsStartDelayAndCanBePickedOnlyOnceStopped) {
    PanelSelectSkill* panel = Open();
    ItemScrollSkill* last = panel->selectList[2].Get();
    const float startY = last->skillIconParent->localPosition().y;
    // Stops one frame short of the third reel's start at 2 x 0.25 s. The position is compared
    // exactly, since the strip must not have moved at all.
    Step(static_cast<int>(0.5f / kFrame) - 1);
    EXPECT_EQ(last->skillIconParent->localPosition().y, startY) << "the third reel starts 0.5 s in";
    UiDriver::Tap(*last);
    EXPECT_TRUE(picked.empty()) << "a spinning reel is not pickable";
    // Carries the reel just past its start: it is moving now but far from the end of its 0.5 s
    // spin.
    Step(3);
    EXPECT_LT(last->skillIconParent->localPosition().y, startY);
    EXPECT_FALSE(last->IsStopped());
    UntilStopped();
    UiDriver::Tap(*last);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], last->info);
}

TEST_F(PanelSelectSkillTest, APickGivesBackTheTimeScaleFoundAndClosesThePanel) {
    engine::Time::SetTimeScale(2);
    // Held as a Ref and not as a plain pointer, so that it reads null once the panel is destroyed.
    engine::Ref<PanelSelectSkill> panel(Open());
    UntilStopped();
    ItemScrollSkill* second = panel->selectList[1].Get();
    UiDriver::Tap(*second);
    EXPECT_EQ(picked, std::vector<SkillConfigInfo*>{second->info});
    EXPECT_EQ(engine::Time::timeScale(), 2);
    UiDriver::Tap(*panel->selectList[0]);
    EXPECT_EQ(picked.size(), 1u) << "the closing panel takes no second pick";
    // Calls the reel's handler without a tap, so the refusal cannot depend on the tap being
    // blocked.
    panel->selectList[0]->OnSelectSkill();
    EXPECT_EQ(picked.size(), 1u);
    Step(6);
    EXPECT_EQ(panel.Get(), nullptr) << "closed after its 0.2 s transition";
}

TEST_F(PanelSelectSkillTest, ASeriesOpensTheNextPanelBeforeThePickReachesTheBattle) {
    engine::Time::SetTimeScale(2);
    engine::Ref<PanelSelectSkill> first(Open(2));
    // Counts the picks still to come after this one: 2 gives 1 here and 0 on the second panel.
    EXPECT_EQ(first->showCount, 1);
    UntilStopped();
    UiDriver::Tap(*first->selectList[0]);
    // The battle gets the pick with the game already frozen again. Were the pick posted before the
    // next panel opened, the scale recorded here would be 2 and the game would run between two
    // picks.
    ASSERT_EQ(scaleAtPick, std::vector<float>{0}) << "the second panel froze the game again";
    EXPECT_EQ(OpenPanels(), 2);
    // Lets the first panel finish closing; until then a search of the layer could return it
    // instead of the second.
    Step(6);
    ASSERT_EQ(OpenPanels(), 1);
    PanelSelectSkill* second =
        LayerControl::Overlay->gameObject()->GetComponentInChildren<PanelSelectSkill>();
    EXPECT_EQ(second->showCount, 0);
    UntilStopped();
    UiDriver::Tap(*second->selectList[2]);
    EXPECT_EQ(picked.size(), 2u);
    // The second panel must not hand back the 0 of the freeze, or the battle would stay stopped
    // after the series.
    EXPECT_EQ(engine::Time::timeScale(), 2) << "the time scale found before the series";
}

TEST_F(PanelSelectSkillTest, WithOneIconAReelHoldsOnlyItsSkillAndIsPickableAfterItsDelay) {
    // With a single icon there is nothing to scroll, so a reel is done as soon as its delay is
    // over: the first within a frame, the second after 0.25 s. The strip then has two children,
    // the hidden model and that icon.
    config->SkillScrollCount = 1;
    PanelSelectSkill* panel = Open();
    Step();
    EXPECT_TRUE(panel->selectList[0]->IsStopped());
    EXPECT_FALSE(panel->selectList[1]->IsStopped());
    EXPECT_EQ(panel->selectList[0]->skillIconParent->childCount(), 2);
    Step(static_cast<int>(0.25f / kFrame) + 1);
    EXPECT_TRUE(panel->selectList[1]->IsStopped());
}

TEST_F(PanelSelectSkillTest, TheFirstPickEverOffersNoReRollAndEveryLaterOneBoth) {
    PanelSelectSkill* first = Open(1, true);
    EXPECT_FALSE(first->btn_reset->activeSelf());
    EXPECT_FALSE(first->btn_ad->activeSelf());
    EXPECT_FALSE(data().isFristSelectSkill());
    // Created directly, because Open would set the flag again and hide that the first panel
    // cleared it.
    PanelSelectSkill* later = PanelSelectSkill::Create();
    later->SetInit(1);
    EXPECT_TRUE(later->btn_reset->activeSelf());
    EXPECT_TRUE(later->btn_ad->activeSelf());
}

TEST_F(PanelSelectSkillTest, TheDiamondReRollCostsItsPriceOnceAndRollsNewReels) {
    data().SetDiamond(50);
    PanelSelectSkill* panel = Open();
    // Copies the references, not the reels, so each entry turns null when its reel is destroyed.
    const std::vector<engine::Ref<ItemScrollSkill>> before = panel->selectList;
    UiDriver::Tap(*panel->btn_reset->GetComponent<engine::Button>());
    EXPECT_EQ(data().Diamond(), 0);
    EXPECT_EQ(data().ChangeTypeDiamond, ChangeType::AgainSelectSkill);
    EXPECT_FALSE(panel->btn_reset->activeSelf());
    EXPECT_FALSE(panel->btn_ad->activeSelf());
    ASSERT_EQ(panel->selectList.size(), 3u);
    for (const engine::Ref<ItemScrollSkill>& old : before)
        EXPECT_EQ(old.Get(), nullptr) << "the old reels are gone";
    // Enough for another re-roll, so the unchanged balance shows the limit of one per panel. The
    // button is hidden by now, hence the direct call. The refusal is silent, without a toast.
    data().SetDiamond(100);
    panel->AgainSelectSkill();
    EXPECT_EQ(data().Diamond(), 100) << "one re-roll per panel";
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(PanelSelectSkillTest, TooFewDiamondsShowsTheToastAndChangesNothing) {
    // One short of the price of 50. The buttons and the offered skills stay, so the player can
    // still pick or try the video.
    data().SetDiamond(49);
    PanelSelectSkill* panel = Open();
    const std::vector<SkillConfigInfo*> offered = Offered(*panel);
    UiDriver::Tap(*panel->btn_reset->GetComponent<engine::Button>());
    EXPECT_EQ(data().Diamond(), 49);
    EXPECT_EQ(Toasts(), std::vector<std::string>{Tip(14)});
    EXPECT_TRUE(panel->btn_reset->activeSelf());
    EXPECT_EQ(Offered(*panel), offered);
}

TEST_F(PanelSelectSkillTest, TheVideoReRollIsGrantedOnEveryAnswerButFail) {
    struct Case {
        bool ready;
        std::string answer;
        bool granted;
    };
    // With no video ready there is no answer at all: the tap itself brings the toast and both
    // buttons stay. The other two cases hide both buttons and swap the reels, but only once the
    // answer is in.
    for (const Case& c : {Case{false, "", false}, Case{true, "succ", true}, Case{true, "cancel", true}}) {
        SCOPED_TRACE(c.answer);
        PanelSelectSkill* panel = Open();
        const std::vector<engine::Ref<ItemScrollSkill>> before = panel->selectList;
        ads->ready = c.ready;
        UiDriver::Tap(*panel->btn_ad->GetComponent<engine::Button>());
        if (c.ready) {
            EXPECT_EQ(ads->shown.back(), "AdSelectSkill");
            EXPECT_EQ(panel->selectList[0], before[0]) << "nothing changes before the answer";
            ads->Close(c.answer);
        }
        EXPECT_EQ(panel->btn_ad->activeSelf(), !c.granted);
        EXPECT_EQ(panel->btn_reset->activeSelf(), !c.granted);
        EXPECT_EQ(panel->selectList[0] != before[0], c.granted);
        EXPECT_EQ(Toasts(), c.granted ? std::vector<std::string>{} : std::vector<std::string>{Tip(9)});
        // Removes this case's panel and gives its toast time to go, so the next case starts with
        // neither.
        engine::Object::Destroy(panel->gameObject());
        Step(30);
    }
}

TEST_F(PanelSelectSkillTest, AVideoAnswerAfterThePickChangesNothing) {
    ads->ready = true;
    engine::Ref<PanelSelectSkill> panel(Open());
    UiDriver::Tap(*panel->btn_ad->GetComponent<engine::Button>());
    // The video stays unanswered while the reels stop, so the pick comes first and the answer
    // finds a closing panel.
    UntilStopped();
    const std::vector<engine::Ref<ItemScrollSkill>> reels = panel->selectList;
    UiDriver::Tap(*reels[0]);
    ads->Close("succ");
    // Compared before the frames that finish the close, while the panel still exists.
    EXPECT_EQ(panel->selectList, reels);
    Step(6);
    EXPECT_EQ(panel.Get(), nullptr);
    EXPECT_EQ(picked.size(), 1u);
}

TEST_F(PanelSelectSkillTest, AReelWhoseIconModelHasNoRectIsOneLineAndStillStopsToBePicked) {
    // Builds a reel by hand, without a panel or its template, to leave out just the one component.
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("ItemSkillScroll");
    auto* reel = go->AddComponent<ItemScrollSkill>();
    reel->item_icon = engine::GameObject::Create("item_icon", go->transform());  // no RectTransform
    reel->skillIconParent =
        engine::GameObject::CreateWith<engine::RectTransform>("strip", go->transform())->transform();
    reel->btn_select = engine::GameObject::CreateWith<engine::RectTransform>("btn", go->transform())
                           ->AddComponent<engine::Button>();
    std::vector<SkillConfigInfo*> skills = SkillConfigInfo::GetAllInfo(1);
    // Two skills are enough to tell them apart: the reel must settle on the last of its list, even
    // though its icons could not be laid out.
    skills.resize(2);
    LogCapture log;
    ASSERT_NO_THROW(reel->SetInit(skills, 0.2f, 0, {}));
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains("ItemSkillScroll: item_icon"));
    Step(10);
    EXPECT_TRUE(reel->IsStopped()) << "the player can still pick it";
    EXPECT_EQ(reel->info, skills.back());
}

}  // namespace
}  // namespace zumzum::test
