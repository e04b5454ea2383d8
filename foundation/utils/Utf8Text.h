#pragma once
// Character-wise views of UTF-8 text, so that cuts and counts never split a character.
#include <cstddef>
#include <string_view>

namespace zumzum {

class Utf8Text {
  public:
    /// Index where the character after the one starting at `at` begins (the text's size at the end).
    static std::size_t NextCharacter(std::string_view text, std::size_t at);
    /// Number of characters; a stray continuation byte counts as one.
    static std::size_t Length(std::string_view text);
    /// The first `count` characters (the whole text when it is shorter).
    static std::string_view Prefix(std::string_view text, std::size_t count);
};

}  // namespace zumzum
