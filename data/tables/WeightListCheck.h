#pragma once
// Whether a weighted draw over table data can pick what its data lists: the draw cuts each weight to a whole
// number, so a list whose whole weights are all 0, or all but one, picks one entry every time.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zumzum {

class WeightListCheck {
  public:
    WeightListCheck() = delete;

    /// The problem of a draw over `entries` entries with these weights; nullopt when the draw can pick more
    /// than one entry as the weights say (a single entry needs a weight above 0 too).
    static std::optional<std::string> Problem(std::size_t entries, const std::vector<int>& weights);
    /// The same for weights the draw cuts toward zero; a weight that is not a whole number is a problem too.
    static std::optional<std::string> Problem(std::size_t entries, const std::vector<float>& weights);
};

}  // namespace zumzum
