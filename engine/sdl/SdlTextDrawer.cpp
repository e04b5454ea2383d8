#include "engine/sdl/SdlTextDrawer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/sdl/SdlColor.h"

namespace engine {

SdlTextDrawer::SdlTextDrawer(SDL_Renderer* renderer, std::string fontFile)
    : m_renderer(renderer), m_fontFile(std::move(fontFile)) {
    if (m_fontFile.empty()) {
        Log::Error("text: no font found; labels are not drawn");
    } else if (TTF_Init() != 0) {
        Log::Error(std::string("text: cannot start the font library: ") + TTF_GetError());
    } else {
        m_ready = true;
    }
}

SdlTextDrawer::~SdlTextDrawer() {
    for (auto& [key, label] : m_labels)
        if (label.texture) SDL_DestroyTexture(label.texture);
    for (auto& [pixels, font] : m_fonts)
        if (font) TTF_CloseFont(font);
    if (m_ready) TTF_Quit();
}

TTF_Font* SdlTextDrawer::FontFor(int pixels) {
    auto [it, added] = m_fonts.try_emplace(pixels, nullptr);
    if (added) {
        it->second = TTF_OpenFont(m_fontFile.c_str(), pixels);
        if (it->second == nullptr) Log::Error("text: cannot open " + m_fontFile + ": " + TTF_GetError());
    }
    return it->second;
}

SdlTextDrawer::Label* SdlTextDrawer::LabelFor(const LabelKey& key) {
    auto [it, added] = m_labels.try_emplace(key);
    Label& label = it->second;
    label.used = true;
    if (!added) return label.texture ? &label : nullptr;
    const auto& [text, pixels, wrap, column] = key;
    TTF_Font* font = FontFor(pixels);
    if (font == nullptr) return nullptr;
    static constexpr int kAligns[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER,
                                      TTF_WRAPPED_ALIGN_RIGHT};
    TTF_SetFontWrappedAlign(font, kAligns[column]);
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, std::max(wrap, 0));
    if (surface == nullptr) return nullptr;
    label.texture = SDL_CreateTextureFromSurface(m_renderer, surface);
    label.width = surface->w;
    label.height = surface->h;
    SDL_FreeSurface(surface);
    return label.texture ? &label : nullptr;
}

void SdlTextDrawer::Draw(const DrawCommand& command, int screenHeight) {
    const int pixels = static_cast<int>(std::lround(command.fontPixels));
    if (!m_ready || command.text.empty() || pixels <= 0) return;
    const int anchor = static_cast<int>(command.alignment);
    const int column = anchor % 3, row = anchor / 3;
    Label* label = LabelFor({command.text, pixels, static_cast<int>(std::ceil(command.rect.width)), column});
    if (label == nullptr) return;
    const Rect& r = command.rect;
    const float top = static_cast<float>(screenHeight) - r.yMax();
    SDL_FRect target{r.x + (r.width - static_cast<float>(label->width)) * static_cast<float>(column) / 2,
                     top + (r.height - static_cast<float>(label->height)) * static_cast<float>(row) / 2,
                     static_cast<float>(label->width), static_cast<float>(label->height)};
    SDL_Color tint = ToSdlColor(command.color, command.grey);
    SDL_SetTextureColorMod(label->texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(label->texture, tint.a);
    SDL_RenderCopyF(m_renderer, label->texture, nullptr, &target);
}

void SdlTextDrawer::EndFrame() {
    for (auto it = m_labels.begin(); it != m_labels.end();) {
        if (it->second.used) {
            it->second.used = false;
            ++it;
            continue;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = m_labels.erase(it);
    }
}

}  // namespace engine
