#pragma once
// Texts written by the timer service, byte for byte.
#include <string_view>

namespace zumzum {

inline constexpr std::string_view kCoolDownRequestLog = "震动 : m_funList.count   ";
inline constexpr std::string_view kCoolDownAddLog = "震动 ADD: m_funList.count";
inline constexpr std::string_view kCoolDownRemoveLog = "震动 Romve: m_funList.count";

}  // namespace zumzum
