/*
 * Opens a window with its renderer and draws each frame into a texture before copying that to the
 * window. A frame runs from BeginFrame through the drawing to Present; the texture keeps its
 * content afterwards, which is what ResumeFrame, ReadFrame and SaveFrame build on.
 * MakeFrameTexture keeps the texture, m_screenSize and the engine's Screen in step, at opening and
 * after each change of size.
 */
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/sdl/SdlColor.h"

namespace engine {
namespace {
// Returns false so that a caller can log and fail in one statement. SDL_GetError holds the latest
// message, so call this before further SDL calls can replace it.
bool Fail(const std::string& what) {
    Log::Error("window: " + what + ": " + SDL_GetError());
    return false;
}
}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("no display");
        return nullptr;
    }
    // Held by the unique_ptr from the start, so each early return below destroys whatever has been
    // made so far.
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    // SDL falls back to drivers that show nothing; a window someone is to look at needs a real display.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!settings.hidden && (driver == "offscreen" || driver == "dummy")) {
        Log::Error("window: no display (only the " + driver + " video driver)");
        return nullptr;
    }
    // With high DPI allowed, the drawable can have more pixels than the window has units: 540 x
    // 960 units may be 1080 x 1920 pixels. That is why windowSize and screenSize differ.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window->m_window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
    if (window->m_window == nullptr) {
        Fail("cannot open the window");
        return nullptr;
    }
    // -1 takes the first render driver that supports the flags; target textures are required
    // because frames are drawn into one.
    window->m_renderer = SDL_CreateRenderer(window->m_window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (window->m_renderer == nullptr) {
        Fail("cannot create a renderer");
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(window->m_renderer, SDL_BLENDMODE_BLEND);
    if (!window->MakeFrameTexture()) return nullptr;
    return window;
}

SdlWindow::~SdlWindow() {
    // The order matters: the texture belongs to the renderer, and the renderer to the window.
    // Members are null when Open gave up early.
    if (m_frame) SDL_DestroyTexture(m_frame);
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_window) SDL_DestroyWindow(m_window);
    // The video system stays up for the rest of the run: shutting it down unloads the display libraries
    // with what they still hold, and the next window would start them again.
}

Vector2Int SdlWindow::windowSize() const {
    Vector2Int size;
    SDL_GetWindowSize(m_window, &size.x, &size.y);
    return size;
}

bool SdlWindow::MakeFrameTexture() {
    Vector2Int size;
    if (SDL_GetRendererOutputSize(m_renderer, &size.x, &size.y) != 0) return Fail("no drawable size");
    // At an unchanged size the texture stays, and with it the frame drawn on it.
    if (m_frame && size == m_screenSize) return true;
    if (m_frame) SDL_DestroyTexture(m_frame);
    // SDL refuses textures with an empty side, so each is at least 1 here, while m_screenSize
    // keeps the size as reported.
    m_frame = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                std::max(size.x, 1), std::max(size.y, 1));
    // m_frame is null after a failure, so the next call tries again even at the same size.
    if (m_frame == nullptr) return Fail("cannot create the frame picture");
    m_screenSize = size;
    Screen::SetSize(size.x, size.y);
    return true;
}

void SdlWindow::Resized() {
    MakeFrameTexture();
}

void SdlWindow::BeginFrame(Color clear) {
    ResumeFrame();
    // Alpha is fixed at 255, so the frame starts opaque whatever clear.a holds.
    SDL_SetRenderDrawColor(m_renderer, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), 255);
    SDL_RenderClear(m_renderer);
}

void SdlWindow::ResumeFrame() {
    SDL_SetRenderTarget(m_renderer, m_frame);
}

void SdlWindow::Present() {
    ++m_presents;
    // A null target is the window itself; the null rectangles below stretch the whole picture over
    // it.
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_RenderCopy(m_renderer, m_frame, nullptr, nullptr);
    SDL_RenderPresent(m_renderer);
}

std::optional<Picture> SdlWindow::ReadFrame() const {
    Picture picture{m_screenSize.x, m_screenSize.y, {}};
    picture.rgba.resize(static_cast<size_t>(picture.width) * picture.height * 4);
    // The caller's target is put back after reading, so a frame can also be read while something
    // else is being drawn.
    SDL_Texture* previous = SDL_GetRenderTarget(m_renderer);
    SDL_SetRenderTarget(m_renderer, m_frame);
    int status = SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(),
                                      picture.width * 4);
    SDL_SetRenderTarget(m_renderer, previous);
    if (status != 0) {
        Fail("cannot read the frame");
        return std::nullopt;
    }
    return picture;
}

bool SdlWindow::SaveFrame(const std::string& path) const {
    std::optional<Picture> picture = ReadFrame();
    if (!picture) return false;
    // The surface borrows the pixels without copying them, so picture has to outlive it.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(picture->rgba.data(), picture->width, picture->height, 32,
                                           picture->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return Fail("cannot wrap the frame");
    // Written beside and renamed, so a reader never sees half a picture.
    const std::string partial = path + ".partial";
    bool saved = IMG_SavePNG(surface, partial.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) return Fail("cannot write " + path);
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    if (!error) return true;
    Log::Error("window: cannot write " + path + ": " + error.message());
    // Reuses error, so the rename's message has to be logged before this.
    std::filesystem::remove(partial, error);
    return false;
}

double SdlWindow::Now() {
    // Ticks divided by ticks per second: 5,000,000 ticks at 10,000,000 a second are 0.5.
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlWindow::Sleep(double seconds) {
    // Cut to whole milliseconds: 0.0167 waits 16 ms, and anything under 0.001 passes 0.
    if (seconds > 0) SDL_Delay(static_cast<Uint32>(seconds * 1000));
}

}  // namespace engine
