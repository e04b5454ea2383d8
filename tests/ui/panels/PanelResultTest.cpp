// The stage result through its template: what it shows, what it grants (once, with the stage's reasons),
// the record it sends, the experience bar's timing, its reward cells and its way home.
#include "ui/panels/PanelResult.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AwardInfo.gen.h"
#include "EquipInfo.gen.h"
#include "PlayerExpConfigInfo.gen.h"
#include "ScrollInfo.gen.h"
#include "battle/GameCtrl.h"
#include "battle/board/GameData.h"
#include "data/player/LocalData.h"
#include "data/player/LocalKeyTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/utils/CommonFunction.h"
#include "services/analytics/LogEvent.h"
#include "support/RecordingAnalyticsSink.h"
#include "support/UiDriver.h"
#include "tests/ui/UiFixture.h"
#include "ui/UiPlayerDataView.h"
#include "ui/panels/ItemTopBar.h"
#include "ui/panels/PanelLoadingLevel.h"

namespace zumzum::test {
namespace {

constexpr int kGold = 1;
constexpr int kDiamond = 2;
constexpr int kEquipment = 201000001;
// How long ago the stage is made to have begun. The clock keeps running during a test, so it is a
// lower bound for the reported duration.
constexpr int kPlayedSeconds = 42;
constexpr const char* kPanel = "Canvas/Overlay/PanelResult/Frame/";

// Works on a clone, so setting the count leaves the shared table row alone. The id must exist in
// the table, as the lookup is dereferenced unchecked.
AwardInfo Line(int kind, int count) {
    AwardInfo line = AwardInfo::Clone(*AwardInfo::GetInfoById(kind));
    line.Count = count;
    return line;
}

// One list entry stands for several drops of the same item: with times 2 the bag gains two items
// while the panel shows one cell.
EquipInfo Dropped(int id, int times) {
    EquipInfo item = EquipInfo::Clone(*EquipInfo::GetInfoById(id));
    item.StageDropCount = times;
    return item;
}

ScrollInfo DroppedScroll(int kind, int times) {
    ScrollInfo scroll = ScrollInfo::Clone(*ScrollInfo::GetInfoById(kind));
    scroll.StageDropCount = times;
    return scroll;
}

class PanelResultTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto sink = std::make_unique<RecordingAnalyticsSink>();
        // The logger takes the sink over in the next line, so a plain pointer is kept for reading
        // the records. It is valid until TearDown replaces the sink.
        analytics = sink.get();
        LogEvent::I().SetSink(std::move(sink));
        data().SetView(&view);
        // The stage counts from the layer under way, so 6 here means 5 layers reached, in both the
        // label and the record's Level_num.
        GameData::CurStageLayer = 6;
        GameData::CreateMonsterCount = 12;
        GameData::EnterGameTime = CommonFunction::GetSystemTime() - kPlayedSeconds;
    }
    void TearDown() override {
        // The view is a member of this fixture while the player data outlives it, so it is
        // detached before the fixture goes.
        data().SetView(nullptr);
        LogEvent::I().SetSink(nullptr);
        GameData::CurStageLayer = 1;
        GameData::CreateMonsterCount = 0;
        UiFixture::TearDown();
    }

