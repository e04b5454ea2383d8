#include "foundation/utils/PairListText.h"

#include <algorithm>

#include "foundation/resources/BuiltInResources.h"
#include "foundation/utils/ValueLists.h"

namespace zumzum {
namespace {
constexpr std::string_view kEntrySeparator = "},{";
constexpr std::string_view kAssign = " = ";
// The opening "{{" of the first piece and the closing "}}" of the last.
constexpr std::size_t kOuterBraces = 2;
// Built-in text resources are named without the extension of their file.
constexpr std::string_view kTextFileExtension = ".txt";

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

template <UtilFlavor F>
std::vector<StringDictionary> PairListText<F>::LoadTxtFromDictionaryList(std::string_view path) {
    std::optional<std::string> text =
        BuiltInResources::Store().ReadText(std::string(path).append(kTextFileExtension));
    std::vector<StringDictionary> lines;
    if (!text) return lines;
    for (const std::string& line : ValueLists<F>::SplitFromStringList(*text, "\n"))
        lines.push_back(StringToDictionary(line));
    return lines;
}

template class PairListText<UtilFlavor::Commonfun>;
template class PairListText<UtilFlavor::CommonFunction>;

}  // namespace zumzum
