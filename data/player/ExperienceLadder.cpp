/*
 * Turns an experience change into levels gained and the rest to store, asking m_need for each
 * level's row.
 */
#include "data/player/ExperienceLadder.h"

#include <cstdint>

#include "data/player/StoredInt.h"

namespace zumzum {

bool ExperienceLadder::IsTop(int level) const {
    return !m_need(level + 1).has_value();
}

int ExperienceLadder::NeedOf(int level) const {
    return m_need(level).value_or(0);
}

// With needs 100, 150 and 200 for levels 1 to 3 and no row 4, Add(1, 80, 300) has 380, pays 100
// and 150, and returns {2, 130}.
ExperienceLadder::Climb ExperienceLadder::Add(int level, int exp, int value) const {
    int64_t rest = int64_t{exp} + value;
    if (rest < NeedOf(level)) return {0, static_cast<int>(rest)};
    if (IsTop(level)) return {0, 0};
    rest -= NeedOf(level);
    int reached = level + 1;
    while (rest >= NeedOf(reached) && !IsTop(reached)) {
        rest -= NeedOf(reached);
        ++reached;
    }
    return {reached - level, StoredInt::Saturated(rest)};
}

ExperienceLadder::Climb ExperienceLadder::Set(int level, int value) const {
    if (value < NeedOf(level)) return {0, value};
    if (IsTop(level)) return {0, 0};
    return {1, StoredInt::Difference(value, NeedOf(level))};
}

}  // namespace zumzum
