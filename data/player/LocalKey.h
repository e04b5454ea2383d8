/*
 * Holds compile-time texts, some used whole as stored keys and some as prefixes for a number.
 */
#pragma once
// Key and event texts shared by the key table and their owners.
#include <string_view>

namespace zumzum {

class LocalKey {
  public:
    // LocalKeyTable appends the task id to this and to TaskGot.
    static constexpr std::string_view completeTask = "completeTask";
    static constexpr std::string_view TaskGot = "TaskGot";
    static constexpr std::string_view refreshTask = "refreshTask";
    static constexpr std::string_view everydayLuckTimes = "everydayLuckTimes";
    static constexpr std::string_view everydayLuckVideoTimes = "everydayLuckVideoTimes";
    static constexpr std::string_view onHourDayTimes = "onHourDayTimes";
    // The texts of these last three differ from their constant names; changing one would orphan
    // the stored value.
    static constexpr std::string_view isServerTimeBefore = "LocalKeyisServerTimeBefore";
    static constexpr std::string_view ServerTimeBefore = "LocalKeyServerTimeBefore";
    static constexpr std::string_view LastWeekClearTime = "LocalLastWeekClearTime";
};

}  // namespace zumzum
