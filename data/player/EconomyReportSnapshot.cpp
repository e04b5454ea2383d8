/*
 * Copies a source's values once, when it is built, so that Data::Report can queue a record and
 * send it after the commit. A live read at that point would pick up changes made later in the same
 * transaction.
 */
#include "data/player/EconomyReportSnapshot.h"

namespace zumzum {

EconomyReportSnapshot::EconomyReportSnapshot(const EconomyReportSource& source)
    : m_gold(source.ChangeTypeGoldName()),
      m_diamond(source.ChangeTypeDiamondName()),
      m_stone(source.ChangeTypeStoneName()),
      m_power(source.ChangeTypePowerName()),
      m_lv(source.ChangeTypelvName()),
      m_talent(source.ChangeTypeTalentName()),
      m_talentR(source.ChangeTypeTalentRName()),
      m_item(source.ChangeTypeItemName()),
      m_reason(source.ReasonName()),
      m_isNewUsed(source.isNewUsed()),
      m_levelIndex(source.LevelIndex()),
      m_powerValue(source.Power()),
      m_lvValue(source.lv()),
      m_talentValue(source.Talent()),
      m_talentRValue(source.TalentR()),
      m_now(source.NetworkTimeNow()) {}

}  // namespace zumzum