    /// The stage `played` ends with the frontier at 3 and a win streak of 2.
    PanelResult* Finish(int played, StageResultArgs args) {
        // The frontier and the streak are set anew on each call, so a case does not build on what
        // the previous one unlocked or won.
        LocalData::SetLevelIndex(3);
        LocalData::SetWinStreak(2);
        data().HomeLevelIndex = played;
        PanelResult* panel = PanelResult::Create();
        // An ASSERT macro cannot be used in a function that returns a value. The failure is noted
        // here, and callers that go on to use the panel assert on the returned pointer.
        EXPECT_NE(panel, nullptr);
        if (panel != nullptr) panel->SetInit(args);
        return panel;
    }
    // The pointers lead into the sink's own list, so they hold until a record is added or the list
    // is cleared.
    std::vector<const AnalyticsRecord*> Records(const std::string& name) const {
        std::vector<const AnalyticsRecord*> found;
        for (const AnalyticsRecord& record : analytics->records)
            if (record.eventName == name) found.push_back(&record);
        return found;
    }
    /// Each field of the record as "key=value", in order; the clock's and the calendar's by their kind
    /// only ("duration=played", "IsNew=today").
    std::vector<std::string> FieldsOf(const AnalyticsRecord& record) {
        std::vector<std::string> fields;
        for (const auto& [key, value] : record.Pairs()) {
            std::string shown = ToText(value);
            // A duration of 43 becomes "played", while 41 stays "41" and fails the comparison.
            // IsNew is likewise replaced when it agrees with the player data, and std::get throws
            // if either value has another type.
            if (key == "duration" && std::get<int>(value) >= kPlayedSeconds) shown = "played";
            if (key == "IsNew" && std::get<bool>(value) == data().isNewUsed()) shown = "today";
            fields.push_back(key + "=" + shown);
        }
        return fields;
    }
    // A missing label gives a text that names its path, so a failed comparison tells which element
    // was not found instead of crashing on null.
    static std::string TextAt(const std::string& path) {
        const engine::Text* text = UiDriver::Find<engine::Text>(kPanel + path);
        return text == nullptr ? "<missing " + path + ">" : text->text();
    }
    static float Fill() {
        return UiDriver::Find<engine::Image>(std::string(kPanel) + "Exp/Bar/Fill")->fillAmount();
    }
    // Equal items are separate entries in the bag, so this counts entries with the id and does not
    // read a stack size.
    int BagCount(int id) {
        const auto& bag = data().EquipList();
        return static_cast<int>(
            std::count_if(bag.begin(), bag.end(), [id](const auto& item) { return item->m_Id == id; }));
    }

    UiPlayerDataView view;
    RecordingAnalyticsSink* analytics = nullptr;
};

