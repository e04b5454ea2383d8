#pragma once
// Cutting a text at every occurrence of a separator text.
#include <string>
#include <string_view>
#include <vector>

namespace zumzum::text_split {

/// The pieces between the separators, empty ones included: the empty text is one empty piece, and an empty
/// separator gives the whole text.
std::vector<std::string> SplitKeepingEmpty(std::string_view str, std::string_view split);

}  // namespace zumzum::text_split
