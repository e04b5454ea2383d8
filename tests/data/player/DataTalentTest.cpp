// Talents on both tracks: the purchase rules of a node, its texts, the rows by effect kind, the talent
// values the battle reads, the track setters with their records and delayed refresh, and the purchase.
#include <gtest/gtest.h>

#include "EquipmentFixture.h"
#include "TalentInfo.gen.h"
#include "data/player/LocalTransaction.h"
#include "engine/core/GameObject.h"
#include "foundation/timers/DelayFunction.h"

namespace zumzum::test {
namespace {

using Strings = std::vector<std::string>;

// Talent progress is two numbers, one per track, and a node counts as owned once its track has
// reached it. The tests write those numbers with level, gold and stones, then ask the shared
// TalentInfo rows what is owned, missing or buyable, and ask Data for the summed effects. The
// later tests go through Data's setters and BuyTalent and compare the journal line by line, so the
// order of records and broadcasts is part of what is checked. The delayed page refresh needs a
// DelayFunction component, a live game layer and enough simulated frames.
class DataTalentTest : public EquipmentTest {
  protected:
    // Dereferences the lookup directly, so the id must exist in the table. The reference is to the
    // shared row, so a test that wants to alter fields has to clone it first.
    static TalentInfo& Node(int id) { return *TalentInfo::GetInfoById(id); }
    // Writes through LocalData rather than Data's setters, so a case can jump to any state,
    // including going backwards, without passing through a purchase.
    static void Player(int talent, int talentR, int level, int gold, int stone) {
        LocalData::SetTalent(talent);
        LocalData::SetTalentR(talentR);
        LocalData::Setlv(level);
        LocalData::SetGold(gold);
        LocalData::SetStone(stone);
    }
};

TEST_F(DataTalentTest, AFirstTrackNodeIsBoughtInOrderWithLevelAndGold) {
    data();
    // Node 5 needs level 3 and 460 gold.
    struct Case {
        int track, level, gold;
        // The flags are independent of each other: with track 5, level 1 and no gold the node is
        // owned and still reports level and gold as short. With track 9 nothing is insufficient,
        // yet there is no tip, so a false isInsufficient alone does not mean the node can be
        // bought.
        bool owned, order, lowLevel, lowGold, tip;
    } cases[] = {
        {3, 3, 460, false, true, false, false, false}, {4, 3, 460, false, false, false, false, true},
        {4, 3, 459, false, false, false, true, false}, {4, 2, 460, false, false, true, false, false},
        {5, 1, 0, true, false, true, true, false},     {9, 3, 460, true, false, false, false, false},
    };
    const TalentInfo& node = Node(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "track " << c.track << " level " << c.level << " gold " << c.gold);
        Player(c.track, 0, c.level, c.gold, 0);
        EXPECT_EQ(node.isOwer(), c.owned);
        EXPECT_EQ(node.isInsufficientCondition(), c.order);
        EXPECT_EQ(node.isInsufficientLevel(), c.lowLevel);
        EXPECT_EQ(node.isInsufficientGold(), c.lowGold);
        // The combined answer is the plain "or" of the three reasons; ownership plays no part in
        // it.
        EXPECT_EQ(node.isInsufficient(), c.order || c.lowLevel || c.lowGold);
        EXPECT_EQ(node.isUpgradeTip(), c.tip);
    }
}

TEST_F(DataTalentTest, ASecondTrackNodeIsBoughtInItsOwnOrderWithLevelAndStones) {
    data();
    // Node 4 holds second-track talent 2: level 2 and 10 stones.
    struct Case {
        int track, level, stone;
        // Order is judged by the second-track number 2, not by the node id 4: track 1 is the step
        // just before it and gives the tip, while track 0 is out of order even with 10 stones.
        bool owned, order, lowStone, tip;
    } cases[] = {
        {0, 2, 10, false, true, false, false},
        {1, 2, 10, false, false, false, true},
        {1, 2, 9, false, false, true, false},
        {2, 2, 0, true, false, true, false},
    };
    const TalentInfo& node = Node(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "track " << c.track << " stone " << c.stone);
        Player(0, c.track, c.level, 0, c.stone);
        EXPECT_EQ(node.isOwerR(), c.owned);
        EXPECT_EQ(node.isInsufficientConditionR(), c.order);
        EXPECT_EQ(node.isInsufficientStone(), c.lowStone);
        EXPECT_EQ(node.isUpgradeTipR(), c.tip);
    }
    // Order and stones are met here, so the level, 1 where 2 is needed, is the only thing holding
    // the tip back.
    Player(0, 1, 1, 0, 10);
    EXPECT_TRUE(node.isInsufficientLevel());
    EXPECT_FALSE(node.isUpgradeTipR()) << "the level rule holds on both tracks";
}

