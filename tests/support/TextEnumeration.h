#pragma once
// Exhaustive small texts for scanners: every text up to a length over a few significant characters, so that
// the sanitizer build sees every way a text can be cut short or nested.
#include <cstddef>
#include <string>
#include <string_view>

namespace zumzum::test {

/// Calls `visit(text)` for every text of 0 to `maxLength` characters drawn from `alphabet`.
template <class Visit>
void ForEachText(std::string_view alphabet, std::size_t maxLength, Visit visit) {
    std::string text;
    auto extend = [&](auto& self) -> void {
        visit(std::string_view(text));
        if (text.size() == maxLength) return;
        for (char c : alphabet) {
            text.push_back(c);
            self(self);
            text.pop_back();
        }
    };
    extend(extend);
}

}  // namespace zumzum::test
