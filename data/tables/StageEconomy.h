#pragma once
// What a player earns by passing the stages and claiming their chapter boxes, against what the talents and
// the equipment upgrade paths cost, all from the shipped tables; the data lint shows that every purchase
// can be reached and that the first few stages do not already pay for everything.
// Stage layouts are not tables, so a pass's gold and experience are the amounts its stage card previews;
// its diamonds, equipment and scrolls are the expected budget of the stage's drop draw.
#include <array>
#include <string>
#include <vector>

#include "data/tables/AwardType.h"

namespace zumzum {

class BoxInfo;
class LevelConfigInfo;

/// Amounts by award kind, expected values where a draw decides.
struct EconomyAmounts {
    std::array<double, 12> byKind{};  // indexed by the AwardType value; experience under Exp
    double equipment = 0;             // items

    double& operator[](AwardType kind) { return byKind[static_cast<std::size_t>(kind)]; }
    double operator[](AwardType kind) const { return byKind[static_cast<std::size_t>(kind)]; }
    EconomyAmounts& operator+=(const EconomyAmounts& other);
};

/// Something a player buys: a talent with the ones before it on its track, or an item's upgrades from
/// level 1 to its highest level.
struct EconomyPurchase {
    std::string name;
    int track = 0;           // 1 or 2 for a talent track, 0 for an upgrade path
    EconomyAmounts cost;     // gold, stones and scrolls
    int level = 1;           // the player level it needs
    bool obtainable = true;  // an item that no drop and no combine gives cannot be upgraded
};

/// How a purchase is reached: in the first run through every stage, after more passes of the last
/// stage, or never.
struct EconomyReach {
    bool reachable = true;
    long long morePasses = 0;
    std::string shortfall;  // why not, when not reachable
};

class StageEconomy {
  public:
    StageEconomy() = delete;

    /// One win of the stage.
    static EconomyAmounts StagePass(LevelConfigInfo& stage);
    /// A claimed chapter box.
    static EconomyAmounts BoxAward(BoxInfo& box);
    /// Stages 1 to lastStage passed once each, with the boxes those stages hold.
    static EconomyAmounts RunThrough(int lastStage);
    /// The experience from level 1 to `level`; negative when the level table ends below it.
    static double ExperienceToLevel(int level);
    /// Every node of both talent tracks, each with the cost of its track up to it.
    static std::vector<EconomyPurchase> TalentPurchases();
    /// Every item's level chain, from level 1 to its highest level.
    static std::vector<EconomyPurchase> UpgradePaths();
    /// One purchase on its own against a run and what each further win adds: gold, diamonds, experience
    /// and scrolls come again with every win; stones only from boxes.
    static EconomyReach ReachOf(const EconomyPurchase& purchase, const EconomyAmounts& run,
                                const EconomyAmounts& replay);

    struct Report {
        std::vector<std::string> problems;  // purchases out of reach, an economy spent too early
        std::string figures;                // what is earned and what is needed, for the lint's output
    };
    static Report Check();
};

}  // namespace zumzum