TEST_F(DataTalentTest, LayoutOfTheTree) {
    // A badge appears where the required level rises above that of the node before. Node 3 goes
    // from 1 to 2 and shows it, node 4 stays at 2 and does not, and node 1 shows none.
    const bool badges[] = {false, false, true, false, true};  // nodes 1..5: levels 1, 1, 2, 2, 3
    for (int id = 1; id <= 5; ++id) {
        EXPECT_EQ(Node(id).isShowLv(), badges[id - 1]) << id;
        EXPECT_EQ(Node(id).isleftPos(), id % 2 == 0) << id;
    }
    EXPECT_FALSE(Node(1).isShowRTalent());
    EXPECT_TRUE(Node(2).isShowRTalent());
    EXPECT_EQ(Node(2).Buff02(), TalentBuff02::Buff01);
    EXPECT_EQ(Node(10).Buff01(), TalentBuff01::Buff08);
}

TEST_F(DataTalentTest, TextsOfBothTracks) {
    TalentInfo& node = Node(2);
    EXPECT_EQ(node.Tatle(), "Toughness");
    EXPECT_EQ(node.Icon(), "Talent02");
    EXPECT_EQ(node.buffDes(), "Health +50");
    EXPECT_EQ(node.Des(), "Raises your health by 50.");
    EXPECT_EQ(node.Value(), 50);
    EXPECT_EQ(node.RName(), "Head Start");
    EXPECT_EQ(node.RIcon(), "Talent01");
    EXPECT_EQ(node.RBiffDes(), "Start with a skill");
    EXPECT_EQ(node.RDes(), "Gain one extra skill at the start of a stage.");
    EXPECT_EQ(node.RValue(), 1);

    // The clone keeps the changes below out of the shared row. It also starts without the
    // second-track text that node has already looked up: otherwise RName would still read "Head
    // Start" after the kind is changed.
    TalentInfo copy = TalentInfo::Clone(node);
    copy.m_Type2 = 99;
    copy.m_Type = 99;
    EXPECT_EQ(copy.RName(), "") << "a kind without a row reads as empty";
    EXPECT_EQ(copy.Value(), 0);
    // Kind 1 is valid, but the empty result found under 99 is kept. Code that changes m_Type2 must
    // therefore do so before the first read of a second-track text.
    copy.m_Type2 = 1;
    EXPECT_EQ(copy.RName(), "") << "second-track texts are looked up once";
    copy.m_Type = 1;
    EXPECT_EQ(copy.Tatle(), "Sharpness") << "first-track texts on every read";
}

TEST_F(DataTalentTest, RowsByKindInTableOrder) {
    // Keeps the order of the rows, so the comparisons below check table order as well as
    // membership.
    const auto ids = [](const std::vector<TalentInfo*>& rows) {
        std::vector<int> found;
        for (const TalentInfo* row : rows)
            found.push_back(row->m_Id);
        return found;
    };
    const auto& first = TalentInfo::classify01();
    EXPECT_EQ(ids(first.at(TalentBuff01::Buff01)), (std::vector<int>{1, 5, 16, 26}));
    // Compares addresses, not contents: the lists point at the same objects that GetInfoById
    // returns.
    EXPECT_EQ(first.at(TalentBuff01::Buff01)[0], &Node(1)) << "the shared rows";
    const auto& second = TalentInfo::classify02();
    EXPECT_EQ(ids(second.at(TalentBuff02::Buff03)), (std::vector<int>{6, 24}));
    // Adding up the lists of all kinds shows that rows with no second-track talent do not turn up
    // under some extra kind either.
    std::size_t listed = 0;
    for (const auto& [kind, rows] : second)
        listed += rows.size();
    EXPECT_EQ(listed, 15u) << "rows without a second-track talent are left out";
}

