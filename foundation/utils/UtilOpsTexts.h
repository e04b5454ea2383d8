#pragma once
// Fixed texts written by the file, random and collection operations of the utility library.
#include <string_view>

namespace zumzum::util_texts {

/// First line of a printed text dictionary; {0} is the number of entries.
inline constexpr std::string_view kDictionaryLengthLine = "数据长度__[{0}]__\n";
/// Logged when a weighted draw reaches no index.
inline constexpr std::string_view kRandomFailed = "未能成功随机";
/// Prefix of the failure raised while hashing a stream.
inline constexpr std::string_view kMd5Failed = "md5file(FileStream fs) fail, error:";

}  // namespace zumzum::util_texts
