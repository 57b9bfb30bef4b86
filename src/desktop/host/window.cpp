#include "desktop/host/window.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "desktop/drawing/letterbox.h"
#include "engine/support/text.h"

#ifdef __SANITIZE_ADDRESS__
// A graphics driver that is unloaded takes the pointers to its caches with it, and the leak checker
// would report those. So in a checked build every library stays loaded.
extern "C" int dlclose(void*) { return 0; }
// SDL's failed attempt to reach a session bus loses a buffer inside that library.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace desktop {
namespace {

constexpr engine::Vec2 kPortrait{1080, 1920};
/// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.9f;
constexpr int kShortestSide = 16;
constexpr int kLongestSide = 8192;

[[noreturn]] void Fail(const std::string& problem) {
    throw std::runtime_error(problem + " (" + SDL_GetError() + ")");
}

Size FitDisplay() {
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return kPortrait / 2.f;
    return Letterbox(engine::Vec2(room.w, room.h) * kShareOfDisplay, kPortrait).size;
}

/// SDL falls back on a driver that shows nothing, which will only do if the user asked for it.
bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

}  // namespace

std::optional<Size> ParseSize(std::string_view text) {
    const std::vector<std::string> sides = engine::Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    Size size;
    for (int axis : {0, 1}) {
        size[axis] = engine::ParseInt(sides[axis]).value_or(0);
        if (size[axis] < kShortestSide || size[axis] > kLongestSide) return std::nullopt;
    }
    return size;
}

Window::Video::Video(Kind kind) {
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads the quit event into which SDL would turn a signal.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
    if (kind == Kind::Desktop && !HasDisplay()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("there is no display to open a window on");
    }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(Kind kind, std::optional<Size> size)
    : video_(kind), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Size wanted = size ? *size : FitDisplay();
    window_.reset(SDL_CreateWindow(
        "Dustline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wanted.x, wanted.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) Fail("OpenGL ES 3.0 is not available");
    SDL_GL_SetSwapInterval(kind == Kind::Desktop ? 1 : 0);
    SDL_StopTextInput();
}

Size Window::size() const {
    Size size;
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

Size Window::pixelSize() const {
    Size size;
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return size;
}

void Window::Present() { SDL_GL_SwapWindow(window_.get()); }

}  // namespace desktop
