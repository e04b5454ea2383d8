/*
 * Turns the stored text into what is shown, leaving markup to RichText and passing plain text on
 * as at most one run.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RichText.h"

namespace engine {

std::string Text::DisplayedText() const {
    return richText_ ? RichText::Strip(text_) : text_;
}

std::vector<TextRun> Text::Runs() const {
    const float size = static_cast<float>(fontSize_);
    if (richText_) return RichText::Runs(text_, color(), size);
    if (text_.empty()) return {};
    return {{text_, color(), size}};
}

}  // namespace engine
