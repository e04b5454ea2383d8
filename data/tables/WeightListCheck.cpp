/*
 * Words the reason why a weight list would not draw as its data suggests, or returns nullopt when
 * no test fails. The float overload first insists on whole weights, then hands the truncated list
 * to the integer overload. That one tests length, sign, total and number of positive weights in
 * this order and reports the first failure.
 */
#include "data/tables/WeightListCheck.h"

#include <algorithm>
#include <cmath>

#include "foundation/utils/NumberText.h"
#include "foundation/utils/RandomOps.h"

namespace zumzum {
namespace {

std::string Count(std::size_t n) {
    return NumberText::IntegerText(static_cast<int64_t>(n));
}

}  // namespace

std::optional<std::string> WeightListCheck::Problem(std::size_t entries, const std::vector<int>& weights) {
    // The draw gives up on lists of different lengths and always answers the first entry.
    if (weights.size() != entries)
        return Count(entries) + " entries but " + Count(weights.size()) + " weights";
    // No entries and no weights is accepted; without this exit it would be reported as adding up
    // to 0.
    if (entries == 0) return std::nullopt;
    // Wider than int, so that several large weights do not overflow the sum.
    long long total = 0;
    std::size_t positive = 0;
    for (int weight : weights) {
        if (weight < 0) return "the negative weight " + NumberText::IntegerText(weight);
        total += weight;
        if (weight > 0) ++positive;
    }
    if (total == 0) return "its whole-number weights add up to 0, so it always picks its first entry";
    if (entries > 1 && positive == 1) {
        // Exactly one weight is positive here, so the search always finds it. Weights 0, 7, 0 give
        // index 1, reported as "only entry 2 of 3".
        const auto only = std::find_if(weights.begin(), weights.end(), [](int w) { return w > 0; });
        return "only entry " + Count(static_cast<std::size_t>(only - weights.begin()) + 1) + " of " +
               Count(entries) + " has a whole-number weight above 0";
    }
    return std::nullopt;
}

std::optional<std::string> WeightListCheck::Problem(std::size_t entries, const std::vector<float>& weights) {
    // NaN is caught here too, since it compares unequal to itself.
    for (float weight : weights)
        if (std::trunc(weight) != weight)
            return "the weight " + NumberText::FloatText(weight) +
                   " is not a whole number (the draw cuts it)";
    return Problem(entries, random_ops::TruncatedWeights(weights));
}

}  // namespace zumzum
