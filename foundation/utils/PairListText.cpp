#include "foundation/utils/PairListText.h"

#include <algorithm>

#include "foundation/utils/ValueLists.h"

namespace zumzum {
namespace {
constexpr std::string_view kEntrySeparator = "},{";
constexpr std::string_view kAssign = " = ";
// The opening "{{" of the first piece and the closing "}}" of the last.
constexpr std::size_t kOuterBraces = 2;

std::string_view DropFront(std::string_view text, std::size_t count) {
    return text.substr(std::min(count, text.size()));
}
}  // namespace

template <UtilFlavor F>
std::string PairListText<F>::DictionaryToString(const StringDictionary& dic) {
    std::string text = "{";
    for (const auto& [key, value] : dic) {
        if (text.size() > 1) text.append(",");
        text.append("{").append(key).append(kAssign).append(value).append("}");
    }
    return text.append("}");
}

template <UtilFlavor F>
StringDictionary PairListText<F>::StringToDictionary(std::string_view str) {
    StringDictionary dictionary;
    auto pieces = ValueLists<F>::SplitFromStringList(str, kEntrySeparator);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        std::string_view piece = pieces[i];
        std::size_t assign = piece.find(kAssign);
        if (assign == std::string_view::npos || assign == 0) continue;
        std::string_view key = piece.substr(0, assign);
        if (i == 0) key = DropFront(key, kOuterBraces);
        std::string value(piece.substr(assign + kAssign.size()));
        if (i + 1 == pieces.size()) {
            value.resize(value.size() - std::min(kOuterBraces, value.size()));
            std::erase(value, '}');
        }
        dictionary.Set(std::string(key), std::move(value));
    }
    return dictionary;
}

template class PairListText<UtilFlavor::Commonfun>;
template class PairListText<UtilFlavor::CommonFunction>;

}  // namespace zumzum
