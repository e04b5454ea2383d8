/*
 * Reads label markup in one pass: Scan asks TagAt at each position whether a tag starts there and
 * hands plain text and tags to two visitors in order. Strip and Runs both use it, so they agree on
 * what counts as markup. Runs keeps the open colours and sizes on two separate stacks, while bold
 * and italic tags are removed without affecting a run.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <charconv>
#include <utility>

namespace engine {
namespace {
enum class TagName { Bold, Italic, Color, Size };

struct Tag {
    size_t length = 0;
    TagName name = TagName::Bold;
    bool closing = false;
    std::string_view value;
};

// The markup tag starting at `at` ("<b>", "</color>", "<size=40>"); none when it is not one.
std::optional<Tag> TagAt(std::string_view text, size_t at) {
    static constexpr std::array<std::pair<std::string_view, TagName>, 4> kNames = {
        {{"b", TagName::Bold}, {"i", TagName::Italic}, {"color", TagName::Color}, {"size", TagName::Size}}};
    if (text[at] != '<') return std::nullopt;
    // The first '>' ends the candidate, so a '<' with none after it is plain text.
    const size_t close = text.find('>', at);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view inner = text.substr(at + 1, close - at - 1);
    const bool closing = !inner.empty() && inner.front() == '/';
    if (closing) inner.remove_prefix(1);
    const size_t equals = inner.find('=');
    const std::string_view name = inner.substr(0, equals);
    for (const auto& [known, id] : kNames) {
        if (name != known) continue;
        const bool takesValue = id == TagName::Color || id == TagName::Size;
        const bool hasValue = equals != std::string_view::npos && equals + 1 < inner.size();
        // A closing tag may carry no '=', and an opening one has a value exactly when its name
        // takes one: "<size=40>" passes, while "<color>", "<size=>" and "</b=1>" stay text.
        const bool wellFormed = closing ? equals == std::string_view::npos : hasValue == takesValue;
        if (!wellFormed) return std::nullopt;
        return Tag{close - at + 1, id, closing, hasValue ? inner.substr(equals + 1) : std::string_view()};
    }
    return std::nullopt;
}

std::optional<float> ParseSize(std::string_view value) {
    float size = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The number must fill the whole value, so "40px" is refused although its start parses. The
    // negated comparison refuses NaN as well as zero and negative sizes.
    if (error != std::errc() || end != value.data() + value.size() || !(size > 0)) return std::nullopt;
    return size;
}

std::optional<int> HexByte(std::string_view two) {
    int v = 0;
    // Reads two characters whatever the view's length, so the caller must supply both;
    // ParseColor's length check ensures that. A pair such as "4g" stops after one digit and is
    // refused.
    auto [end, error] = std::from_chars(two.data(), two.data() + 2, v, 16);
    if (error != std::errc() || end != two.data() + 2) return std::nullopt;
    return v;
}

// Walks the text, handing each stretch of plain text and each tag to its visitor in order.
template <class OnText, class OnTag>
void Scan(std::string_view text, OnText onText, OnTag onTag) {
    size_t plainStart = 0;
    for (size_t i = 0; i < text.size();) {
        std::optional<Tag> tag = TagAt(text, i);
        if (!tag) {
            // Moves on by one character only, so a tag right after a stray '<' is still found:
            // "a<<b>x" gives the text "a<", the tag, then "x".
            ++i;
            continue;
        }
        if (i > plainStart) onText(text.substr(plainStart, i - plainStart));
        onTag(*tag);
        i += tag->length;
        plainStart = i;
    }
    if (plainStart < text.size()) onText(text.substr(plainStart));
}
}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    static constexpr std::array<std::pair<std::string_view, Color>, 16> kNames = {{
        {"black", {0, 0, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"brown", {0.647f, 0.165f, 0.165f, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"green", {0, 0.5f, 0, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"lime", {0, 1, 0, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"maroon", {0.5f, 0, 0, 1}},
        {"navy", {0, 0, 0.5f, 1}},
        {"orange", {1, 0.647f, 0, 1}},
        {"purple", {0.5f, 0, 0.5f, 1}},
        {"red", {1, 0, 0, 1}},
        {"silver", {0.753f, 0.753f, 0.753f, 1}},
        {"white", {1, 1, 1, 1}},
        {"yellow", {1, 1, 0, 1}},
    }};
    // Names match exactly, in lower case.
    for (const auto& [name, color] : kNames)
        if (value == name) return color;
    if (value.empty() || value.front() != '#' || (value.size() != 7 && value.size() != 9))
        return std::nullopt;
    // Opacity starts at 1 and stays there for the six-digit form, whose loop fills only three
    // channels.
    float channels[4] = {1, 1, 1, 1};
    for (size_t c = 0; c * 2 + 1 < value.size(); ++c) {
        std::optional<int> byte = HexByte(value.substr(1 + c * 2, 2));
        if (!byte) return std::nullopt;
        // "80" is 128, which gives about 0.502.
        channels[c] = static_cast<float>(*byte) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string RichText::Strip(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    Scan(
        text, [&](std::string_view plain) { shown += plain; }, [](const Tag&) {});
    return shown;
}

std::vector<TextRun> RichText::Runs(std::string_view text, Color color, float size) {
    // The label's own colour and size stay at the bottom of the stacks and are never popped, so
    // back() is valid even after surplus closing tags.
    std::vector<Color> colors{color};
    std::vector<float> sizes{size};
    std::vector<TextRun> runs;
    auto onText = [&](std::string_view plain) {
        // Text on both sides of a tag that changes nothing joins one run: "a<b>b</b>c" comes out
        // as a single "abc".
        if (!runs.empty() && runs.back().color == colors.back() && runs.back().size == sizes.back())
            runs.back().text += plain;
        else
            runs.push_back({std::string(plain), colors.back(), sizes.back()});
    };
    auto onTag = [&](const Tag& tag) {
        if (tag.name == TagName::Color) {
            if (!tag.closing) {
                std::optional<Color> tagged = ParseColor(tag.value);
                // The factor is the label's opacity, not that of an enclosing tag: 0.502 in a
                // label at 0.5 gives about 0.25, however deep the nesting.
                if (tagged) tagged->a *= color.a;
                // An unreadable colour pushes the current one again, so that its closing tag has
                // an entry of its own to pop and does not end the enclosing colour. Sizes work the
                // same way.
                colors.push_back(tagged.value_or(colors.back()));
            } else if (colors.size() > 1) {
                colors.pop_back();
            }
        } else if (tag.name == TagName::Size) {
            if (!tag.closing)
                sizes.push_back(ParseSize(tag.value).value_or(sizes.back()));
            else if (sizes.size() > 1)
                sizes.pop_back();
        }
    };
    Scan(text, onText, onTag);
    return runs;
}

}  // namespace engine
