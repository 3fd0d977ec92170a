/*
 * Opens an SDL window with an OpenGL ES 3 context and connects it to the rest of the engine.
 * PollEvents translates SDL events into InputEvents, which Input shows from its next BeginFrame,
 * and reports size, focus and pause to the current scene. Present swaps the finished picture in,
 * and FrameTimer sleeps away what is left of a frame and measures its length. Positions leave here
 * in drawable pixels with y up, whereas SDL counts y downwards.
 */
#include "engine/host/Window.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/base/Format.h"
#include "engine/host/Device.h"
#include "engine/host/Input.h"
#include "engine/scene/Scene.h"

namespace tarnvale {

namespace {

using Type = InputEvent::Type;

constexpr glm::ivec2 kSmallestSize(640, 360);

// Maps an SDL key to the engine's Key; several SDL keys may share one, such as both Enter keys. An
// unknown key becomes Key::None and is still posted.
Key ToKey(const SDL_Keysym& symbol) {
    static const std::map<SDL_Keycode, Key> kKeys{{SDLK_ESCAPE, Key::Escape},
                                                  {SDLK_AC_BACK, Key::Escape},
                                                  {SDLK_RETURN, Key::Enter},
                                                  {SDLK_KP_ENTER, Key::Enter},
                                                  {SDLK_BACKSPACE, Key::Backspace},
                                                  {SDLK_DELETE, Key::Delete},
                                                  {SDLK_TAB, Key::Tab},
                                                  {SDLK_SPACE, Key::Space},
                                                  {SDLK_LEFT, Key::Left},
                                                  {SDLK_RIGHT, Key::Right},
                                                  {SDLK_UP, Key::Up},
                                                  {SDLK_DOWN, Key::Down},
                                                  {SDLK_HOME, Key::Home},
                                                  {SDLK_END, Key::End},
                                                  {SDLK_LSHIFT, Key::Shift},
                                                  {SDLK_RSHIFT, Key::Shift},
                                                  {SDLK_LCTRL, Key::Control},
                                                  {SDLK_RCTRL, Key::Control}};
    const SDL_Keycode code = symbol.sym;
    // Tested before the letters, which would otherwise turn Ctrl+V into a plain V.
    if (code == SDLK_v && (symbol.mod & KMOD_CTRL)) return Key::Paste;
    // SDL names letters by their lower-case character and Key by the upper-case one: 'w' (119)
    // becomes 87.
    if ((code >= 'a' && code <= 'z') || (code >= '0' && code <= '9')) return Key{SDL_toupper(code)};
    const auto known = kKeys.find(code);
    return known == kKeys.end() ? Key::None : known->second;
}

// Any button besides left and right, including the extra side buttons, counts as the middle one.
MouseButton ToButton(Uint8 button) {
    return button == SDL_BUTTON_LEFT    ? MouseButton::Primary
           : button == SDL_BUTTON_RIGHT ? MouseButton::Secondary
                                        : MouseButton::Middle;
}

void OnWindowEvent(const SDL_WindowEvent& event, bool& paused) {
    Scene& scene = Scene::Current();
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return scene.NotifyFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return scene.NotifyFocus(false);
        // A window may leave the task bar maximised, and is also "restored" from being maximised.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            const bool minimized = event.event == SDL_WINDOWEVENT_MINIMIZED;
            // The scene hears only of changes: maximising and restoring a visible window leaves
            // paused false and sends nothing, while restoring a minimised one sends a single
            // false.
            if (std::exchange(paused, minimized) != minimized) scene.NotifyPause(minimized);
    }
}

}  // namespace

