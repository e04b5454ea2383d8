/*
 * Runs Dear ImGui on the window's SDL renderer, from loading the font to presenting the frame. A
 * pass is BeginPass, then the widget calls, then EndPass; the result is shown at once when the
 * layer is alone, or waits for ShowOverGame. Label also collects characters the font lacks, and
 * the next BeginPass rebuilds the font atlas with them.
 */
#include "engine/sdl/ImGuiBackend.h"

#include <backends/imgui_impl_sdlrenderer.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <string>

#include "engine/device/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"

namespace engine {

// Defined here so that the header needs no ImGui types.
struct ImGuiBackend::GlyphRanges {
    ImVector<ImWchar> ranges;
};

namespace {
// The font is rasterised once at this size and scaled to each element's size.
constexpr float kFontPixels = 40;
// Boxes and buttons are a dark face tinted by their colour, so white text stays legible on every tint.
constexpr float kFace = 0.35f;

ImU32 ToColor(Color color) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(color.r, color.g, color.b, color.a));
}

// Pointer positions come bottom-left based; the GUI places from the top-left.
Vector2 PointerInGui() {
    const Vector2 pointer = Input::mousePosition();
    return {pointer.x, static_cast<float>(Screen::height()) - pointer.y};
}
}  // namespace

ImGuiBackend::ImGuiBackend(SdlWindow& window, const std::filesystem::path& font, Layer layer)
    : m_window(window), m_fontFile(font), m_ranges(std::make_unique<GlyphRanges>()), m_layer(layer) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // A null name keeps ImGui from reading or writing a settings file.
    ImGui::GetIO().IniFilename = nullptr;
    LoadFont();
    ImGui_ImplSDLRenderer_Init(window.renderer());
}

void ImGuiBackend::LoadFont() {
    if (m_fontFile.empty()) return;
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    ImFontGlyphRangesBuilder glyphs;
    glyphs.AddRanges(atlas.GetGlyphRangesChineseSimplifiedCommon());
    for (unsigned int glyph : m_asked)
        glyphs.AddChar(static_cast<ImWchar>(glyph));
    // The atlas is cleared before the ranges its old font points at are rebuilt. This also ends
    // the life of the old font, so m_font has to be set again below.
    atlas.Clear();
    m_ranges->ranges.clear();
    glyphs.BuildRanges(&m_ranges->ranges);
    m_font =
        atlas.AddFontFromFileTTF(m_fontFile.string().c_str(), kFontPixels, nullptr, m_ranges->ranges.Data);
    m_glyphsWanted = false;
}

void ImGuiBackend::AskGlyphs(std::string_view text) {
    if (m_font == nullptr) return;
    const char* at = text.data();
    const char* end = at + text.size();
    while (at < end) {
        unsigned int glyph = 0;
        const int bytes = ImTextCharFromUtf8(&glyph, at, end);
        if (bytes <= 0) break;
        at += bytes;
        // Skips ASCII, which the common range already holds, values ImWchar cannot represent, and
        // characters the font already has.
        if (glyph < 0x80 || glyph > IM_UNICODE_CODEPOINT_MAX ||
            m_font->FindGlyphNoFallback(static_cast<ImWchar>(glyph)))
            continue;
        if (m_asked.insert(glyph).second) m_glyphsWanted = true;
    }
}

ImGuiBackend::~ImGuiBackend() {
    // The renderer backend keeps its state in the ImGui context, so it shuts down while the
    // context still exists.
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui::DestroyContext();
}

void ImGuiBackend::BeginPass() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // ImGui expects a positive time step, so a tick with no elapsed time counts as a sixtieth of a
    // second.
    io.DeltaTime = Time::unscaledDeltaTime() > 0 ? Time::unscaledDeltaTime() : 1.0f / 60.0f;
    // The atlas is locked during a frame, so it is rebuilt before NewFrame. The texture is remade
    // with it, because glyph positions in the old one no longer match.
    if (m_glyphsWanted) {
        ImGui_ImplSDLRenderer_DestroyFontsTexture();
        LoadFont();
        ImGui_ImplSDLRenderer_CreateFontsTexture();
    }
    if (m_layer == Layer::Alone) m_window.BeginFrame(Color::black());
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui::NewFrame();
}

void ImGuiBackend::EndPass() {
    ImGui::Render();
    m_passPending = true;
    if (m_layer == Layer::Alone) ShowPass();
}

void ImGuiBackend::ShowOverGame() {
    m_window.ResumeFrame();
    // Either branch presents the frame, so the game's picture is still shown when no pass is
    // waiting.
    if (m_passPending)
        ShowPass();
    else
        m_window.Present();
}

void ImGuiBackend::ShowPass() {
    // The draw data stays valid only until the next NewFrame, so a pending pass has to be drawn
    // before another begins.
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    m_passPending = false;
    m_window.Present();
}

void ImGuiBackend::Box(const Rect& area, Color tint) {
    const Color face{tint.r * kFace, tint.g * kFace, tint.b * kFace, tint.a};
    // ImGui draws the background list beneath the foreground list that Label uses, so text lands
    // above the faces whatever the call order.
    ImGui::GetBackgroundDrawList()->AddRectFilled(ImVec2(area.x, area.y), ImVec2(area.xMax(), area.yMax()),
                                                  ToColor(face), 4);
}

void ImGuiBackend::Label(const Rect& area, std::string_view text, const GuiStyle& style) {
    ImFont* font = m_font ? m_font : ImGui::GetFont();
    const float size = static_cast<float>(style.fontSize);
    // The copy supplies the terminating null that the calls below read up to, which a string_view
    // need not have.
    const std::string line(text);
    AskGlyphs(line);
    const ImVec2 extent = font->CalcTextSizeA(size, area.width, 0, line.c_str());
    float x = area.x;
    // The remainder picks the column: 0 left, 1 centre, 2 right. This depends on TextAnchor values
    // running in that order within each row of three.
    const int column = static_cast<int>(style.alignment) % 3;
    if (column == 1) x += (area.width - extent.x) / 2;
    if (column == 2) x += area.width - extent.x;
    const float y = area.y + (area.height - extent.y) / 2;
    ImDrawList* list = ImGui::GetForegroundDrawList();
    list->AddText(font, size, ImVec2(x, y), ToColor(style.color), line.c_str());
    // No bold face is loaded: bold is the text drawn twice, one pixel apart.
    if (style.bold) list->AddText(font, size, ImVec2(x + 1, y), ToColor(style.color), line.c_str());
}

bool ImGuiBackend::Button(const Rect& area, std::string_view caption, Color tint, const GuiStyle& style) {
    const bool over = area.Contains(PointerInGui());
    Color face = tint;
    // Darkens under the pointer, more while the button is held: a red of 1 becomes 0.6, which Box
    // then scales by kFace to 0.21.
    if (over) face = Color::Lerp(tint, Color::black(), Input::GetMouseButton(0) ? 0.4f : 0.2f);
    Box(area, face);
    GuiStyle centred = style;
    centred.alignment = TextAnchor::MiddleCenter;
    Label(area, caption, centred);
    return over && Input::GetMouseButtonUp(0);
}

void ImGuiBackend::TextField(const Rect& area, std::string& text, const GuiStyle& style) {
    Box(area, Color{0.1f, 0.1f, 0.12f, 0.9f});
    Label(area, text, style);
}

}  // namespace engine
