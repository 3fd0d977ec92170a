#pragma once

#include <chrono>
#include <string>

#include "engine/base/Math.h"

struct SDL_Window;

namespace tarnvale {

/// A surface with an OpenGL ES 3 context: a desktop window, or one off screen that needs no display.
class Window {
public:
    enum class Kind { Desktop, Offscreen };

    /// Throws when there is no display or no usable OpenGL.
    Window(Kind kind, const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In pixels.
    Vec2 Size() const;
    /// Passes input on to `Input`, and size, focus and pause to the scene. Closing the window asks the program to quit.
    void PollEvents();
    void Present();

private:
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _paused = false;
};

/// Measures frames, and holds them to the target rate where the display does not.
class FrameTimer {
public:
    /// Waits if the frame came early; returns the seconds since the last call.
    float NextFrame();

private:
    std::chrono::steady_clock::time_point _last = std::chrono::steady_clock::now();
};

}  // namespace tarnvale
