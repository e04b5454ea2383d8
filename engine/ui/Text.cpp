#include "engine/ui/Text.h"

#include <array>
#include <string_view>

namespace engine {
namespace {
// A markup tag starting at `at` ("<b>", "</color>", "<size=40>"): its length, or 0 when it is none.
size_t TagLength(std::string_view text, size_t at) {
    static constexpr std::array<std::string_view, 4> kNames = {"b", "i", "color", "size"};
    size_t close = text.find('>', at);
    if (close == std::string_view::npos) return 0;
    std::string_view inner = text.substr(at + 1, close - at - 1);
    const bool closing = !inner.empty() && inner.front() == '/';
    if (closing) inner.remove_prefix(1);
    const size_t equals = inner.find('=');
    std::string_view name = inner.substr(0, equals);
    for (std::string_view known : kNames) {
        if (name != known) continue;
        const bool takesValue = known == "color" || known == "size";
        const bool hasValue = equals != std::string_view::npos && equals + 1 < inner.size();
        if (closing ? equals == std::string_view::npos : hasValue == takesValue) return close - at + 1;
    }
    return 0;
}
}  // namespace

std::string Text::DisplayedText() const {
    if (!richText_) return text_;
    std::string shown;
    shown.reserve(text_.size());
    for (size_t i = 0; i < text_.size();) {
        size_t tag = text_[i] == '<' ? TagLength(text_, i) : 0;
        if (tag > 0) {
            i += tag;
        } else {
            shown += text_[i++];
        }
    }
    return shown;
}

}  // namespace engine
