#pragma once
// Texts made safe to stand in generated C++ source: identifiers checked, literals and comments escaped.
#include <string>
#include <string_view>

namespace zumzum {

class SourceText {
  public:
    /// ASCII letters, digits and "_", not starting with a digit, not a C++ keyword and not a reserved name.
    static bool IsIdentifier(std::string_view name);
    /// The text as a C++ string literal, quotes included.
    static std::string Literal(std::string_view text);
    /// The text for a "//" comment: it cannot end the comment's line early or continue it onto the next.
    static std::string Comment(std::string_view text);
};

}  // namespace zumzum
