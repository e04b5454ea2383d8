#pragma once
// The game's window: a resizable portrait window and its renderer. Each frame is drawn into a picture of the
// drawable's size, which is then shown, so a frame can be read back (or saved) at any time after it is drawn,
// also in a hidden window. The engine's screen follows the drawable's size.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Vector2Int.h"
#include "engine/sdl/Picture.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct WindowSettings {
    std::string title = "Zumzum";
    int width = 540;
    int height = 960;
    /// Never shown: for screenshots and tests (under a virtual display).
    bool hidden = false;
};

class SdlWindow {
  public:
    /// Opens the window; null (logged) when there is no display or no renderer.
    static std::unique_ptr<SdlWindow> Open(const WindowSettings& settings);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return m_window; }
    SDL_Renderer* renderer() const { return m_renderer; }
    /// The window's size in its own units, which pointer events are given in.
    Vector2Int windowSize() const;
    /// The drawable's size in pixels: the engine's screen.
    Vector2Int screenSize() const { return m_screenSize; }
    /// Follows a change of the drawable's size (the frame picture and the engine's screen).
    void Resized();

    /// Starts a frame: the frame picture becomes the target, filled with `clear`.
    void BeginFrame(Color clear);
    /// The frame picture becomes the target again, keeping what is drawn on it (to draw over the frame).
    void ResumeFrame();
    /// Shows the frame picture in the window.
    void Present();
    /// Frames shown so far.
    int presentCount() const { return m_presents; }
    /// The last frame drawn; nullopt (logged) when it cannot be read.
    std::optional<Picture> ReadFrame() const;
    /// Writes the last frame drawn as PNG; false (logged) on failure.
    bool SaveFrame(const std::string& path) const;

    /// Seconds since the program started, from the system's steady clock.
    static double Now();
    /// Waits that long (nothing for no time).
    static void Sleep(double seconds);

  private:
    SdlWindow() = default;
    bool MakeFrameTexture();

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_frame = nullptr;
    Vector2Int m_screenSize;
    int m_presents = 0;
};

}  // namespace engine