Window::Window(Kind kind, const std::string& title, int width, int height) {
    // Left to itself SDL falls back to drawing off screen, where a player would see nothing and get no error.
    if (kind == Kind::Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    // Without SDL's handlers, an interrupt or termination signal keeps its usual effect instead of
    // becoming a quit event.
    if (kind == Kind::Offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that gives the window focus is also delivered as a button press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // SDL reads the driver hints while the video subsystem starts, so they have to be set above
    // this call.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(Format("there is no display: {0}", SDL_GetError()));

    // These attributes shape the window's pixel format as well as the context, so they must
    // precede SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_window) _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        // Copied before the shutdown, which may replace SDL's error text. The destructor does not
        // run when a constructor throws, so video is shut down here, and that destroys the window
        // as well.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(Format("OpenGL ES 3 is not available: {0}", reason));
    }
    // A window requested smaller than the usual minimum keeps its own size as the limit: 800 by
    // 600 may shrink to 640 by 360, but 320 by 200 stays at 320 by 200.
    SDL_SetWindowMinimumSize(_window, std::min(width, kSmallestSize.x), std::min(height, kSmallestSize.y));
    // Asks for swaps in step with the display; where the driver declines, FrameTimer still limits
    // the rate.
    SDL_GL_SetSwapInterval(1);
    // SDL may begin with text input active; PollEvents turns it on once a field is typing.
    SDL_StopTextInput();
}

Window::~Window() {
    // The context goes before its window, and both before the video subsystem they depend on.
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    // At least one pixel each way, so that a size of zero never reaches code that divides by it.
    return glm::max(size, 1);
}

void Window::PollEvents() {
    SDL_ShowCursor(Input::IsCursorVisible());
    if (Input::IsTyping() != static_cast<bool>(SDL_IsTextInputActive()))
        Input::IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();

    glm::ivec2 points;
    SDL_GetWindowSize(_window, &points.x, &points.y);
    // Mouse positions come in window points, which differ from pixels on a high-density display.
    // With 800 by 600 points and 1600 by 1200 pixels, (100, 150) is flipped to (100, 450) and
    // scaled to (200, 900).
    const auto toPixels = [&](int x, int y) { return Vec2(x, points.y - y) * Size() / Vec2(glm::max(points, 1)); };
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: Device::RequestQuit(); break;
            case SDL_WINDOWEVENT: OnWindowEvent(event.window, _paused); break;
            case SDL_MOUSEMOTION: Input::Post({Type::PointerMove, toPixels(event.motion.x, event.motion.y)}); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                Input::Post({event.button.state == SDL_PRESSED ? Type::PointerDown : Type::PointerUp,
                             toPixels(event.button.x, event.button.y), ToButton(event.button.button)});
                break;
            case SDL_MOUSEWHEEL: Input::Post({Type::Wheel, {event.wheel.preciseX, event.wheel.preciseY}}); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // A touchpad's fingers move the cursor; only those on the screen itself are touches.
                if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;
                const Type type = event.type == SDL_FINGERDOWN ? Type::TouchDown
                                  : event.type == SDL_FINGERUP ? Type::TouchUp
                                                               : Type::TouchMove;
                // Finger positions run from 0 to 1 across the window, so they are scaled by the
                // pixel size directly and need no toPixels.
                Input::Post({.type = type,
                             .position = Vec2(event.tfinger.x, 1 - event.tfinger.y) * Size(),
                             .finger = event.tfinger.fingerId});
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // A held key goes down once in play, but repeats while a field is typing, so that
                // Backspace can keep deleting.
                if (event.key.repeat && !Input::IsTyping()) break;
                Input::Post(
                    {.type = event.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp, .key = ToKey(event.key.keysym)});
                break;
            case SDL_TEXTINPUT: Input::Post({.type = Type::Text, .text = event.text.text}); break;
        }
    }
    // Sent on every poll, which is why OnWindowEvent needs no case for resizing.
    Scene::Current().SetScreenSize(Size());
}

void Window::Present() {
    SDL_GL_SwapWindow(_window);
}

float FrameTimer::NextFrame() {
    using Seconds = std::chrono::duration<float>;
    constexpr int kFastestRate = 125;
    const int rate = Device::TargetFrameRate() > 0 ? Device::TargetFrameRate() : kFastestRate;
    // At 125 frames a second the budget is 8 ms: after 3 ms of work this sleeps for 5. A late
    // frame gives a negative duration, for which sleep_for returns without waiting.
    std::this_thread::sleep_for(Seconds(1.0f / static_cast<float>(rate)) - (std::chrono::steady_clock::now() - _last));
    // Read after the sleep, so the returned time includes the wait and the next budget starts
    // here.
    const auto previous = std::exchange(_last, std::chrono::steady_clock::now());
    return Seconds(_last - previous).count();
}

}  // namespace tarnvale

#ifdef TARNVALE_SANITIZED
// Once the OpenGL driver is unloaded, the leak checker takes everything its globals held for a leak.
extern "C" int dlclose(void*) {
    // Zero reports success, so the caller carries on while the library stays loaded.
    return 0;
}
#endif
