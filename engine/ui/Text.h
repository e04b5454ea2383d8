#pragma once
// A text label drawn in its rectangle with the game's font.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Text : public Graphic {
  public:
    Text() = default;
    Text(const Text& other) = default;

    /// The text, UTF-8; with rich text on it may carry colour and size tags.
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    /// Font size in canvas units.
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    /// Whether tags in the text are read as markup.
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool richText) { richText_ = richText; }
    /// The text as shown: with rich text on, the markup tags (b, i, color, size, opening and closing) are
    /// taken out; anything else that looks like a tag stays as written.
    std::string DisplayedText() const;
    /// The text as shown, in stretches of one colour and size (font units); one stretch in the label's
    /// colour and size with rich text off; none for an empty text.
    std::vector<TextRun> Runs() const;

  private:
    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
};

}  // namespace engine
