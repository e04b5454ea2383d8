#include "foundation/utils/WholeScale.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zumzum::whole {
namespace {

constexpr double kSteps = 10000;

// A whole value times a whole number of steps stays exact in double precision far beyond the int range,
// and a quotient by the step count that is not whole lies at least one step from the next whole number.
int FloorSteps(double steps, double value) {
    const double scaled = std::floor(value * steps / kSteps);
    const double low = std::numeric_limits<int>::min();
    const double high = std::numeric_limits<int>::max();
    if (std::isnan(scaled)) return 0;
    return static_cast<int>(std::clamp(scaled, low, high));
}

}  // namespace

int ScaleDown(float factor, double value) {
    return FloorSteps(std::round(static_cast<double>(factor) * kSteps), value);
}

int RaiseByPercent(int percent, double value) {
    return FloorSteps((100.0 + percent) * (kSteps / 100), value);
}

}  // namespace zumzum::whole
