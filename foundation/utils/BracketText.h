#pragma once
// Scanners for brace "{}" and square "[]" bracket groups in a text.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/utils/UtilFlavor.h"

namespace zumzum {

template <UtilFlavor F>
class BracketText {
  public:
    /// Index of the first "{"; -1 when there is none.
    static int FindBigLeft(std::string_view str);
    /// Index of the first "[", -1 when there is none.
    static int FindMidLeft(std::string_view str);
    /// Index of the first "}" at which the brace depth counted from the start falls to 0 or below; -1 when
    /// there is none or the first "}" is the first character. For a text opening with "{", its match.
    static int FindBigRight(std::string_view str);
    /// FindBigRight for "[" and "]".
    static int FindMidRight(std::string_view str);
    /// The insides of the successive top-level brace groups: {a}{b{c}} gives a and b{c}; stops at the first
    /// empty or reversed pair.
    static std::vector<std::string> StringApBrackets(std::string_view str);
    /// StringApBrackets of the inside of the text's first brace group.
    static std::vector<std::string> StringApBrackets2(std::string_view str);
};

extern template class BracketText<UtilFlavor::Commonfun>;
extern template class BracketText<UtilFlavor::CommonFunction>;

}  // namespace zumzum
