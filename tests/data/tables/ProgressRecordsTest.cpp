// The derived members of the stage, box, unlock, guide, scroll and award records over the player's
// progress: locks, labels, reward lists resolved once per row, the home box, feature unlocks and the
// tutorial chain.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "AwardInfo.gen.h"
#include "BoxInfo.gen.h"
#include "GuideInfo.gen.h"
#include "LevelConfigInfo.gen.h"
#include "PlayerExpConfigInfo.gen.h"
#include "ScrollInfo.gen.h"
#include "UnlockSystemInfo.gen.h"
#include "data/player/DataFixture.h"
#include "data/player/LocalData.h"
#include "foundation/core/MyDebug.h"
#include "support/LogCapture.h"

namespace zumzum::test {
namespace {

// Runs on the player data fixture. The log switch is cleared before the base class takes its own
// state down.
class ProgressRecordsTest : public DataTest {
  protected:
    void TearDown() override {
        MyDebug::isLog = false;
        DataTest::TearDown();
    }
    static std::vector<BoxInfo*> Boxes() { return BoxInfo::GetAllInfo(1); }
    static void ClaimFirst(std::size_t n) {
        // Only sets flags and never clears one, so repeated calls within a test have to use a
        // growing n, which must not exceed the number of boxes.
        for (std::size_t i = 0; i < n; ++i)
            Boxes()[i]->SetisAlready(true);
    }
    /// (kind, count) of each line.
    static std::vector<std::pair<int, int>> Lines(const std::vector<AwardInfo>& lines) {
        std::vector<std::pair<int, int>> pairs;
        for (const AwardInfo& line : lines)
            pairs.emplace_back(line.m_Id, line.Count);
        return pairs;
    }
};

TEST_F(ProgressRecordsTest, StagesBeyondTheFrontierAreLocked) {
    // The frontier stage itself is open: with index 5, stage 5 can be played and stage 6 is the
    // first locked one.
    LocalData::SetLevelIndex(5);
    data();
    EXPECT_FALSE(LevelConfigInfo::GetInfoById(5)->isLock());
    EXPECT_TRUE(LevelConfigInfo::GetInfoById(6)->isLock());
}

TEST_F(ProgressRecordsTest, TheStageCardShowsLayersReachedAndTheWaveText) {
    LevelConfigInfo stage;
    stage.m_Id = 4;
    stage.m_wave = "30";
    // Progress is kept by stage id, so the hand-made stage with id 4 finds the 12 stored here and
    // puts it before its own wave text.
    data().SetLevelLayer(4, 12);
    EXPECT_EQ(stage.WaveDes(), "12-30");
}

TEST_F(ProgressRecordsTest, TheShownMonstersResolveOnceAndLeaveOutMissingRows) {
    LevelConfigInfo stage;
    // The middle id has no row and is left out, which closes the gap: 1002 moves up to index 1 and
    // no null pointer stays in the list.
    stage.m_showMonster = {1001, 424242, 1002};
    // The resolve line is written through the logger, so the switch has to be on for the count
    // below to mean anything.
    MyDebug::isLog = true;
    LogCapture log;
    const std::vector<MonsterConfigInfo*>& first = stage.MonsterConfigInfoList();
    const std::vector<MonsterConfigInfo*>& second = stage.MonsterConfigInfoList();
    EXPECT_EQ(&first, &second);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->m_Id, 1001);
    EXPECT_EQ(first[1]->m_Id, 1002);
    int resolves = 0;
    for (const LoggedLine& line : log.lines)
        if (line.text.find("解析(怪物显示)") != std::string::npos) ++resolves;
    EXPECT_EQ(resolves, 1);
}

TEST_F(ProgressRecordsTest, RewardListsAreCopiesWithTheirOwnCountsInKeyOrder) {
    BoxInfo first;
    first.m_Id = 101;
    // Counts pair with keys by their original index. Key 99 has no award row and takes its count
    // of 5 with it, so key 2 still gets 7 and not 5.
    first.m_AwardKey = {1, 99, 2};
    first.m_AwardCount = {100, 5, 7};
    BoxInfo second;
    second.m_Id = 102;
    second.m_AwardKey = {1};
    second.m_AwardCount = {200};
    LevelConfigInfo stage;
    stage.m_AwardKey1 = {1, 4};
    // There is one count more than there are keys; the 8 has no partner and is ignored.
    stage.m_AwardCount1 = {50, 3, 8};
    EXPECT_EQ(Lines(first.AwardList()), (std::vector<std::pair<int, int>>{{1, 100}, {2, 7}}));
    EXPECT_EQ(Lines(second.AwardList()), (std::vector<std::pair<int, int>>{{1, 200}}));
    EXPECT_EQ(Lines(stage.AwardList()), (std::vector<std::pair<int, int>>{{1, 50}, {4, 3}}));
    EXPECT_EQ(Lines(first.AwardList()), (std::vector<std::pair<int, int>>{{1, 100}, {2, 7}}));
    EXPECT_EQ(AwardInfo::GetInfoById(1)->Count, 0) << "the shared row keeps no count";

    // A change to the counts after the first call is not seen, because the list is kept on the row
    // once it has been built.
    first.m_AwardCount = {1, 1, 1};
    EXPECT_EQ(Lines(first.AwardList()), (std::vector<std::pair<int, int>>{{1, 100}, {2, 7}}))
        << "resolved once";
}

TEST_F(ProgressRecordsTest, AKeyWithoutACountIsLeftOutWithAnErrorLine) {
    BoxInfo box;
    box.m_Id = 103;
    box.m_AwardKey = {1, 2};
    // Shorter than the key list, so key 2 has nothing to pair with. The first award is still
    // given, and the error line names the box by its id.
    box.m_AwardCount = {10};
    LogCapture log;
    EXPECT_EQ(Lines(box.AwardList()), (std::vector<std::pair<int, int>>{{1, 10}}));
    EXPECT_TRUE(log.Contains("Box 103"));
}

TEST_F(ProgressRecordsTest, ABoxCanBeClaimedOnceItsStageIsPlayedDeepEnough) {
    BoxInfo box;
    box.m_Level = 3;
    box.m_Layer = 10;
    struct Case {
        int frontier;
        int layers;
        bool canGet;
    };
    // Both conditions have to hold. At frontier 2 even 99 layers are not enough; at frontier 3, 9
    // layers fall one short of m_Layer and 10 suffice. A frontier beyond the stage keeps the box
    // open.
    for (const Case& c : {Case{2, 99, false}, Case{3, 9, false}, Case{3, 10, true}, Case{4, 10, true}}) {
        LocalData::SetLevelIndex(c.frontier);
        data().SetLevelLayer(3, c.layers);
        EXPECT_EQ(box.isCanGet(), c.canGet) << c.frontier << " " << c.layers;
    }
    EXPECT_EQ(box.m_BoxDes(), "3 - 10");
}

TEST_F(ProgressRecordsTest, TheClaimedFlagIsStoredUnderTheBoxId) {
    BoxInfo box;
    box.m_Id = 3;
    EXPECT_FALSE(box.isAlready());
    box.SetisAlready(true);
    EXPECT_TRUE(box.isAlready());
    // The key is the fixed prefix followed by the box id, with 1 for claimed. Changing either
    // would make claims already saved unreadable.
    EXPECT_EQ(m_store.Store().GetInt("BoxInfoOwner3", -1), 1);
}

TEST_F(ProgressRecordsTest, TheHomeBoxIsTheFirstUnclaimedOrTheLastOne) {
    Data& player = data();
    EXPECT_EQ(player.GetHomeBox(), Boxes().front());
    ClaimFirst(2);
    EXPECT_EQ(player.GetHomeBox(), Boxes()[2]);
    // With every box claimed there is no unclaimed one to show, so the last box stays as the home
    // box.
    ClaimFirst(Boxes().size());
    EXPECT_EQ(player.GetHomeBox(), Boxes().back());
}

TEST_F(ProgressRecordsTest, TheBoxWindowSitsAroundTheFirstUnclaimedBox) {
    const int count = static_cast<int>(Boxes().size());
    ASSERT_GE(count, 10);
    struct Case {
        int claimed;
        int first;
    };
    // With 7 claimed, box 8 is the first unclaimed and sits in the middle: 7, 8, 9. At either end
    // the window shifts to stay within the list, so with one box left it starts at count - 2. With
    // all claimed it returns to 1. The cases are in rising order because ClaimFirst cannot take a
    // claim back.
    for (const Case& c : {Case{0, 1}, Case{7, 7}, Case{count - 1, count - 2}, Case{count, 1}}) {
        ClaimFirst(static_cast<std::size_t>(c.claimed));
        std::vector<int> ids;
        for (const BoxInfo* box : data().GetBoxList())
            ids.push_back(box->m_Id);
        EXPECT_EQ(ids, (std::vector<int>{c.first, c.first + 1, c.first + 2})) << c.claimed << " claimed";
    }
}

TEST_F(ProgressRecordsTest, AFeatureIsOpenFromTheLevelWhoseUnlockRankReachesIt) {
    // A flag's rank is the id of its unlock row, and a level opens each feature whose rank does
    // not exceed its m_unlockIndex. The expectation is worked out from the tables, so it follows
    // their edits.
    std::map<std::string, int> rankOf;
    for (const UnlockSystemInfo* row : UnlockSystemInfo::GetAllInfo(1))
        rankOf[row->m_Flag] = row->m_Id;
    for (const PlayerExpConfigInfo* level : PlayerExpConfigInfo::GetAllInfo(1)) {
        // The level changes within one test, so the unlock answers must come from the current
        // level on each call and not from a kept result.
        LocalData::Setlv(level->m_Id);
        const bool equip = level->m_unlockIndex >= rankOf.at("equip");
        const bool latent = level->m_unlockIndex >= rankOf.at("latent");
        EXPECT_EQ(data().isUnlockSystemEquip(), equip) << "level " << level->m_Id;
        EXPECT_EQ(data().isUnlockSystemLatent(), latent) << "level " << level->m_Id;
        EXPECT_EQ(UnlockSystemInfo::GetStatue("equip"), equip);
    }
    EXPECT_FALSE(UnlockSystemInfo::GetStatue("Equip")) << "flags compare exactly";
    EXPECT_FALSE(UnlockSystemInfo::GetStatue("shop")) << "a flag no row carries reads as locked";
}

TEST_F(ProgressRecordsTest, TheTutorialStepsFollowTheirNextIds) {
    // Remembers the steps already visited, since a chain that leads back to itself would keep the
    // loop below running forever.
    std::set<int> seen;
    const GuideInfo* step = GuideInfo::GetInfoById(1);
    ASSERT_NE(step, nullptr);
    while (step->isNext()) {
        ASSERT_TRUE(seen.insert(step->m_Id).second) << "a cycle at " << step->m_Id;
        EXPECT_EQ(step->nexdInfo()->m_Id, step->m_nexdId);
        step = step->nexdInfo();
    }
    EXPECT_EQ(step->nexdInfo(), nullptr);
    // The last step still holds a next id, but one without a row. isNext() finds that out by a
    // real lookup, which is why asking it writes the miss line once the logger is on.
    MyDebug::isLog = true;
    LogCapture log;
    EXPECT_FALSE(step->isNext());
    EXPECT_TRUE(log.Contains(" Guide    无法找到 id = " + std::to_string(step->m_nexdId)));
}

TEST_F(ProgressRecordsTest, ScrollAndAwardRecords) {
    const std::vector<ScrollInfo*> rows = ScrollInfo::GetAllInfo(1);
    const ScrollInfo* drawn = ScrollInfo::RandomScrollInfo();
    ASSERT_NE(drawn, nullptr);
    EXPECT_NE(std::find(rows.begin(), rows.end(), drawn), rows.end());
    // Works on a clone so that the count of 50 is not written into the award row shared by the
    // whole process.
    AwardInfo line = AwardInfo::Clone(*AwardInfo::GetInfoById(11));
    line.Count = 50;
    EXPECT_EQ(line.CountDes(), "x50");
    EXPECT_EQ(line.type(), AwardType::Exp);
}

}  // namespace
}  // namespace zumzum::test
