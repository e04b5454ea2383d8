/*
 * Fixed strings that NetworkTime.cpp puts into its request, its debug log and the login time it
 * reports.
 */
#pragma once
// Texts of the server clock, byte for byte.
#include <string_view>

namespace zumzum {

inline constexpr std::string_view kTimePath = "/getTime";
inline constexpr std::string_view kTimeContentTypeHeader = "Content-Type";
inline constexpr std::string_view kTimeContentType = "application/json;charset=utf-8";
inline constexpr std::string_view kServerTimeLoadedLog = "网络时间加载完毕";
inline constexpr std::string_view kDayChangedLog = "换天重刷数据";
inline constexpr std::string_view kLoginTimeProperty = "LoginTime";
// The launch time holds whole seconds, so this part is constant.
inline constexpr std::string_view kLoginTimeFraction = ".000";

}  // namespace zumzum
