#pragma once
// The player values that the economy records read, supplied by the player data.
#include <string_view>

namespace zumzum {

class EconomyReportSource {
  public:
    virtual ~EconomyReportSource() = default;

    /// Member names of the current reason of each value kind (a ChangeType).
    virtual std::string_view ChangeTypeGoldName() const = 0;
    virtual std::string_view ChangeTypeDiamondName() const = 0;
    virtual std::string_view ChangeTypeStoneName() const = 0;
    virtual std::string_view ChangeTypePowerName() const = 0;
    virtual std::string_view ChangeTypelvName() const = 0;
    virtual std::string_view ChangeTypeTalentName() const = 0;
    virtual std::string_view ChangeTypeTalentRName() const = 0;
    virtual std::string_view ChangeTypeItemName() const = 0;
    /// Member name of the current ad reason (an AdReason).
    virtual std::string_view ReasonName() const = 0;

    /// True on the player's first game day.
    virtual bool isNewUsed() const = 0;
    /// The highest unlocked stage.
    virtual int LevelIndex() const = 0;
    /// Energy as stored now.
    virtual int Power() const = 0;
    /// Player level as stored now.
    virtual int lv() const = 0;
    virtual int Talent() const = 0;
    virtual int TalentR() const = 0;
    /// The server clock's now, in epoch seconds.
    virtual int NetworkTimeNow() const = 0;
};

}  // namespace zumzum
