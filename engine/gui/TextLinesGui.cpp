#include "engine/gui/TextLinesGui.h"

#include <algorithm>

namespace engine {

void TextLinesGui::EndPass() {
    RecordingGui::EndPass();
    std::vector<std::string> texts = Texts();
    if (texts == m_written) return;
    for (const std::string& text : texts)
        std::fprintf(m_out, "%s%s\n", m_prefix.c_str(), text.c_str());
    std::fflush(m_out);
    m_written = std::move(texts);
}

bool TextLinesGui::Button(const Rect& area, std::string_view caption, Color tint, const GuiStyle& style) {
    const bool firstShown =
        std::find(m_seenCaptions.begin(), m_seenCaptions.end(), caption) == m_seenCaptions.end();
    if (firstShown) {
        m_seenCaptions.emplace_back(caption);
        if (m_pressButtons) {
            std::fprintf(m_out, "%spressing \"%.*s\" (no player headless)\n", m_prefix.c_str(),
                         static_cast<int>(caption.size()), caption.data());
            Press(std::string(caption));
        }
    }
    return RecordingGui::Button(area, caption, tint, style);
}

}  // namespace engine
