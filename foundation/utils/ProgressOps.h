#pragma once
// Splits of a total, progress fractions over threshold lists, nearest-value snaps and stepwise
// expansions of the common utility library.
#include <vector>

#include "foundation/utils/UtilFlavor.h"

namespace zumzum {

// The work behind the facade members below; their comments give the contracts.
namespace progress {
std::vector<int> Average(int tatal, int count);
std::vector<float> AverageFloat(float tatal, int count);
std::vector<float> CountDistribute(int count);
std::vector<float> ListIntToProgress(const std::vector<int>& list);
int GetIndexByList(const std::vector<int>& list, int value);
float GetProgressByList(const std::vector<int>& list, int value);
int IsProgressDistribute(float progress, int count);
bool IsProgressDifferent(float progress1, float progress2, int count);
std::vector<float> ReMoveListTips(const std::vector<float>& list0, const std::vector<float>& list1,
                                  float range);
float FindNearestValue(const std::vector<float>& list, float value);
float FindNearestValue2(const std::vector<float>& list, float value, float rest, float diff, bool isleft);
float DiffValue(float curr, float target);
std::vector<int> ChangeList(const std::vector<int>& list, int length);
/// Appends `last` until the list holds `length` entries.
void PadTo(std::vector<int>& list, int last, int length);
}  // namespace progress

template <UtilFlavor F>
class ProgressOps {
  public:
    /// count whole numbers summing to a non-negative tatal, the first ones one larger; empty when count < 1.
    static std::vector<int> Average(int tatal, int count) requires(F == UtilFlavor::Commonfun) {
        return progress::Average(tatal, count);
    }
    /// count entries of tatal / count; empty when count < 1.
    static std::vector<float> AverageFloat(float tatal, int count) requires(F == UtilFlavor::Commonfun) {
        return progress::AverageFloat(tatal, count);
    }
    /// count evenly spaced fractions from 0 to 1; [0] when count < 2.
    static std::vector<float> CountDistribute(int count) { return progress::CountDistribute(count); }
    /// Running sums divided by the total: a progress list ending at 1 (non-finite for a zero total).
    static std::vector<float> ListIntToProgress(const std::vector<int>& list) {
        return progress::ListIntToProgress(list);
    }
    /// The band of a threshold list that value lies in: -1 below the first threshold.
    static int GetIndexByList(const std::vector<int>& list, int value) {
        return progress::GetIndexByList(list, value);
    }
    /// The value mapped onto a threshold list, each gap an equal share of 0..1; the list must not be empty.
    static float GetProgressByList(const std::vector<int>& list, int value) {
        return progress::GetProgressByList(list, value);
    }
    /// The band of CountDistribute(count) that progress lies in.
    static int IsProgressDistribute(float progress, int count) {
        return progress::IsProgressDistribute(progress, count);
    }
    /// Whether the two progresses lie in different bands.
    static bool IsProgressDifferent(float progress1, float progress2, int count) {
        return progress::IsProgressDifferent(progress1, progress2, count);
    }
    /// IsProgressDifferent and progress1 < progress2.
    static bool IsProgressDifferentInc(float progress1, float progress2, int count) {
        return progress::IsProgressDifferent(progress1, progress2, count) && progress1 < progress2;
    }
    /// The values of list0 not strictly within range of any value of list1.
    static std::vector<float> ReMoveListTips(const std::vector<float>& list0, const std::vector<float>& list1,
                                             float range) {
        return progress::ReMoveListTips(list0, list1, range);
    }
    /// The element nearest to value, the first of equal distances; the list must not be empty.
    static float FindNearestValue(const std::vector<float>& list,
                                  float value) requires(F == UtilFlavor::Commonfun) {
        return progress::FindNearestValue(list, value);
    }
    /// The rest position a swipe snaps to; the list must not be empty.
    static float FindNearestValue2(const std::vector<float>& list, float value, float rest, float diff,
                                   bool isleft) requires(F == UtilFlavor::Commonfun) {
        return progress::FindNearestValue2(list, value, rest, diff, isleft);
    }
    /// curr - target brought into -180..180 by one step of 360.
    static float DiffValue(float curr, float target) { return progress::DiffValue(curr, target); }
    /// A rising breakpoint list expanded to one entry per step: [2, 5] with 7 gives [2, 2, 2, 5, 5, 5, 5].
    static std::vector<int> ChangeList(const std::vector<int>& list, int length) {
        return progress::ChangeList(list, length);
    }
    /// key - value per pair in the dictionary's order, then the last of them repeated up to length entries.
    template <class Map>
    static std::vector<int> ChangeList2(const Map& dic, int length) {
        std::vector<int> list;
        for (const auto& [key, value] : dic)
            list.push_back(key - value);
        progress::PadTo(list, list.empty() ? 0 : list.back(), length);
        return list;
    }
    /// As ChangeList2 with AcrossStep(value, key, dic2) added to each pair's entry (not to the padding).
    template <class Map, class StepMap>
    static std::vector<int> ChangeList3(const Map& dic, const StepMap& dic2, int length) {
        std::vector<int> list;
        int last = 0;
        for (const auto& [key, value] : dic) {
            last = key - value;
            list.push_back(last + AcrossStep(value, key, dic2));
        }
        progress::PadTo(list, last, length);
        return list;
    }
    /// The sum of dic[k] over the present keys k = start + 1 .. end; 0 when start >= end.
    template <class Map>
    static int AcrossStep(int start, int end, const Map& dic) {
        int sum = 0;
        for (const auto& [key, value] : dic)
            if (key > start && key <= end) sum += value;
        return sum;
    }
};

}  // namespace zumzum
