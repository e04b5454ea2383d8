/*
 * Pairs award ids with counts by position and returns independent copies of the table rows.
 */
#include "data/tables/AwardLines.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/utils/NumberText.h"

namespace zumzum {

std::vector<AwardInfo> AwardLines::Build(const std::vector<int>& keys, const std::vector<int>& counts,
                                         std::string_view owner) {
    std::vector<AwardInfo> lines;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const AwardInfo* row = AwardInfo::GetInfoById(keys[i]);
        // Skipping leaves `i` in step with `counts`: if the second of three keys has no row, the
        // third still takes counts[2].
        if (row == nullptr) continue;
        if (i >= counts.size()) {
            engine::Log::Error(std::string(owner) + ": award " + NumberText::IntegerText(keys[i]) +
                               " has no count; it is left out");
            continue;
        }
        // Count is not cloned, so it is set on the copy afterwards; the shared table row stays
        // unchanged.
        AwardInfo& line = lines.emplace_back(AwardInfo::Clone(*row));
        line.Count = counts[i];
    }
    return lines;
}

}  // namespace zumzum
