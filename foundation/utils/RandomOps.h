#pragma once
// Random draws and weighted choices of the common utility library, all on the engine's one shared
// generator (integer draws exclude their upper end, float draws include both ends).
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/utils/MapAccess.h"
#include "foundation/utils/UtilFlavor.h"

namespace zumzum {

// The work behind the facade members below; their comments give the contracts.
namespace random_ops {
bool RandomSucceed(float f);
bool IsRandomHit(float prob);
float RandomSwing(float target, float swing);
engine::Vector2 RandomPointOnRect(engine::Rect rect);
std::vector<engine::Vector3> RandonCircular(engine::Vector3 origin, float radius, int count);
engine::Color RandomColor();
/// The index that a draw `a` picks from integer weights: the first whose running total reaches a;
/// -1 when none does.
int IndexForDraw(const std::vector<int>& weights, long long a);
/// Draws a from 0 to the weights' sum (both ends) and picks by IndexForDraw; 0 for lists of different
/// lengths; 0 with "未能成功随机" on the error log when no index is reached.
int RandomListByWeightList(size_t listSize, const std::vector<int>& weights);
/// Float weights cut toward zero.
std::vector<int> TruncatedWeights(const std::vector<float>& weights);
int RandomIndexByProgress(const std::vector<float>& list);
int RandomIndexByWeight(const std::vector<int>& list);
int RandomIndexByWeight2(const std::vector<int>& list);
/// The position (in the given order) that a weighted key draw picks; Commonfun skips weights <= 0.
size_t RandomKeyPosition(UtilFlavor flavor, const std::vector<int>& weights);
/// The key 1..n whose share span holds a draw from 0 to probMax x 100000; n when none does.
int RandomIdxByShares(const std::vector<float>& shares, int probMax);
/// An integer drawn from 0 to size (size excluded); 0 for size 0.
size_t DrawPosition(size_t size);
/// The original positions of `count` distinct elements of a list of `size`, in the order drawn.
std::vector<size_t> DrawPositions(size_t size, size_t count);
}  // namespace random_ops

template <UtilFlavor F>
class RandomOps {
  public:
    /// True when f (a chance in percent) is at least a float drawn from 0 to 100.
    static bool RandomSucceed(float f) { return random_ops::RandomSucceed(f); }
    /// True when prob x 10000 is at least an integer drawn from 0 to 10000; magnify has no effect.
    static bool isRandomHit(float prob, int /*magnify*/) requires(F == UtilFlavor::CommonFunction) {
        return random_ops::IsRandomHit(prob);
    }
    /// target plus a float drawn from -swing to swing; target itself, without a draw, when swing is 0.
    static float RandomSwing(float target, float swing) { return random_ops::RandomSwing(target, swing); }
    /// A point of the rectangle (x drawn first, then y).
    static engine::Vector2 RandomPointOnRect(engine::Rect rect) requires(F == UtilFlavor::CommonFunction) {
        return random_ops::RandomPointOnRect(rect);
    }
    /// count points spread evenly over the disc of radius around origin in the x-y plane.
    static std::vector<engine::Vector3> RandonCircular(engine::Vector3 origin, float radius,
                                                       int count) requires(F == UtilFlavor::Commonfun) {
        return random_ops::RandonCircular(origin, radius, count);
    }
    /// An opaque colour of red, green, blue each drawn from 0 to 254, over 255.
    static engine::Color RandomColor() requires(F == UtilFlavor::CommonFunction) {
        return random_ops::RandomColor();
    }
    /// An index drawn by integer weights (see random_ops::RandomListByWeightList).
    template <class T>
    static int RandomListByWeightList(
        const std::vector<T>& randomList,
        const std::vector<int>& weightList) requires(F == UtilFlavor::CommonFunction) {
        return random_ops::RandomListByWeightList(randomList.size(), weightList);
    }
    /// The same with each float weight cut toward zero first.
    template <class T>
    static int RandomListByWeightList(
        const std::vector<T>& randomList,
        const std::vector<float>& weightList) requires(F == UtilFlavor::CommonFunction) {
        return random_ops::RandomListByWeightList(randomList.size(),
                                                  random_ops::TruncatedWeights(weightList));
    }
    /// The first index whose cumulative fraction exceeds a float drawn from 0 to 1; 0 when none does.
    static int RandomIndexByProgress(const std::vector<float>& list) {
        return random_ops::RandomIndexByProgress(list);
    }
    /// The first index whose cumulative weight exceeds a float drawn from 0 to the last; the list must not
    /// be empty.
    static int RandomIndexByWeight(const std::vector<int>& list) {
        return random_ops::RandomIndexByWeight(list);
    }
    /// RandomIndexByProgress over the cumulative fractions of plain weights.
    static int RandomIndexByWeight2(const std::vector<int>& list) {
        return random_ops::RandomIndexByWeight2(list);
    }
    /// A key drawn by its value as weight, in the dictionary's order; Commonfun ignores weights <= 0.
    /// There must be a positive weight.
    template <class Map>
    static auto RandomKeyByWeight(const Map& dic) {
        std::vector<int> weights;
        for (const auto& entry : dic)
            weights.push_back(entry.second);
        size_t position = random_ops::RandomKeyPosition(F, weights);
        auto chosen = dic.begin();
        for (size_t i = 0; i < position; ++i)
            ++chosen;
        return chosen->first;
    }
    /// A key 1..n drawn by float shares (keys must be exactly 1..n).
    template <class Map>
    static int RandomIdxByDict(const Map& dict, int ProbMax) requires(F == UtilFlavor::CommonFunction) {
        std::vector<float> shares;
        for (int k = 1; k <= static_cast<int>(dict.size()); ++k) {
            const auto* share = map_access::FindValue(dict, k);
            if (share == nullptr) throw std::out_of_range("RandomIdxByDict needs the keys 1 to n");
            shares.push_back(static_cast<float>(*share));
        }
        return random_ops::RandomIdxByShares(shares, ProbMax);
    }
    /// A uniformly drawn element; throws std::out_of_range for an empty list.
    template <class T>
    static T RandomItemByList(const std::vector<T>& _list) {
        return _list.at(random_ops::DrawPosition(_list.size()));
    }
    /// The value under a uniformly drawn key, keys in the dictionary's order; throws std::out_of_range for
    /// an empty dictionary.
    template <class Map>
    static auto RandomDicValue(const Map& dic) {
        size_t position = random_ops::DrawPosition(dic.size());
        if (position >= dic.size()) throw std::out_of_range("RandomDicValue needs an entry");
        auto chosen = dic.begin();
        for (size_t i = 0; i < position; ++i)
            ++chosen;
        return chosen->second;
    }
    /// count distinct elements in the order drawn; all in their order when count reaches the length.
    template <class T>
    static std::vector<T> RandomListByList(const std::vector<T>& _list, int count) {
        if (count >= static_cast<int>(_list.size())) return _list;
        return Pick(_list,
                    random_ops::DrawPositions(_list.size(), count < 0 ? 0 : static_cast<size_t>(count)));
    }
    /// All elements in a random order.
    template <class T>
    static std::vector<T> RandomDisturbList(const std::vector<T>& _list) {
        return Pick(_list, random_ops::DrawPositions(_list.size(), _list.size()));
    }

  private:
    template <class T>
    static std::vector<T> Pick(const std::vector<T>& list, const std::vector<size_t>& positions) {
        std::vector<T> picked;
        for (size_t position : positions)
            picked.push_back(list[position]);
        return picked;
    }
};

}  // namespace zumzum
