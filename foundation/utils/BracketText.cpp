#include "foundation/utils/BracketText.h"

namespace zumzum {
namespace {
int IndexOf(std::string_view str, char c) {
    std::size_t found = str.find(c);
    return found == std::string_view::npos ? -1 : static_cast<int>(found);
}

int FindRight(std::string_view str, char open, char close) {
    std::size_t first = str.find(close);
    if (first == std::string_view::npos || first == 0) return -1;
    int depth = 0;
    for (std::size_t i = 0; i < str.size(); ++i) {
        if (str[i] == open) ++depth;
        if (str[i] == close && --depth <= 0) return static_cast<int>(i);
    }
    return -1;
}

// The text strictly inside the first brace pair; false when there is no such non-empty pair.
bool InsideFirstPair(std::string_view str, std::string_view& inside, std::string_view& after) {
    int left = IndexOf(str, '{');
    int right = FindRight(str, '{', '}');
    if (left < 0 || right <= left + 1) return false;
    inside = str.substr(static_cast<std::size_t>(left) + 1, static_cast<std::size_t>(right - left - 1));
    after = str.substr(static_cast<std::size_t>(right) + 1);
    return true;
}
}  // namespace

template <UtilFlavor F>
int BracketText<F>::FindBigLeft(std::string_view str) {
    return IndexOf(str, '{');
}
template <UtilFlavor F>
int BracketText<F>::FindMidLeft(std::string_view str) {
    return IndexOf(str, '[');
}
template <UtilFlavor F>
int BracketText<F>::FindBigRight(std::string_view str) {
    return FindRight(str, '{', '}');
}
template <UtilFlavor F>
int BracketText<F>::FindMidRight(std::string_view str) {
    return FindRight(str, '[', ']');
}

template <UtilFlavor F>
std::vector<std::string> BracketText<F>::StringApBrackets(std::string_view str) {
    std::vector<std::string> groups;
    for (std::string_view inside, after; InsideFirstPair(str, inside, after); str = after)
        groups.emplace_back(inside);
    return groups;
}

template <UtilFlavor F>
std::vector<std::string> BracketText<F>::StringApBrackets2(std::string_view str) {
    std::string_view inside, after;
    if (!InsideFirstPair(str, inside, after)) return {};
    return StringApBrackets(inside);
}

template class BracketText<UtilFlavor::Commonfun>;
template class BracketText<UtilFlavor::CommonFunction>;

}  // namespace zumzum
