/*
 * Opens an SDL window with an OpenGL ES 2 context, either visible on the user's display or hidden
 * on SDL's offscreen driver. Both constructors set their hints first, because SDL reads the driver
 * hint when video starts, then start video and go through Open. A failure inside Open ends in
 * Fail, which releases what was already made before it throws.
 */
#include "engine/platform/gl_surface.h"

#include <cstdlib>
#include <stdexcept>

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "engine/render/screen.h"

namespace engine {
namespace {

constexpr float kShareOfDisplayHeight = 0.9f;
constexpr int kSmallestHeight = 320;
constexpr const char* kNoDisplay = "there is no display to open a window on";

bool IsSet(const char* variable) {
    // A variable that is set but empty counts as not set.
    const char* value = std::getenv(variable);
    return value && *value;
}

// Rounded up, so that the width does not fall below the narrowest shape for that height.
int WidthFor(int height) {
    return CeilToInt(height * Screen::kMinWidth / Screen::kHeight);
}

// A graphics driver keeps tables for as long as it is loaded. Unloaded with the context, it would leave the leak
// checker to report them as lost.
void KeepDriverLoadedForTheLeakChecker() {
#if __has_feature(address_sanitizer)
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            // RTLD_NOLOAD loads nothing new; it only lets RTLD_NODELETE mark a library that is
            // already there. Returning 0 goes on to the next one.
            dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

}  // namespace

GlSurface::GlSurface(const std::string& title) {
    // Left to itself SDL would settle for a driver that shows nothing, and the game would run unseen.
    const bool driverChosen = IsSet("SDL_VIDEODRIVER");
    if (!driverChosen) {
        const bool x11 = IsSet("DISPLAY");
        const bool wayland = IsSet("WAYLAND_DISPLAY");
        if (!x11 && !wayland) throw std::runtime_error(kNoDisplay);
        // SDL tries a comma-separated list in order, so X11 comes first where both are offered.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(kNoDisplay);

    // Stays zero if SDL cannot tell the bounds, and the height then falls back to the smallest. A
    // display 1000 high gives 900; one 300 high gives 320 rather than 270.
    SDL_Rect display{};
    SDL_GetDisplayUsableBounds(0, &display);
    const int height = std::max(kSmallestHeight, RoundToInt(display.h * kShareOfDisplayHeight));
    Open(title, WidthFor(height), height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window, WidthFor(kSmallestHeight), kSmallestHeight);
    SDL_GL_SetSwapInterval(1);
}

GlSurface::GlSurface() {
    // The override priority beats an SDL_VIDEODRIVER in the environment, which a plain hint would
    // not.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL would otherwise turn SIGINT and SIGTERM into quit events, which end nothing unless
    // somebody polls for them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot draw without a display: ") + SDL_GetError());
    }
    // The window is there only to carry the context, so its size does not matter.
    Open("", 1, 1, SDL_WINDOW_HIDDEN);
}

GlSurface::~GlSurface() {
    Close();
}

void GlSurface::Open(const std::string& title, int width, int height, unsigned flags) {
    // Attributes apply to windows and contexts made afterwards, so they must be set before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              flags | SDL_WINDOW_OPENGL);
    if (!window) Fail("cannot open a window");
    context = SDL_GL_CreateContext(window);
    if (!context) Fail("cannot start OpenGL ES 2");
    KeepDriverLoadedForTheLeakChecker();
}

void GlSurface::Close() {
    // Either pointer may still be null when Fail calls this. The context goes before the window it
    // was made for.
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlSurface::Fail(const std::string& problem) {
    // The message is put together before Close, whose SDL calls could replace the error text.
    // Close must be called here because a constructor that throws never reaches the destructor.
    const std::string message = problem + ": " + SDL_GetError();
    Close();
    throw std::runtime_error(message);
}

}  // namespace engine
