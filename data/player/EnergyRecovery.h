#pragma once
// The energy rules over the stored energy and powerTime, the epoch second at which the next point is due
// (0: not recovering). Energy recovers one point per period up to the maximum; above it recovery is off.
#include <cstdint>
#include <optional>

namespace zumzum {

class ConfigOther;

class EnergyRecovery {
  public:
    /// The built-in maximum and period, used where the settings hold no usable value.
    static constexpr int kDefaultMax = 30;
    static constexpr int kDefaultPeriod = 600;

    /// What one recovery tick grants: the energy to set and the powerTime to store with it.
    struct Grant {
        int power;
        int64_t powerTime;
    };

    /// The rules of the settings' m_PowerMax and m_PowerRecover; a missing object or a value that is not
    /// positive writes an error line naming the field and takes the built-in value.
    static EnergyRecovery FromSettings(const ConfigOther* settings);
    /// Rules with a positive maximum and period (checked by FromSettings).
    EnergyRecovery(int max, int period) : m_max(max), m_period(period) {}

    int Max() const { return m_max; }
    /// Seconds per point.
    int Period() const { return m_period; }

    /// powerTime once the energy went from `energy` to `value` at `now`: a rise to the maximum stops the
    /// countdown, a fall below it starts one when none runs; a running countdown is kept otherwise.
    int64_t TimeAfterSet(int energy, int value, int64_t powerTime, int64_t now) const;
    /// The grant of the tick at `now`: nothing unless a countdown runs and `now` is strictly after it. The
    /// point due at powerTime and every whole period after it, up to the maximum; below it the next point
    /// is a full period after `now`, at it recovery stops. Energy already at or above the maximum is kept.
    std::optional<Grant> Due(int energy, int64_t powerTime, int64_t now) const;

  private:
    int m_max;
    int m_period;
};

}  // namespace zumzum
