#pragma once
// Every fixed text of the utility library's text operations: failure lines and unit words (UTF-8).
#include <string_view>

namespace zumzum::TextMessages {

inline constexpr std::string_view kIntFailed = "--(⊙︿⊙)--<string>强转<int>失败  string = ";
inline constexpr std::string_view kUintFailed = "--(⊙︿⊙)--<string>强转<uint>失败";
inline constexpr std::string_view kFloatFailed = "--(⊙︿⊙)--<string>强转<float>失败";
inline constexpr std::string_view kDoubleFailed = "--(⊙︿⊙)--<string>强转<double>失败";
inline constexpr std::string_view kObjectFloatFailed = "--(⊙︿⊙)--<obj>强转<float>失败  输入格式不对";
/// Commonfun's float line: prefix, the text in double quotes, suffix.
inline constexpr std::string_view kTryFloatPrefix = "尝试将 ";
inline constexpr std::string_view kTryFloatSuffix = " <string>强转<float>失败   ";
inline constexpr std::string_view kSplitIntFailed =
    "SplitFromIntList Error :  Source String Not Parse Int : ";
inline constexpr std::string_view kSplitMatch = " splitMatch : ";
/// Written after the whole days of a long countdown.
inline constexpr std::string_view kDayWord = "天";

}  // namespace zumzum::TextMessages
