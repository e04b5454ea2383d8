/*
 * Derives a box's claim state, label and rewards from its row and the player's progress. The
 * already flag is kept in LocalData under a key made from the row's id, and isCanGet does not look
 * at it.
 */
#include <string>

#include "BoxInfo.gen.h"
#include "data/player/Data.h"
#include "data/player/LocalData.h"
#include "data/player/LocalKeyTable.h"
#include "data/tables/AwardLines.h"
#include "data/tables/RecordRuleTexts.h"
#include "foundation/utils/NumberText.h"

namespace zumzum {

bool BoxInfo::isCanGet() const {
    const Data* data = Data::i();
    // The layer is read for the box's own stage: a box at stage 3, layer 20 stays closed at stage
    // index 5 if only 15 layers were reached in stage 3.
    return data->LevelIndex() >= m_Level && data->GetLevelLayer(m_Level) >= m_Layer;
}

std::string BoxInfo::m_BoxDes() const {
    return NumberText::IntegerText(m_Level) + std::string(RecordRuleTexts::kBoxSeparator) +
           NumberText::IntegerText(m_Layer);
}

bool BoxInfo::isAlready() const {
    return LocalData::Get(LocalKeyTable::BoxInfoOwner(m_Id));
}

void BoxInfo::SetisAlready(bool value) {
    LocalData::Set(LocalKeyTable::BoxInfoOwner(m_Id), value);
}

const std::vector<AwardInfo>& BoxInfo::AwardList() {
    // The flag decides, not the list's size, so a box with an empty reward list is not built
    // again.
    if (isResolveAwardList) return AwardListCache;
    isResolveAwardList = true;
    AwardListCache = AwardLines::Build(m_AwardKey, m_AwardCount, "Box " + NumberText::IntegerText(m_Id));
    return AwardListCache;
}

}  // namespace zumzum
