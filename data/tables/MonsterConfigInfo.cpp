/*
 * Parses a monster's size text into cells: "2X3" is lowered to "2x3", split at the x and returned
 * as width 2 and height 3.
 */
#include <stdexcept>
#include <string>

#include "MonsterConfigInfo.gen.h"
#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/NumberText.h"

namespace zumzum {

engine::Vector2Int MonsterConfigInfo::GetSize() const {
    // Works on a copy, so the error message can quote the row's text as written.
    std::string lower = m_sizeType;
    for (char& c : lower)
        if (c == 'X') c = 'x';
    // Items after the second are not read.
    const std::vector<std::string> parts = CommonFunction::SplitFromStringList(lower, "x");
    // With fewer than two parts nothing is indexed; both numbers stay empty and the check below
    // throws.
    const auto width = parts.size() >= 2 ? NumberText::ParseInteger<int32_t>(parts[0]) : std::nullopt;
    const auto height = parts.size() >= 2 ? NumberText::ParseInteger<int32_t>(parts[1]) : std::nullopt;
    if (!width || !height)
        throw std::invalid_argument("MonsterConfig " + NumberText::IntegerText(m_Id) + ": the size \"" +
                                    m_sizeType + "\" is not a width and a height around an x");
    return {*width, *height};
}

}  // namespace zumzum
