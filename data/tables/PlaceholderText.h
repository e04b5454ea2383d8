#pragma once
// Fills the numbered places "{0}", "{1}", ... of a display pattern.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zumzum {

class PlaceholderText {
  public:
    /// The pattern with every "{i}" replaced by values[i]; a place without a value stays as written.
    static std::string Format(std::string_view pattern, const std::vector<std::string>& values);
    /// The same with integers, written in decimal.
    static std::string Format(std::string_view pattern, std::initializer_list<int> values);
};

}  // namespace zumzum