TEST_F(PanelResultTest, TheOutcomeMovesTheFrontierAndTheStreakAndItsRecordReportsTheStreakItSaw) {
    // With the frontier at 3, winning stage 3 moves it to 4 and winning stage 2 leaves it. The
    // streak of 2 is reported as 3 after a win, so it is raised before the record is made; a loss
    // reports 2 and then stores 0. The two records also differ in field order, and the loss has no
    // duration.
    struct Case {
        const char* what;
        bool isPass;
        int played;
        int levelIndex;
        int winStreak;
        std::vector<std::string> record;
    } cases[] = {
        {"a win on the frontier unlocks the next stage",
         true,
         3,
         4,
         3,
         {"Level_ID=3", "duration=played", "Level_num=5", "WinStreak=3", "ModelNum=12", "ModelResidual=0",
          "IsNew=today"}},
        {"a win on an older stage unlocks nothing",
         true,
         2,
         3,
         3,
         {"Level_ID=2", "duration=played", "Level_num=5", "WinStreak=3", "ModelNum=12", "ModelResidual=0",
          "IsNew=today"}},
        {"a loss reports the streak before it resets",
         false,
         3,
         3,
         0,
         {"Level_ID=3", "WinStreak=2", "ModelNum=12", "ModelResidual=0", "Level_num=5", "IsNew=today"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The sink serves the whole loop, and exactly one record is expected for each case, so
        // those of the previous one are removed first.
        analytics->records.clear();
        StageResultArgs args;
        args.isPass = c.isPass;
        PanelResult* panel = Finish(c.played, args);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->isPass(), c.isPass);
        EXPECT_EQ(data().LevelIndex(), c.levelIndex);
        EXPECT_EQ(LocalData::WinStreak(), c.winStreak);
        EXPECT_EQ(TextAt("Level"), "LEVEL " + std::to_string(c.played)) << "the stage played, win or loss";
        EXPECT_EQ(TextAt("Layers/Count"), "5") << "layers reached";
        const engine::Transform* record = panel->transform()->Find("Frame/NewRecord");
        ASSERT_NE(record, nullptr) << "the record mark is part of the panel";
        EXPECT_FALSE(record->gameObject()->activeSelf()) << "the record mark stays hidden";
        const auto records = Records(c.isPass ? "Level_Victory" : "Level_Fail");
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(FieldsOf(*records[0]), c.record);
        EXPECT_TRUE(records[0]->toAttribution);
        // The labels are found by path, so this panel must be gone before the next case creates
        // another with the same name. The frame after it completes the destroy.
        engine::Object::Destroy(panel->gameObject());
        Step();
    }
}

TEST_F(PanelResultTest, TheGrantReportsTheStageAsItsReasonWhateverAnEarlierScreenLeftAndHappensOnce) {
    // Stale reasons, as if a box had been opened before. Had the panel not set its own for gold,
    // diamonds and items, the records would carry these instead of "LevelWin".
    data().ChangeTypeGold = ChangeType::Box;
    data().ChangeTypeDiamond = ChangeType::Box;
    data().ChangeTypeItem = ChangeType::Box;
    const int gold = data().Gold();
    StageResultArgs args;
    args.isPass = true;
    args.awardList = {Line(kGold, 40), Line(kDiamond, 3)};
    args.equipList = {Dropped(kEquipment, 1)};
    args.scrollList = {DroppedScroll(2, 1)};
    PanelResult* panel = Finish(3, args);
    ASSERT_NE(panel, nullptr);
    // Repeating the grant would show in each check below: 80 gold instead of 40, frontier 5,
    // streak 4, two items in the bag and a second victory record.
    panel->SetInit(args);  // a second call grants nothing

    EXPECT_EQ(data().Gold(), gold + 40);
    EXPECT_EQ(data().LevelIndex(), 4) << "unlocked once";
    EXPECT_EQ(LocalData::WinStreak(), 3);
    EXPECT_EQ(BagCount(kEquipment), 1);
    EXPECT_EQ(data().GetScroll(2), 1);
    EXPECT_EQ(Records("Level_Victory").size(), 1u);
    for (const char* name : {"Coins_Get", "Diamond_Get", "Item_Get"}) {
        SCOPED_TRACE(name);
        const auto records = Records(name);
        // Without this an absent record would pass unnoticed, because the loop below would have
        // nothing to check.
        ASSERT_FALSE(records.empty());
        for (const AnalyticsRecord* record : records)
            EXPECT_EQ(ToText(*record->fields.Find("Type")), "LevelWin");
    }
}

TEST_F(PanelResultTest, EveryDropCountsAndTheCellsListAwardsThenEquipmentThenScrolls) {
    StageResultArgs args;
    args.awardList = {Line(kGold, 40), Line(kDiamond, 3)};
    // Drops and cells are counted differently: two of this item and 3 + 1 scrolls are granted, yet
    // they take one equipment cell and two scroll cells, which with the two awards makes five.
    args.equipList = {Dropped(kEquipment, 2)};
    args.scrollList = {DroppedScroll(2, 3), DroppedScroll(5, 1)};
    ASSERT_NE(Finish(3, args), nullptr);
    EXPECT_EQ(BagCount(kEquipment), 2) << "two of one item dropped, two granted";
    EXPECT_EQ(data().GetScroll(2), 3);
    EXPECT_EQ(data().GetScroll(5), 1);

    const engine::Transform* cells = engine::GameObject::Find(std::string(kPanel) + "Awards")->transform();
    std::vector<std::string> names;
    for (int i = 0; i < cells->childCount(); ++i)
        names.push_back(cells->GetChild(i)->gameObject()->name());
    EXPECT_EQ(names,
              (std::vector<std::string>{"ItemAward", "ItemAward", "ItemEquip", "ItemScroll", "ItemScroll"}));
    // The indexes follow the order just checked: 0 and 1 are awards, 2 is the equipment, 3 and 4
    // are scrolls.
    EXPECT_EQ(cells->GetChild(0)->Find("Count")->gameObject()->GetComponent<engine::Text>()->text(), "x40");
    EXPECT_EQ(cells->GetChild(1)->Find("Count")->gameObject()->GetComponent<engine::Text>()->text(), "x3");
    EXPECT_EQ(cells->GetChild(3)->Find("Count")->gameObject()->GetComponent<engine::Text>()->text(), "")
        << "scroll cells hide their count";
    EXPECT_FALSE(cells->GetChild(2)->Find("Level")->gameObject()->activeSelf())
        << "no level on a dropped item";
}

TEST_F(PanelResultTest, TheExperienceBarFillsOnceOrFillsUpAndRefillsAfterALevelUp) {
    // The experience that level 1 takes. Were it 100, need / 2 would stop the bar at 0.5, and need
    // + 1 would reach level 2 with 1 left over, shown as 1 divided by the need of level 2.
    const int need = PlayerExpConfigInfo::GetInfoBySheetId(1, 1)->m_exp;
    struct Case {
        const char* what;
        // The experience gained, then the moment of the check. A fill of -1 means the bar is still
        // moving or about to refill, so it is just required to be above zero.
        int addExp;
        float seconds;
        float fill;
        std::string level;
    } cases[] = {
        {"no level: a single 0.3 s fill", need / 2, 0.1f, -1, "1"},
        {"no level: done after 0.3 s", need / 2, 0.35f, static_cast<float>(need / 2) / need, "1"},
        {"a level: still filling towards the end", need + 1, 0.6f, -1, "1"},
        {"a level: full after 0.15 + 1 s, then the new level", need + 1, 1.2f, -1, "2"},
        {"a level: refilled to the new fraction", need + 1, 1.5f,
         1.0f / PlayerExpConfigInfo::GetInfoBySheetId(1, 2)->m_exp, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The experience gained is stored with the player, so each case goes back to an empty
        // level 1.
        LocalData::Set(LocalKeyTable::lv, 1);
        LocalData::Set(LocalKeyTable::lvProgress, 0);
        StageResultArgs args;
        args.addExp = c.addExp;
        PanelResult* panel = Finish(1, args);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(TextAt("Exp/Badge/Lv"), "1") << "the level before the stage";
        // Rounds to the nearest frame. 0.35 / 0.05 can come out slightly below 7 in floating
        // point, and plain truncation would then run 6 frames.
        Step(static_cast<int>(c.seconds / kFrame + 0.5f));
        if (c.fill >= 0)
            EXPECT_NEAR(Fill(), c.fill, 1e-4f);
        else
            EXPECT_GT(Fill(), 0.0f);
        EXPECT_EQ(TextAt("Exp/Badge/Lv"), c.level);
        engine::Object::Destroy(panel->gameObject());
        Step();
    }
}

TEST_F(PanelResultTest, TheTipsBlinkInGameTime) {
    ASSERT_NE(Finish(1, StageResultArgs{}), nullptr);
    const auto alpha = [] { return UiDriver::Find<engine::Text>(std::string(kPanel) + "Tips")->color().a; };
    // Ten frames are 0.5 s, one half of the blink: dimmed at 0.5 s, back to full at 1 s and dimmed
    // again at 1.5 s, which shows that it repeats.
    Step(10);
    EXPECT_NEAR(alpha(), PanelResult::kBlinkAlpha, 0.01f);
    Step(10);
    EXPECT_NEAR(alpha(), 1.0f, 0.01f);
    Step(10);
    EXPECT_NEAR(alpha(), PanelResult::kBlinkAlpha, 0.01f) << "without end";
}

TEST_F(PanelResultTest, ContinueLeavesTheBattleAndGoesHomeThroughTheSceneSwitchBarOnceEvenWhenTappedTwice) {
    // The tagged canvas is made before the battle, so that it is there when GameCtrl::Instance
    // builds the scene.
    engine::GameObject::CreateWith<engine::RectTransform>("GameCanvas")
        ->SetTag(std::string(GameCtrl::kCanvasTag));
    const engine::Ref<GameCtrl> battle = GameCtrl::Instance();
    ASSERT_NE(battle, nullptr);
    // Its touch pad's canvas comes later than the test's and would take the taps.
    battle->transform()->Find("touchCanvas")->gameObject()->SetActive(false);
    ASSERT_NE(Finish(1, StageResultArgs{}), nullptr);
    engine::GameObject* button = engine::GameObject::Find(std::string(kPanel) + "Btn_Continue");
    ASSERT_NE(button, nullptr);
    // The position is read while the button exists. Both taps are queued before a single frame
    // runs, so the second is already waiting when the first closes the panel.
    const engine::Vector2 at = button->GetComponent<engine::RectTransform>()->WorldCenter();
    engine::Input::PushPointer(engine::PointerPhase::Down, at);
    engine::Input::PushPointer(engine::PointerPhase::Up, at);
    engine::Input::PushPointer(engine::PointerPhase::Down, at);
    engine::Input::PushPointer(engine::PointerPhase::Up, at);
    Step();
    EXPECT_EQ(engine::GameObject::Find("Canvas/Overlay/PanelResult"), nullptr) << "gone at once";
    const engine::Transform* loading = LayerControl::Loading.Get();
    ASSERT_EQ(loading->childCount(), 1) << "one bar";
    EXPECT_NE(loading->GetChild(0)->GetComponent<PanelLoadingLevel>(), nullptr);
    EXPECT_EQ(battle, nullptr) << "the bar's first step left the battle";
    EXPECT_EQ(ItemTopBar::i, nullptr) << "home comes on a later frame";
    // Twenty frames are one second of game time, enough for the bar to reach the step that builds
    // the home screen. The single child in the check below means it was built once, in spite of
    // the two taps.
    Step(20);
    EXPECT_NE(ItemTopBar::i, nullptr) << "the home screen's top bar is built";
    EXPECT_EQ(LayerControl::LayerGameUITop->childCount(), 1);
}

}  // namespace
}  // namespace zumzum::test
