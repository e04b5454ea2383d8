/*
 * Splits totals, turns weights and thresholds into fractions of 0 to 1, finds the band a value
 * falls in and snaps values to listed ones. The functions keep no state and return their results,
 * apart from PadTo, which grows the caller's list. The band checks build on CountDistribute and
 * the swipe snap on FindNearestValue, so a change to either reaches them too. Threshold lookups
 * scan from the front and count on rising entries.
 */
#include "foundation/utils/ProgressOps.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>

namespace zumzum::progress {

std::vector<int> Average(int tatal, int count) {
    if (count < 1) return {};
    int share = tatal / count;
    int remainder = tatal % count;  // negative for a negative total: then no entry gets the extra one
    std::vector<int> parts(static_cast<size_t>(count), share);
    // The remainder is handed out one by one from the front: 11 over 4 has share 2 and remainder
    // 3, giving 3, 3, 3, 2.
    for (int i = 0; i < remainder; ++i)
        ++parts[static_cast<size_t>(i)];
    return parts;
}

std::vector<float> AverageFloat(float tatal, int count) {
    if (count < 1) return {};
    return std::vector<float>(static_cast<size_t>(count), tatal / static_cast<float>(count));
}

std::vector<float> CountDistribute(int count) {
    std::vector<float> fractions{0.0f};
    // Starting at 1 keeps the divisor count - 1 from being 0; a count of 5 gives 0, 0.25, 0.5,
    // 0.75, 1.
    for (int i = 1; i < count; ++i)
        fractions.push_back(static_cast<float>(i) / static_cast<float>(count - 1));
    return fractions;
}

std::vector<float> ListIntToProgress(const std::vector<int>& list) {
    // The 64-bit sums hold totals beyond int. Weights 1, 3, 4 give 0.125, 0.5, 1.
    std::int64_t total = 0;
    for (int weight : list)
        total += weight;
    std::vector<float> fractions;
    std::int64_t running = 0;
    for (int weight : list) {
        running += weight;
        fractions.push_back(static_cast<float>(running) / static_cast<float>(total));
    }
    return fractions;
}

// A threshold equal to value counts as reached: with 10, 20, 30, the value 20 gives 1 and 35 gives
// 2.
int GetIndexByList(const std::vector<int>& list, int value) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] > value) return static_cast<int>(i) - 1;
    return static_cast<int>(list.size()) - 1;
}

float GetProgressByList(const std::vector<int>& list, int value) {
    assert(!list.empty() && "GetProgressByList needs a threshold");
    if (list.empty() || value >= list.back()) return list.empty() ? 0.0f : 1.0f;
    if (list.size() < 2) return 0.0f;
    float step = 1.0f / static_cast<float>(list.size() - 1);
    size_t k = 1;
    // For 20 on the list 0, 10, 30 the scan stops at k = 2, and the result is 0.5 * 1 + 0.5 * 10 /
    // 20 = 0.75.
    while (list[k] <= value)
        ++k;  // ends below the last entry, which exceeds value
    float into = static_cast<float>(static_cast<std::int64_t>(value) - list[k - 1]);
    float gap = static_cast<float>(static_cast<std::int64_t>(list[k]) - list[k - 1]);
    return step * static_cast<float>(k - 1) + step * into / gap;
}

// With count 5, a progress of 0.6 is first exceeded by 0.75 at index 3 and so gives 2; a negative
// progress gives -1.
int IsProgressDistribute(float progress, int count) {
    std::vector<float> fractions = CountDistribute(count);
    for (size_t i = 0; i < fractions.size(); ++i)
        if (progress < fractions[i]) return static_cast<int>(i) - 1;
    return count - 1;
}

bool IsProgressDifferent(float progress1, float progress2, int count) {
    return IsProgressDistribute(progress1, count) != IsProgressDistribute(progress2, count);
}

std::vector<float> ReMoveListTips(const std::vector<float>& list0, const std::vector<float>& list1,
                                  float range) {
    std::vector<float> kept;
    for (float v : list0) {
        bool near = false;
        for (float w : list1)
            near = near || (w - range < v && v < w + range);
        if (!near) kept.push_back(v);
    }
    return kept;
}

float FindNearestValue(const std::vector<float>& list, float value) {
    assert(!list.empty() && "FindNearestValue needs a value");
    if (list.empty()) return value;
    float nearest = list.front();
    for (float candidate : list)
        if (std::fabs(candidate - value) < std::fabs(nearest - value)) nearest = candidate;
    return nearest;
}

float FindNearestValue2(const std::vector<float>& list, float value, float rest, float diff, bool isleft) {
    float nearest = FindNearestValue(list, value);
    // Only a value at least diff away from the rest position goes on. The comparison is exact, so
    // rest must be the very number stored in the list.
    if (nearest != rest || std::fabs(value - nearest) < diff) return nearest;
    bool atFirst = nearest == list.front();
    bool atLast = nearest == list.back();
    // Past the outer end there is no neighbour to move to. With isleft the list is taken to run
    // downward: for 0, -100 with rest 0 and diff 20, the value 30 stays at 0 while -30 moves on to
    // -100.
    bool beyondEnd = isleft ? (value > nearest && atFirst) || (value < nearest && atLast)
                            : (value < nearest && atFirst) || (value > nearest && atLast);
    if (beyondEnd) return nearest;
    std::vector<float> others = list;
    for (auto it = others.begin(); it != others.end(); ++it) {
        if (*it == nearest) {
            others.erase(it);
            break;
        }
    }
    // A single rest position has no other to move to.
    return others.empty() ? nearest : FindNearestValue(others, value);
}

float DiffValue(float curr, float target) {
    // A curr of 350 against a target of 10 differs by 340, which becomes -20.
    float d = curr - target;
    if (d < -180.0f) return d + 360.0f;
    if (d > 180.0f) return d - 360.0f;
    return d;
}

std::vector<int> ChangeList(const std::vector<int>& list, int length) {
    if (list.empty() || length < 1) return {};
    std::vector<int> table;
    size_t i = 0;
    for (int j = 0; j < length; ++j) {
        // At most one entry is passed per step, so breakpoints must rise by at least 1 to keep
        // pace; the clamp below repeats the last one.
        if (i < list.size() && list[i] < j) ++i;
        table.push_back(list[std::min(i, list.size() - 1)]);
    }
    return table;
}

void PadTo(std::vector<int>& list, int last, int length) {
    while (static_cast<int>(list.size()) < length)
        list.push_back(last);
}

}  // namespace zumzum::progress
