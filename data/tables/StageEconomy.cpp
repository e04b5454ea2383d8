/*
 * Adds up expected income and sets it against cumulative costs. Check drives the work: RunThrough
 * sums StagePass and BoxAward into one EconomyAmounts, TalentPurchases and UpgradePaths turn table
 * rows into EconomyPurchase entries, and ReachOf compares an entry with the run and with what one
 * more win of the last stage adds. Each purchase is tested alone against the full amounts, so
 * nothing is deducted for the others. Findings go to Report::problems, the readable sums to
 * Report::figures.
 */
#include "data/tables/StageEconomy.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "BoxInfo.gen.h"
#include "EquipInfo.gen.h"
#include "LevelConfigInfo.gen.h"
#include "PlayerExpConfigInfo.gen.h"
#include "ScrollInfo.gen.h"
#include "TalentInfo.gen.h"
#include "data/tables/StageDropDataCheck.h"
#include "foundation/utils/NumberText.h"
#include "foundation/utils/RandomOps.h"

namespace zumzum {
namespace {

// Absorbs rounding in sums of fractions, so that an amount that is just enough is not taken for a
// shortfall.
constexpr double kEpsilon = 1e-9;

// The drop draw picks a whole number from 0 to the sum of the whole weights, both ends, and takes the first
// entry whose running total reaches it: the first entry has one chance more than its weight.
double ExpectedDraw(const std::vector<int>& entries, const std::vector<int>& weights) {
    // With entries {1, 3} and weights {2, 1} the draw runs from 0 to 3: 0, 1 and 2 give the first
    // entry, 3 the second, so the result is (1 * 3 + 3 * 1) / 4 = 1.5. Lists of unequal length and
    // a negative total fall back to the first entry. Past these tests total + 1 is at least 1, so
    // the division holds even when the weights are all zero.
    if (entries.empty()) return 0;
    if (entries.size() != weights.size()) return entries[0];
    long long total = 0;
    for (int weight : weights)
        total += weight;
    if (total < 0) return entries[0];
    double sum = 0;
    for (std::size_t i = 0; i < entries.size(); ++i)
        sum += static_cast<double>(entries[i]) * static_cast<double>(weights[i] + (i == 0 ? 1 : 0));
    return sum / static_cast<double>(total + 1);
}

// One count, or a whole number drawn from [first, second).
double ExpectedScrolls(const std::vector<int>& budget) {
    if (budget.empty()) return 0;
    if (budget.size() == 1 || budget[1] <= budget[0]) return budget[0];
    // The upper end is not drawn: {2, 5} gives 2, 3 or 4, and (2 + 5 - 1) / 2 = 3 is their mean.
    return (budget[0] + budget[1] - 1) / 2.0;
}

// Needs a type from 1 to 6 and AwardType values that follow Scroll01 without a gap: type 3 gives
// the value two above Scroll01. Types read from a table go through IsEquipmentType first, because
// the result becomes an array index.
AwardType ScrollKind(int equipmentType) {
    return static_cast<AwardType>(static_cast<int>(AwardType::Scroll01) + equipmentType - 1);
}

bool IsEquipmentType(int type) {
    return type >= 1 && type <= 6;
}

// Rounds to one decimal and drops a zero decimal: 12.34 becomes 123 tenths and prints "12.3",
// while 5.0 prints "5".
std::string Amount(double value) {
    const long long tenths = std::llround(value * 10);
    std::string text = NumberText::IntegerText(tenths / 10);
    if (tenths % 10 != 0) text.append(".").append(NumberText::IntegerText(std::llabs(tenths % 10)));
    return text;
}

std::string Int(long long value) {
    return NumberText::IntegerText(value);
}

// Compares ids instead of taking the last row, so the row order does not matter; nullptr when the
// sheet has no rows.
LevelConfigInfo* LastStage() {
    LevelConfigInfo* last = nullptr;
    for (LevelConfigInfo* stage : LevelConfigInfo::GetAllInfo(1))
        if (last == nullptr || stage->m_Id > last->m_Id) last = stage;
    return last;
}

// Level 1 of the drop qualities, then every chain a combine of an obtainable item leads to.
std::set<std::pair<int, int>> ObtainableChains() {
    const auto rows = EquipInfo::GetAllInfo(1);
    std::set<int> dropped;
    for (const LevelConfigInfo* stage : LevelConfigInfo::GetAllInfo(1))
        for (int key : stage->m_AwardKey)
            dropped.insert(StageDropDataCheck::QualityOfKey(key));
    // A chain is the pair of m_EquipId and m_Quality without the level, so once it is in the set,
    // the rows of its other levels count as obtainable too.
    std::set<std::pair<int, int>> chains;
    for (const EquipInfo* row : rows)
        if (row->m_Lv == 1 && dropped.contains(row->m_Quality))
            chains.emplace(row->m_EquipId, row->m_Quality);
    // Repeats until a pass adds nothing, because a combine can lead to a row that stands earlier
    // in the table. If A combines to B and B to C, and the rows stand as C, B, A, the first pass
    // adds B, the second C, and the third ends the loop. It must end, since the set only grows and
    // its pairs come from table rows.
    for (bool grew = true; grew;) {
        grew = false;
        for (const EquipInfo* row : rows) {
            if (!chains.contains({row->m_EquipId, row->m_Quality})) continue;
            const EquipInfo* combined = EquipInfo::GetInfoBySheetId(1, row->m_CompId);
            if (combined && chains.emplace(combined->m_EquipId, combined->m_Quality).second) grew = true;
        }
    }
    return chains;
}

std::string KindName(AwardType kind) {
    return std::string(ToString(kind));
}

// The position tells the type, so a type with no scrolls still prints its 0.
std::string ScrollFigures(const EconomyAmounts& amounts) {
    std::string text;
    for (int type = 1; type <= 6; ++type)
        text.append(type == 1 ? "" : "/").append(Amount(amounts[ScrollKind(type)]));
    return text;
}

std::string Figures(const EconomyAmounts& a) {
    return "gold " + Amount(a[AwardType::Gold]) + ", diamonds " + Amount(a[AwardType::Diamond]) +
           ", stones " + Amount(a[AwardType::Stone]) + ", experience " + Amount(a[AwardType::Exp]) +
           ", equipment " + Amount(a.equipment) + ", scrolls of types 1-6 " + ScrollFigures(a);
}

// Looks at reachable first, because a refused reach can still carry the passes counted for an
// earlier award kind.
std::string Passes(const EconomyReach& reach) {
    if (!reach.reachable) return "never: " + reach.shortfall;
    if (reach.morePasses == 0) return "within the first run";
    return "after " + Int(reach.morePasses) + " more wins of the last stage";
}

// The player level a run's experience reaches.
int LevelOf(double experience) {
    // Climbs while the next level is in the table and paid for. If level 2 needs 100 in total and
    // level 3 needs 250, then 240 gives level 2. A negative answer marks the end of the level
    // table and stops the climb.
    int level = 1;
    while (true) {
        const double next = StageEconomy::ExperienceToLevel(level + 1);
        if (next < 0 || next > experience + kEpsilon) return level;
        ++level;
    }
}

// How many first-track and second-track nodes an amount pays for, and whether all of either.
struct TrackShare {
    std::size_t first = 0, firstNodes = 0, second = 0, secondNodes = 0;
};

// Node costs are already summed along their track, so each node is compared with the whole amount.
// The tracks do not compete for it, and the player level counts through the experience in the
// amounts.
TrackShare Affordable(const std::vector<EconomyPurchase>& talents, const EconomyAmounts& amounts) {
    TrackShare share;
    for (const EconomyPurchase& talent : talents) {
        const bool secondTrack = talent.track == 2;
        (secondTrack ? share.secondNodes : share.firstNodes)++;
        // Without wins to come, only what the amounts already hold is reachable.
        if (StageEconomy::ReachOf(talent, amounts, EconomyAmounts{}).reachable)
            (secondTrack ? share.second : share.first)++;
    }
    return share;
}

}  // namespace

EconomyAmounts& EconomyAmounts::operator+=(const EconomyAmounts& other) {
    for (std::size_t i = 0; i < byKind.size(); ++i)
        byKind[i] += other.byKind[i];
    equipment += other.equipment;
    return *this;
}

EconomyAmounts StageEconomy::StagePass(LevelConfigInfo& stage) {
    EconomyAmounts pass;
    // Takes only gold and experience from the preview lines; diamonds, equipment and scrolls come
    // from the draws below and would otherwise be mixed with preview figures.
    for (const AwardInfo& line : stage.AwardList())
        if (line.m_Id == static_cast<int>(AwardType::Gold) || line.m_Id == static_cast<int>(AwardType::Exp))
            pass[static_cast<AwardType>(line.m_Id)] += line.Count;
    pass[AwardType::Diamond] =
        ExpectedDraw(stage.m_diamondAwardNum, random_ops::TruncatedWeights(stage.m_diamondAwardCount));
    pass.equipment = ExpectedDraw(stage.m_AwardNum, random_ops::TruncatedWeights(stage.m_AwardCount));
    // Each scroll is a uniformly drawn row of the scroll table.
    const auto kinds = ScrollInfo::GetAllInfo(1);
    const double scrolls = ExpectedScrolls(stage.m_MaxScroll);
    // With six rows and 3 expected scrolls, each kind gets 0.5. The divisor counts the rows of
    // other ids as well, so their share is left out and not spread over types 1 to 6. An empty
    // table skips the loop and with it the division by zero.
    for (const ScrollInfo* kind : kinds)
        if (IsEquipmentType(kind->m_Id))
            pass[ScrollKind(kind->m_Id)] += scrolls / static_cast<double>(kinds.size());
    return pass;
}

EconomyAmounts StageEconomy::BoxAward(BoxInfo& box) {
    EconomyAmounts award;
    // A box's experience line would grant nothing.
    for (const AwardInfo& line : box.AwardList())
        if (line.m_Id >= static_cast<int>(AwardType::Gold) &&
            line.m_Id <= static_cast<int>(AwardType::Scroll06))
            award[static_cast<AwardType>(line.m_Id)] += line.Count;
    return award;
}

// Both filters compare with lastStage, stages by id and boxes by m_Level, so the same function
// serves the full run and the early one in Check.
EconomyAmounts StageEconomy::RunThrough(int lastStage) {
    EconomyAmounts run;
    for (LevelConfigInfo* stage : LevelConfigInfo::GetAllInfo(1))
        if (stage->m_Id <= lastStage) run += StagePass(*stage);
    for (BoxInfo* box : BoxInfo::GetAllInfo(1))
        if (box->m_Level <= lastStage) run += BoxAward(*box);
    return run;
}

double StageEconomy::ExperienceToLevel(int level) {
    // The row of the wanted level must exist, although its own m_exp is not added: level 3 costs
    // the m_exp of rows 1 and 2, and level 1 costs 0.
    if (PlayerExpConfigInfo::GetInfoBySheetId(1, level) == nullptr) return -1;
    double experience = 0;
    for (const PlayerExpConfigInfo* row : PlayerExpConfigInfo::GetAllInfo(1))
        if (row->m_Id < level) experience += row->m_exp;
    return experience;
}

std::vector<EconomyPurchase> StageEconomy::TalentPurchases() {
    std::vector<EconomyPurchase> purchases;
    auto rows = TalentInfo::GetAllInfo(1);
    // A running total, of which each push_back stores a copy: nodes of 100, 200 and 300 gold are
    // stored with 100, 300 and 600. The level is the highest met so far, since a node also needs
    // what the nodes before it need.
    EconomyPurchase track;
    track.track = 1;
    for (const TalentInfo* row : rows) {  // the first track is bought in row order
        track.cost[AwardType::Gold] += row->m_Gold;
        track.level = std::max(track.level, row->m_Level);
        track.name = "first-track talent " + Int(row->m_Id);
        purchases.push_back(track);
    }
    // Works on the local list of pointers, after the first track has used it whole. A row with a
    // positive m_Type2 is therefore a node of both tracks, and on the second one m_RId sets the
    // order.
    std::erase_if(rows, [](const TalentInfo* row) { return row->m_Type2 <= 0; });
    std::sort(rows.begin(), rows.end(),
              [](const TalentInfo* a, const TalentInfo* b) { return a->m_RId < b->m_RId; });
    // Starts from a fresh purchase, so that no gold and no level from the first track leak into
    // the second.
    track = EconomyPurchase{};
    track.track = 2;
    for (const TalentInfo* row : rows) {
        track.cost[AwardType::Stone] += row->m_stone;
        track.level = std::max(track.level, row->m_Level);
        track.name = "second-track talent " + Int(row->m_RId);
        purchases.push_back(track);
    }
    return purchases;
}

std::vector<EconomyPurchase> StageEconomy::UpgradePaths() {
    const auto chains = ObtainableChains();
    std::vector<EconomyPurchase> paths;
    for (EquipInfo* top : EquipInfo::GetAllInfo(1)) {
        // Only the row at its own maximum level makes a path, which keeps the lower levels of a
        // chain from being listed as paths of their own.
        if (top->m_Lv != top->m_MaxLv) continue;
        EconomyPurchase path;
        path.name = "Equip " + Int(top->m_Id);
        path.cost[AwardType::Gold] = top->BreakGold();
        // An item of a type outside 1 to 6 has no scroll kind and is charged gold only.
        if (IsEquipmentType(top->m_Type())) path.cost[ScrollKind(top->m_Type())] = top->BreakScroll();
        path.obtainable = chains.contains({top->m_EquipId, top->m_Quality});
        paths.push_back(std::move(path));
    }
    return paths;
}

// Turns the purchase into one need per award kind and lets the slowest kind decide the number of
// wins. The first kind that cannot be met ends the search, so shortfall names one reason even if
// there are more.
EconomyReach StageEconomy::ReachOf(const EconomyPurchase& purchase, const EconomyAmounts& run,
                                   const EconomyAmounts& replay) {
    EconomyReach reach;
    const auto refuse = [&](std::string why) {
        reach.reachable = false;
        reach.shortfall = std::move(why);
        return reach;
    };
    if (!purchase.obtainable) return refuse("no drop and no combine gives the item");
    EconomyAmounts need = purchase.cost;
    // Treats the player level as an amount of experience, so the loop below handles it like a
    // currency. A negative value means the level is not in the table and must be refused before
    // the comparison.
    need[AwardType::Exp] = ExperienceToLevel(purchase.level);
    if (need[AwardType::Exp] < 0)
        return refuse("needs player level " + Int(purchase.level) + ", beyond the level table");
    for (std::size_t i = 1; i < need.byKind.size(); ++i) {
        const double missing = need.byKind[i] - run.byKind[i];
        if (missing <= kEpsilon) continue;
        const AwardType kind = static_cast<AwardType>(i);
        // Has to come before the division below, which needs a positive gain for each win.
        if (replay.byKind[i] <= kEpsilon)
            return refuse(KindName(kind) + " " + Amount(need.byKind[i]) + " needed, " +
                          Amount(run.byKind[i]) + " given once and no win gives more");
        // Missing 250 at 100 a win gives ceil(2.5) = 3 wins. The epsilon keeps a quotient that
        // rounding left just above 3 from becoming 4.
        reach.morePasses = std::max(reach.morePasses,
                                    static_cast<long long>(std::ceil(missing / replay.byKind[i] - kEpsilon)));
    }
    return reach;
}

StageEconomy::Report StageEconomy::Check() {
    Report report;
    LevelConfigInfo* last = LastStage();
    if (last == nullptr) {
        report.problems.push_back("there is no stage");
        return report;
    }
    const EconomyAmounts run = RunThrough(last->m_Id);
    // Boxes are left out, since RunThrough has already counted them.
    const EconomyAmounts replay = StagePass(*last);
    const std::vector<EconomyPurchase> talents = TalentPurchases();
    const std::vector<EconomyPurchase> paths = UpgradePaths();

    std::string& out = report.figures;
    out += "earned by passing stages 1-" + Int(last->m_Id) + " once with their boxes: " + Figures(run) +
           " (player level " + Int(LevelOf(run[AwardType::Exp])) + ")\n";
    out += "each further win of stage " + Int(last->m_Id) + ": " + Figures(replay) + "\n";

    // Records the problem as well as returning the reach. The track summary further down calls
    // ReachOf directly, because going through here again would report the same node twice.
    const auto check = [&](const EconomyPurchase& purchase) {
        const EconomyReach reach = ReachOf(purchase, run, replay);
        if (!reach.reachable) report.problems.push_back(purchase.name + ": " + reach.shortfall);
        return reach;
    };
    // A track's last node holds the cost of the whole track.
    const EconomyPurchase* lastOfTrack[2] = {nullptr, nullptr};
    for (const EconomyPurchase& talent : talents) {
        check(talent);
        // Later nodes overwrite earlier ones, so this relies on TalentPurchases listing each track
        // in buying order and on track being 1 or 2. The pointers stay valid because talents is
        // not changed afterwards.
        lastOfTrack[talent.track - 1] = &talent;
    }
    for (const EconomyPurchase* track : lastOfTrack)
        if (track != nullptr)
            out += "needed up to " + track->name + ": gold " + Amount(track->cost[AwardType::Gold]) +
                   ", stones " + Amount(track->cost[AwardType::Stone]) + ", player level " +
                   Int(track->level) + "; reached " + Passes(ReachOf(*track, run, replay)) + "\n";

    std::size_t reachable = 0;
    const EconomyPurchase* dearest = nullptr;
    EconomyReach dearestReach;
    for (const EconomyPurchase& path : paths) {
        const EconomyReach reach = check(path);
        if (!reach.reachable) continue;
        ++reachable;
        // The strict comparison keeps the first of several paths with equal passes; the null test
        // lets a path that needs no further win be chosen too.
        if (dearest == nullptr || reach.morePasses > dearestReach.morePasses) {
            dearest = &path;
            dearestReach = reach;
        }
    }
    out += "equipment upgrade paths: " + Int(static_cast<long long>(reachable)) + " of " +
           Int(static_cast<long long>(paths.size())) + " reachable";
    if (dearest != nullptr)
        out += "; the dearest, " + dearest->name + ": gold " + Amount(dearest->cost[AwardType::Gold]) +
               ", scrolls of types 1-6 " + ScrollFigures(dearest->cost) + "; reached " + Passes(dearestReach);
    out += "\n";

    // The first quarter of the stages must leave something to earn.
    const int few = std::max(1, last->m_Id / 4);
    const EconomyAmounts early = RunThrough(few);
    const TrackShare share = Affordable(talents, early);
    out += "the first " + Int(few) + " stages with their boxes: " + Figures(early) + "; they pay for " +
           Int(static_cast<long long>(share.first)) + " of " + Int(static_cast<long long>(share.firstNodes)) +
           " first-track and " + Int(static_cast<long long>(share.second)) + " of " +
           Int(static_cast<long long>(share.secondNodes)) + " second-track talents\n";
    // Without the test for zero, a track with no nodes would count as fully paid, 0 of 0.
    if (share.firstNodes > 0 && share.first == share.firstNodes)
        report.problems.push_back("the first " + Int(few) + " stages already pay for the whole first track");
    if (share.secondNodes > 0 && share.second == share.secondNodes)
        report.problems.push_back("the first " + Int(few) + " stages already pay for the whole second track");
    return report;
}

}  // namespace zumzum
