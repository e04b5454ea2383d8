/*
 * Animates a number in a text by formatting each value the tween passes through. The four
 * overloads differ in the formatter they hand to the shared Count helper: two grouped decimals for
 * floats, a floored whole number for ints. Equal scores start no tween. No state is kept between
 * calls, so a caller that starts a new count on the same text has the returned handle as its means
 * to stop the old one.
 */
#include "battle/visual/NumberTween.h"

#include <charconv>
#include <cmath>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "foundation/utils/TextValue.h"

namespace zumzum {
namespace {

/// Plays `from` to `to` in the text, each value shown through `show`.
engine::TweenHandle Count(engine::Text* text, float from, float to, float seconds,
                          std::function<std::string(float)> show) {
    if (text == nullptr) return {};
    engine::Ref<engine::Text> label(text);
    // The setter runs on later frames, long after this call has returned, so it owns its formatter
    // and holds the label through a Ref.
    auto set = [label, show = std::move(show)](float value) { label->SetText(show(value)); };
    return engine::Sequence::Create(text)
        .Append(engine::Tween::Number(text, from, to, seconds, std::move(set)))
        .SetUpdate(true);
}

std::string WholeNumber(float value) {
    // Floor goes towards minus infinity: 2.9 shows 2 and -1.5 shows -2. Counting up therefore
    // reaches the target only at the very end, while counting down from 5 leaves 5 as soon as the
    // value drops below it.
    return std::to_string(static_cast<long long>(std::floor(value)));
}

}  // namespace

std::string NumberTween::GroupedTwoDecimals(float value) {
    // Infinities and NaN have no digits to group, so they keep their plain text and only gain the
    // trailing space.
    if (!std::isfinite(value)) return StandardText(value) + " ";
    // A float times 100 is exact in double, so halves round away from zero as decimal texts do. to_chars
    // ignores the locale, unlike printf and streams.
    double cents = std::round(std::abs(static_cast<double>(value)) * 100);
    // The largest float times 100 has 41 digits, so the conversion always fits and its error code
    // needs no check.
    char buffer[400];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, cents, std::chars_format::fixed, 0).ptr;
    std::string digits(buffer, end);
    // At least one whole digit and two decimals are needed for the split below: 5 hundredths
    // become "005" and show as 0.05.
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    size_t whole = digits.size() - 2;
    // The sign depends on the rounded value, so -0.001 shows 0.00 without a minus.
    std::string text = value < 0 && cents > 0 ? "-" : "";
    for (size_t i = 0; i < whole; ++i) {
        // A comma goes in where the number of whole digits still to come is a multiple of three:
        // 1234567 gets one before the 2 and one before the 5. The test for i keeps 123 from
        // starting with a comma.
        if (i > 0 && (whole - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text + "." + digits.substr(whole) + " ";
}

engine::TweenHandle NumberTween::TweenNumber(engine::Text* text, std::string_view prefix,
                                             std::string_view suffix, float oldScore, float newScore,
                                             float tweenTime) {
    // Count checks for null as well, but the branch for equal scores writes to the text directly.
    if (text == nullptr) return {};
    if (oldScore == newScore) {
        text->SetText(std::string(prefix) + StandardText(oldScore) + std::string(suffix));
        return {};
    }
    // The views may point at strings that are gone by the next frame, so the formatter takes its
    // own copies.
    return Count(text, oldScore, newScore, tweenTime,
                 [prefix = std::string(prefix), suffix = std::string(suffix)](float value) {
                     return prefix + GroupedTwoDecimals(value) + suffix;
                 });
}

engine::TweenHandle NumberTween::TweenNumber(engine::Text* text, float oldScore, float newScore,
                                             float tweenTime) {
    // Null needs no check here: equal scores never touch the text, and Count returns an empty
    // handle for null.
    if (oldScore == newScore) return {};
    return Count(text, oldScore, newScore, tweenTime, &GroupedTwoDecimals);
}

engine::TweenHandle NumberTween::TweenNumber(engine::Text* text, std::string_view prefix,
                                             std::string_view suffix, int oldScore, int newScore,
                                             float tweenTime) {
    if (text == nullptr) return {};
    if (oldScore == newScore) {
        text->SetText(std::string(prefix) + std::to_string(oldScore) + std::string(suffix));
        return {};
    }
    return Count(text, static_cast<float>(oldScore), static_cast<float>(newScore), tweenTime,
                 [prefix = std::string(prefix), suffix = std::string(suffix)](float value) {
                     return prefix + WholeNumber(value) + suffix;
                 });
}

engine::TweenHandle NumberTween::TweenNumber(engine::Text* text, int oldScore, int newScore,
                                             float tweenTime) {
    if (oldScore == newScore) return {};
    return Count(text, static_cast<float>(oldScore), static_cast<float>(newScore), tweenTime, &WholeNumber);
}

}  // namespace zumzum