TEST_F(DataTalentTest, TalentValuesFollowTheOwnedNodes) {
    struct Values {
        int talent, talentR;
        // The numbers in first, second and owned stand in the same order as the getters called
        // below, nine, eight and three of them. A new getter needs its value at the matching place
        // in each case.
        std::vector<int> first;
        std::vector<int> second;
        std::vector<bool> owned;
    } cases[] = {
        {0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, {false, false, false}},
        {5, 3, {10, 50, 20, 5, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0, 0, 0}, {true, true, false}},
        {30, 15, {40, 400, 120, 30, 4, 4, 6, 6, 6}, {4, 10, 10, 6, 1, 5, 5, 3}, {true, true, true}},
    };
    // One player serves all the cases while the tracks change beneath it, so the totals have to
    // follow the stored tracks and cannot be fixed when the player is created. At track 5, for
    // example, TalentHP is the 50 of node 2; at track 30 it is 400.
    Data& player = data();
    for (const Values& c : cases) {
        SCOPED_TRACE(::testing::Message() << "tracks " << c.talent << " and " << c.talentR);
        LocalData::SetTalent(c.talent);
        LocalData::SetTalentR(c.talentR);
        EXPECT_EQ((std::vector<int>{player.TalentATK(), player.TalentHP(), player.TalentSkillRestoreHp(),
                                    player.TalentHealthUpFactor(), player.TalentRemotePawnMissFactor(),
                                    player.TalentClosePawnDamageFactor(), player.TalentforBossAtkFactor(),
                                    player.TalentATKP(), player.TalentHPP()}),
                  c.first);
        EXPECT_EQ(
            (std::vector<int>{
                player.TalentTenDamageFactor(), player.TalentEquipBuff(), player.TalentToBossAtkFactor(),
                player.TalentmissProb(), player.TalentHundredDamageFactor(), player.TalentDangerPerception(),
                player.TalentNormalBallAddBallFacto(), player.TalentNormalBallRandomSuperBallFactor()}),
            c.second);
        EXPECT_EQ((std::vector<bool>{player.TalentStartSkill(), player.TalentStartSpin(),
                                     player.TalentUnyielding()}),
                  c.owned);
    }
}

TEST_F(DataTalentTest, ASetterStoresReportsAndRefreshesThePageLater) {
    // Runs the delayed calls as frames pass; the later refreshes in this test depend on it.
    engine::GameObject::Create("DelayFunction")->AddComponent<DelayFunction>();
    Data& player = data();
    view.gameLayer = engine::GameObject::Create("LayerGameUI");
    // Two different reasons, so a record that took the other track's reason would show up.
    player.ChangeTypeTalent = ChangeType::Talent;
    player.ChangeTypeTalentR = ChangeType::GM;
    ClearAll();

    player.SetTalent(3);
    player.SetTalentR(1);
    // Repeats the value just stored; it must add neither a record nor a second refresh.
    player.SetTalentR(1);
    EXPECT_EQ(LocalData::Talent(), 3);
    EXPECT_EQ(LocalData::TalentR(), 1);
    const Strings now{"Talent_Set Index=3 Type=Talent", "post ItemUpdataHPUpdata",
                      "post ItemUpdataATKUpdata",       "TalentR_Set Index=1 Type=GM",
                      "post ItemUpdataHPUpdata",        "post ItemUpdataATKUpdata"};
    EXPECT_EQ(FullJournal(), now) << "an unchanged value does nothing";

    Frames(50);  // 0.83 s
    EXPECT_EQ(FullJournal(), now);
    // That makes 60 frames in all, so the refresh is due somewhere after frame 50 and no later
    // than frame 60.
    Frames(10);
    Strings later = now;
    // Talent and TalentR each changed once, so the pair of refresh broadcasts comes twice; the two
    // are not merged into one.
    for (int change = 0; change < 2; ++change) {
        later.push_back("post ItemTalentEventUpdate");
        later.push_back("post HomeMoveBarEventFlag");
    }
    EXPECT_EQ(FullJournal(), later) << "one refresh per change";

    player.SetTalent(4);
    // The layer is present when the refresh is scheduled and gone before it is due, so the check
    // has to happen when the delayed call runs. ClearAll then removes the setter's own immediate
    // lines.
    engine::Object::Destroy(view.gameLayer.Get());
    ClearAll();
    Frames(60);
    EXPECT_TRUE(FullJournal().empty()) << "a refresh whose layer is gone is skipped";

    view.gameLayer = nullptr;
    player.SetTalent(5);
    Frames(60);
    // The three lines are the Talent_Set record and the two item broadcasts, sent at once. The
    // journal was empty before, so a refresh would have raised the count.
    EXPECT_EQ(FullJournal().size(), 3u) << "without the game-UI layer there is no refresh";

    view.gameLayer = engine::GameObject::Create("LayerGameUI");
    ClearAll();
    {
        // The scope ends without a commit, which puts the talent back to 5. The record and the
        // immediate broadcasts are dropped as well, not just the refresh.
        LocalTransaction undone;
        player.SetTalent(6);
    }
    Frames(60);
    EXPECT_TRUE(FullJournal().empty()) << "an undone change schedules no refresh";
    EXPECT_EQ(LocalData::Talent(), 5);
}

