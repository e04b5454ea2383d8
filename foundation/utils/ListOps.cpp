/*
 * Holds the non-template work behind the list facade: sorting, picking by position, joining path
 * parts and printing a number. Each function builds a new result and leaves its argument
 * unchanged.
 */
#include "foundation/utils/ListOps.h"

#include <charconv>
#include <functional>

namespace zumzum::list_ops {

std::vector<int> ListOrderbyDescending(const std::vector<int>& list) {
    std::vector<int> sorted = list;
    std::stable_sort(sorted.begin(), sorted.end(), std::greater<int>());
    return sorted;
}

std::vector<std::string> GetElementByList(const std::vector<std::string>& list, int index) {
    std::vector<std::string> kept;
    for (size_t i = 0; i < list.size(); ++i) {
        // Index 0 is handled apart because a remainder by 0 is undefined; index 2 keeps positions
        // 0, 2, 4, and -2 keeps the same ones.
        bool multiple = index == 0 ? i == 0 : static_cast<long long>(i) % index == 0;
        if (multiple) kept.push_back(list[i]);
    }
    return kept;
}

std::string CombineList(const std::vector<std::string>& list) {
    std::string path;
    for (const std::string& part : list) {
        if (part.empty()) continue;
        // "a", "b/", "c" join to "a/b/c", while a following "/x" discards all that and leaves
        // "/x".
        if (part.front() == '/' || path.empty())
            path = part;
        else
            path.append(path.back() == '/' ? "" : "/").append(part);
    }
    return path;
}

std::string ChangeNumber(int num) {
    // The longest int text, "-2147483648", has 11 characters, so the conversion always fits.
    char text[16];
    return std::string(text, std::to_chars(text, text + sizeof text, num).ptr);
}

}  // namespace zumzum::list_ops
