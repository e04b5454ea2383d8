#pragma once
// The member names of both talent kind enumerations, which count Buff01 upward from 1.
#include <array>
#include <string_view>

namespace zumzum {

class TalentBuffNames {
  public:
    static constexpr std::array<std::string_view, 13> kNames = {
        "Buff01", "Buff02", "Buff03", "Buff04", "Buff05", "Buff06", "Buff07",
        "Buff08", "Buff09", "Buff10", "Buff11", "Buff12", "Buff13",
    };

    /// The name of member `value` of an enumeration with `count` members; empty outside 1..count.
    static std::string_view Name(int value, int count) {
        return value >= 1 && value <= count ? kNames[static_cast<std::size_t>(value - 1)]
                                            : std::string_view{};
    }
};

}  // namespace zumzum
