/*
 * Derives what a stage card shows from the stage's row and the player's progress. The lock and
 * wave text are worked out on each call, while the monster and reward lists are resolved once and
 * returned by reference.
 */
#include <string>

#include "LevelConfigInfo.gen.h"
#include "data/player/Data.h"
#include "data/tables/AwardLines.h"
#include "data/tables/RecordRuleTexts.h"
#include "foundation/core/MyDebug.h"
#include "foundation/utils/NumberText.h"

namespace zumzum {

bool LevelConfigInfo::isLock() const {
    // The stage at the level index is itself open: at index 5, stage 5 is open and stage 6 is
    // locked.
    return m_Id > Data::i()->LevelIndex();
}

std::string LevelConfigInfo::WaveDes() const {
    // With 12 layers reached and a wave text of "30" this gives "12-30".
    return NumberText::IntegerText(Data::i()->GetLevelLayer(m_Id)) +
           std::string(RecordRuleTexts::kWaveSeparator) + m_wave;
}

const std::vector<MonsterConfigInfo*>& LevelConfigInfo::MonsterConfigInfoList() {
    if (isshowMonster) return MonsterConfigInfoListCache;
    MyDebug::LogCyan(RecordRuleTexts::kResolveShowMonster);
    // Raised before the loop, since a second run would append the same monsters again.
    isshowMonster = true;
    // A missing monster writes the monster table's miss line and is left off the card.
    for (int id : m_showMonster)
        if (MonsterConfigInfo* monster = MonsterConfigInfo::GetInfoById(id))
            MonsterConfigInfoListCache.push_back(monster);
    return MonsterConfigInfoListCache;
}

const std::vector<AwardInfo>& LevelConfigInfo::AwardList() {
    if (isResolveAwardList) return AwardListCache;
    isResolveAwardList = true;
    AwardListCache =
        AwardLines::Build(m_AwardKey1, m_AwardCount1, "LevelConfig " + NumberText::IntegerText(m_Id));
    return AwardListCache;
}

}  // namespace zumzum
