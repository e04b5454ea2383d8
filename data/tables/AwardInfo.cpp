/*
 * Derives an award line's kind and its count text from the row's id and the run-time Count.
 */
#include <string>

#include "AwardInfo.gen.h"
#include "data/tables/RecordRuleTexts.h"
#include "foundation/utils/NumberText.h"

namespace zumzum {

AwardType AwardInfo::type() const {
    return static_cast<AwardType>(m_Id);
}

std::string AwardInfo::CountDes() const {
    return std::string(RecordRuleTexts::kCountPrefix).append(NumberText::IntegerText(Count));
}

}  // namespace zumzum
