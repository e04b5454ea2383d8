/*
 * Draws labels in three cached steps: a font per pixel size, a layout per wording and width, and a
 * white texture per stretch of text. PlaceLines finds where the lines go, and both Draw and
 * LineBoxes use it, so the boxes match what is drawn. Layouts and textures carry a mark that is
 * set on use and cleared by EndFrame, which must run once a frame after the labels; fonts stay
 * open until the drawer is destroyed.
 */
#include "engine/sdl/SdlTextDrawer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/sdl/SdlColor.h"

namespace engine {
namespace {
// Lets go of what was not used since the last pass and clears the marks of the rest.
template <class Map, class Free>
void SweepUnused(Map& map, Free free) {
    // An entry survives the sweep that clears its mark and goes at the next one if nothing has
    // used it in between.
    for (auto it = map.begin(); it != map.end();) {
        if (it->second.used) {
            it->second.used = false;
            ++it;
            continue;
        }
        free(it->second);
        it = map.erase(it);
    }
}
}  // namespace

SdlTextDrawer::SdlTextDrawer(SDL_Renderer* renderer, std::string fontFile)
    : m_renderer(renderer), m_fontFile(std::move(fontFile)) {
    // On either failure m_ready stays false, and PlaceLines then returns no lines, so no font is
    // ever asked for while drawing.
    if (m_fontFile.empty()) {
        Log::Error("text: no font found; labels are not drawn");
    } else if (TTF_Init() != 0) {
        Log::Error(std::string("text: cannot start the font library: ") + TTF_GetError());
    } else {
        m_ready = true;
    }
}

SdlTextDrawer::~SdlTextDrawer() {
    // Destroying an SDL renderer frees its textures too, so the drawer has to go before the
    // renderer. Fonts are closed before TTF_Quit for the same reason.
    for (auto& [key, piece] : m_pieces)
        if (piece.texture) SDL_DestroyTexture(piece.texture);
    for (auto& [pixels, font] : m_fonts)
        if (font) TTF_CloseFont(font);
    if (m_ready) TTF_Quit();
}

TTF_Font* SdlTextDrawer::FontFor(int pixels) {
    auto [it, added] = m_fonts.try_emplace(pixels, nullptr);
    // A font that fails to open is kept as null, so the failure is logged once per size and not
    // retried.
    if (added) {
        it->second = TTF_OpenFont(m_fontFile.c_str(), pixels);
        if (it->second == nullptr) Log::Error("text: cannot open " + m_fontFile + ": " + TTF_GetError());
    }
    return it->second;
}

FontMeasure SdlTextDrawer::Measure() {
    // The functions hold this drawer's pointer and must not outlive it. Without a font they
    // measure 0.
    return {[this](std::string_view text, int pixels) {
                TTF_Font* font = FontFor(pixels);
                int width = 0;
                if (font && TTF_SizeUTF8(font, std::string(text).c_str(), &width, nullptr) != 0) width = 0;
                return static_cast<float>(width);
            },
            [this](int pixels) {
                TTF_Font* font = FontFor(pixels);
                return font ? static_cast<float>(TTF_FontAscent(font)) : 0.0f;
            },
            [this](int pixels) {
                TTF_Font* font = FontFor(pixels);
                return font ? static_cast<float>(TTF_FontLineSkip(font)) : 0.0f;
            }};
}

const TextLayout& SdlTextDrawer::LayoutFor(const DrawCommand& command, int basePixels) {
    // Rounded up so labels of nearly equal width share a layout: 120.3 and 120.8 both wrap at 121,
    // the width that is also laid out below.
    const int wrap = static_cast<int>(std::ceil(command.rect.width));
    // Colours do not move text, so the layout is keyed by the words, sizes and width only.
    std::string key = std::to_string(wrap) + ' ' + std::to_string(basePixels);
    // The separators keep run borders in the key, so runs "a" and "b" do not match a single run
    // "ab".
    for (const TextRun& run : command.runs)
        key += '\x1f' + std::to_string(std::lround(run.size)) + '\x1e' + run.text;
    auto [it, added] = m_layouts.try_emplace(std::move(key));
    if (added)
        it->second.layout = TextLayout::Lay(command.runs, basePixels, static_cast<float>(wrap), Measure());
    it->second.used = true;
    return it->second.layout;
}

SdlTextDrawer::Piece* SdlTextDrawer::PieceFor(const LaidSegment& segment) {
    auto [it, added] = m_pieces.try_emplace(PieceKey{segment.text, segment.pixels});
    Piece& piece = it->second;
    // Marked even if rendering fails below: the entry without a texture is then remembered, and
    // the stretch is not tried again while it keeps being drawn.
    piece.used = true;
    if (!added) return piece.texture ? &piece : nullptr;
    TTF_Font* font = FontFor(segment.pixels);
    if (font == nullptr) return nullptr;
    // White, because the colour set at drawing multiplies the texture's own; one texture thus
    // serves every tint.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, segment.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) return nullptr;
    piece.texture = SDL_CreateTextureFromSurface(m_renderer, surface);
    piece.width = surface->w;
    piece.height = surface->h;
    SDL_FreeSurface(surface);
    return piece.texture ? &piece : nullptr;
}

std::vector<SdlTextDrawer::PlacedLine> SdlTextDrawer::PlaceLines(const DrawCommand& command,
                                                                 int screenHeight) {
    const int basePixels = static_cast<int>(std::lround(command.fontPixels));
    if (!m_ready || command.runs.empty() || basePixels <= 0) return {};
    const TextLayout& layout = LayoutFor(command, basePixels);
    const int anchor = static_cast<int>(command.alignment);
    // The alignment counts row by row in threes: 5 gives column 2 and row 1, the right edge at mid
    // height. Half of that number is the share of the free space put before the text: none, half
    // or all.
    const float column = static_cast<float>(anchor % 3), row = static_cast<float>(anchor / 3);
    const Rect& r = command.rect;
    // On a screen 600 high, a rectangle 100 high with its top at 500 and a layout 40 high in row 1
    // start at 600 - 500 + 60 / 2 = 130 from the top.
    float lineTop = static_cast<float>(screenHeight) - r.yMax() + (r.height - layout.height) * row / 2;
    std::vector<PlacedLine> placed;
    for (const LaidLine& line : layout.lines) {
        // Points into the cached layout, so placed lines must be used up before EndFrame can drop
        // it.
        placed.push_back({&line, r.x + (r.width - line.width) * column / 2, lineTop});
        lineTop += line.height;
    }
    return placed;
}

void SdlTextDrawer::Draw(const DrawCommand& command, int screenHeight) {
    for (const PlacedLine& placed : PlaceLines(command, screenHeight)) {
        for (const LaidSegment& segment : placed.line->segments) {
            Piece* piece = PieceFor(segment);
            if (piece == nullptr) continue;
            // Stretches of different sizes share the line's baseline.
            TTF_Font* font = FontFor(segment.pixels);
            // A piece with a texture means its font opened, so the font is not null here. In a
            // line with ascent 30, a stretch with ascent 20 starts 10 pixels lower.
            const float top = placed.top + placed.line->ascent - static_cast<float>(TTF_FontAscent(font));
            SDL_FRect target{placed.left + segment.x, top, static_cast<float>(piece->width),
                             static_cast<float>(piece->height)};
            // The colour comes from this command's runs, not from the layout, which labels
            // differing only in colour share.
            const SDL_Color tint = ToSdlColor(command.runs[segment.run].color, command.grey);
            SDL_SetTextureColorMod(piece->texture, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(piece->texture, tint.a);
            SDL_RenderCopyF(m_renderer, piece->texture, nullptr, &target);
        }
    }
}

std::vector<Rect> SdlTextDrawer::LineBoxes(const DrawCommand& command, int screenHeight) {
    std::vector<Rect> boxes;
    for (const PlacedLine& placed : PlaceLines(command, screenHeight))
        if (placed.line->width > 0)
            boxes.push_back({placed.left, static_cast<float>(screenHeight) - placed.top - placed.line->height,
                             placed.line->width, placed.line->height});
    return boxes;
}

void SdlTextDrawer::EndFrame() {
    // The texture is destroyed here because erasing the entry would only forget its pointer.
    SweepUnused(m_pieces, [](Piece& piece) {
        if (piece.texture) SDL_DestroyTexture(piece.texture);
    });
    SweepUnused(m_layouts, [](CachedLayout&) {});
}

size_t SdlTextDrawer::textureBytes() const {
    size_t bytes = 0;
    // Failed pieces hold no texture and count nothing; one of 100 by 20 counts 8000 bytes.
    for (const auto& [key, piece] : m_pieces)
        if (piece.texture) bytes += static_cast<size_t>(piece.width) * static_cast<size_t>(piece.height) * 4;
    return bytes;
}

}  // namespace engine
