/*
 * Cuts text at each separator in one left-to-right pass.
 */
#include "foundation/utils/TextSplit.h"

namespace zumzum::text_split {

std::vector<std::string> SplitKeepingEmpty(std::string_view str, std::string_view split) {
    // An empty separator would match at start without advancing, so the loop would never end.
    if (split.empty()) return {std::string(str)};
    std::vector<std::string> items;
    std::size_t start = 0;
    for (std::size_t found; (found = str.find(split, start)) != std::string_view::npos;
         start = found + split.size())
        items.emplace_back(str.substr(start, found - start));
    // The remainder is added even when empty: "a," cut at "," gives "a" and "".
    items.emplace_back(str.substr(start));
    return items;
}

}  // namespace zumzum::text_split
