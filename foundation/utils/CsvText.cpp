#include "foundation/utils/CsvText.h"

namespace zumzum {
namespace {
constexpr std::string_view::size_type npos = std::string_view::npos;

// A rest whose only quote after its first character is its last one is a final quoted field.
bool IsClosingQuotedRest(std::string_view rest) {
    return rest.size() >= 3 && rest.find('"', 1) == rest.size() - 1;
}
}  // namespace

template <UtilFlavor F>
std::vector<std::string> CsvText<F>::ResolveCSV(std::string_view str) {
    std::vector<std::string> fields;
    std::string_view rest = str;
    // Cleared when a quoted field ran to the end of the line, so no empty field is made up after it.
    bool restIsField = true;
    while (rest.find(',') != npos) {
        if (rest.front() != '"') {
            std::size_t comma = rest.find(',');
            fields.emplace_back(rest.substr(0, comma));
            rest.remove_prefix(comma + 1);
        } else {
            rest.remove_prefix(1);
            std::size_t quote = rest.find('"');
            fields.emplace_back(rest.substr(0, quote));
            if (quote == npos || quote + 1 == rest.size()) {
                rest = {};
                restIsField = false;
                break;
            }
            rest.remove_prefix(quote + 2);
        }
        if (IsClosingQuotedRest(rest)) {
            rest = rest.substr(1, rest.size() - 2);
            break;
        }
    }
    if (restIsField) fields.emplace_back(rest);
    return fields;
}

template class CsvText<UtilFlavor::Commonfun>;
template class CsvText<UtilFlavor::CommonFunction>;

}  // namespace zumzum