TEST_F(DataTalentTest, APurchasePaysAndRaisesTheTrackWithTheTalentReason) {
    struct Case {
        const char* what;
        int node;
        bool secondTrack;
        int gold, stone, talent, talentR;
        Strings records;
        // Calls expected on the view: paying gold rolls the counter from 500 to 40, paying stones
        // calls nothing.
        Strings screen;
    } cases[] = {
        {"first track with gold",
         5,
         false,
         40,
         12,
         5,
         1,
         {"Coins_Use CoinNum=-460 Type=Talent isNew=True Level_ID=1", "Talent_Set Index=5 Type=Talent"},
         {"RollGold 500 40"}},
        {"second track with stones",
         4,
         true,
         500,
         2,
         4,
         2,
         {"Stone_Use StoneNum=-10 Type=Talent isNew=True Level_ID=1", "TalentR_Set Index=2 Type=Talent"},
         {}},
    };
    Data& player = data();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set to another reason on purpose: the expected records say Type=Talent, so the purchase
        // has to set the reason itself before it pays.
        player.ChangeTypeGold = ChangeType::GM;
        player.ChangeTypeStone = ChangeType::GM;
        // Both purchases start from the same state. Node 5 takes 460 of 500 gold and leaves 40;
        // node 4 on the second track takes 10 of 12 stones and leaves 2.
        Player(4, 1, 3, 500, 12);
        ClearAll();
        EXPECT_TRUE(player.BuyTalent(Node(c.node), c.secondTrack));
        EXPECT_EQ((std::vector<int>{player.Gold(), player.Stone(), player.Talent(), player.TalentR()}),
                  (std::vector<int>{c.gold, c.stone, c.talent, c.talentR}));
        Strings records;
        // Leaves out broadcasts and user properties. What remains must show the payment before the
        // raised track.
        for (const std::string& line : Journal())
            if (!line.starts_with("post ") && !line.starts_with("user")) records.push_back(line);
        EXPECT_EQ(records, c.records);
        EXPECT_EQ(view.calls, c.screen);
    }
}

TEST_F(DataTalentTest, ANodeThatCannotBeBoughtNowChangesNothing) {
    Data& player = data();
    struct Case {
        const char* what;
        int node;
        bool secondTrack;
        // Each case differs in one value from the state 4, 1, 3, 500, 12, in which both purchases
        // succeed, so a refusal can be put down to that value alone.
        int talent, talentR, level, gold, stone;
    } cases[] = {
        {"owned", 5, false, 5, 1, 3, 500, 12},
        {"out of order", 5, false, 3, 1, 3, 500, 12},
        {"too little gold", 5, false, 4, 1, 3, 459, 12},
        {"level too low", 5, false, 4, 1, 2, 500, 12},
        {"too few stones", 4, true, 4, 1, 3, 500, 9},
        {"owned on the second track", 4, true, 4, 2, 3, 500, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player(c.talent, c.talentR, c.level, c.gold, c.stone);
        ClearAll();
        EXPECT_FALSE(player.BuyTalent(Node(c.node), c.secondTrack));
        EXPECT_EQ(player.Talent(), c.talent);
        EXPECT_EQ(player.TalentR(), c.talentR);
        EXPECT_EQ(player.Gold(), c.gold);
        EXPECT_EQ(player.Stone(), c.stone);
        // A refusal is silent: no record, no broadcast and no property, besides the unchanged
        // balances.
        EXPECT_TRUE(FullJournal().empty());
    }
}

}  // namespace
}  // namespace zumzum::test
