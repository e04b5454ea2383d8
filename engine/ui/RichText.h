#pragma once
// The markup of labels: <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name>, <size=N> (N in the label's
// font units) and <b>, <i>, each closed by its </name>, nested freely. A tag of those names that is
// malformed stays in the text as written; a well-formed one with a value that reads as no colour or size
// is markup that changes nothing; a closing tag with nothing open is markup too.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A stretch of a label drawn in one colour at one size.
struct TextRun {
    std::string text;
    Color color;
    float size = 0;
    bool operator==(const TextRun&) const = default;
};

class RichText {
  public:
    /// The text with the markup taken out.
    static std::string Strip(std::string_view text);
    /// The text split where the colour or size changes, markup taken out, starting from the label's own
    /// colour and size. A tag's colour replaces the label's, keeping the label's opacity as a factor.
    /// Empty stretches are left out.
    static std::vector<TextRun> Runs(std::string_view text, Color color, float size);
    /// "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "yellow"...); none for anything else.
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine
