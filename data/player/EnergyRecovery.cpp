/*
 * Computes new energy and countdown values but stores nothing. Data::SetPower calls TimeAfterSet
 * and Data::OnCountDown calls Due, and both write the results themselves.
 */
#include "data/player/EnergyRecovery.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "data/settings/ConfigOther.h"
#include "engine/core/Log.h"

namespace zumzum {
namespace {

// A positive settings value, or the built-in one with an error line: a zero period would stop the tick.
int Positive(std::string_view field, int value, int fallback) {
    if (value > 0) return value;
    engine::Log::Error("ConfigOther: " + std::string(field) + " must be positive, is " +
                       std::to_string(value) + "; using " + std::to_string(fallback));
    return fallback;
}

}  // namespace

EnergyRecovery EnergyRecovery::FromSettings(const ConfigOther* settings) {
    if (settings == nullptr) {
        engine::Log::Error("ConfigOther is missing; the energy rules use their built-in maximum and period");
        return {kDefaultMax, kDefaultPeriod};
    }
    return {Positive("m_PowerMax", settings->m_PowerMax, kDefaultMax),
            Positive("m_PowerRecover", settings->m_PowerRecover, kDefaultPeriod)};
}

int64_t EnergyRecovery::TimeAfterSet(int energy, int value, int64_t powerTime, int64_t now) const {
    if (value > energy && value >= m_max) return 0;
    // A rise that ends below the maximum starts a countdown too: from 3 to 5 at time 1000 with a
    // period of 600 gives 1600.
    if (value != energy && value < m_max && powerTime == 0) return now + m_period;
    return powerTime;
}

std::optional<EnergyRecovery::Grant> EnergyRecovery::Due(int energy, int64_t powerTime, int64_t now) const {
    if (powerTime <= 0 || now <= powerTime) return std::nullopt;
    // The added 1 is the point due at powerTime itself. With powerTime 1000, now 2300 and period
    // 600, 1300 / 600 + 1 gives 3 points. The 64-bit sum is narrowed only once it is known to be
    // below the maximum.
    const int64_t points = (now - powerTime) / m_period + 1;
    if (energy + points < m_max) return Grant{static_cast<int>(energy + points), now + m_period};
    return Grant{std::max(energy, m_max), 0};
}

}  // namespace zumzum
