/*
 * Stands in for the live player data while a delayed economy record is sent. The constructor calls
 * the getters of another source and stores the answers, and the overrides return those fields
 * without going back to that source. Data::Report builds one while a transaction is open, gives it
 * to LogEventGold for a single record and then restores the registered source.
 */
#pragma once
// The player values an economy record reads, frozen at one moment, so a record sent later carries the
// values it would have carried at once.
#include <string>
#include <string_view>

#include "services/analytics/EconomyReportSource.h"

namespace zumzum {

class EconomyReportSnapshot final : public EconomyReportSource {
  public:
    explicit EconomyReportSnapshot(const EconomyReportSource& source);

    std::string_view ChangeTypeGoldName() const override { return m_gold; }
    std::string_view ChangeTypeDiamondName() const override { return m_diamond; }
    std::string_view ChangeTypeStoneName() const override { return m_stone; }
    std::string_view ChangeTypePowerName() const override { return m_power; }
    std::string_view ChangeTypelvName() const override { return m_lv; }
    std::string_view ChangeTypeTalentName() const override { return m_talent; }
    std::string_view ChangeTypeTalentRName() const override { return m_talentR; }
    std::string_view ChangeTypeItemName() const override { return m_item; }
    std::string_view ReasonName() const override { return m_reason; }
    bool isNewUsed() const override { return m_isNewUsed; }
    int LevelIndex() const override { return m_levelIndex; }
    int Power() const override { return m_powerValue; }
    int lv() const override { return m_lvValue; }
    int Talent() const override { return m_talentValue; }
    int TalentR() const override { return m_talentRValue; }
    int NetworkTimeNow() const override { return m_now; }

  private:
    // Owned strings, so the snapshot does not depend on the source's text. The getters return
    // views into them, which end with this object.
    std::string m_gold, m_diamond, m_stone, m_power, m_lv, m_talent, m_talentR, m_item, m_reason;
    bool m_isNewUsed;
    int m_levelIndex, m_powerValue, m_lvValue, m_talentValue, m_talentRValue, m_now;
};

}  // namespace zumzum
