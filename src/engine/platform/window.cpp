/*
 * Runs the game in a desktop window: it paces the frames, translates SDL events into engine input,
 * and steps and draws the engine. Window::Run does this in a fixed order, with events before the
 * step, so that a click acts in the frame that receives it. FitScreen stores the drawable size
 * that both drawing and pointer conversion use, so the constructor calls it before any event can
 * arrive.
 */
#include "engine/platform/window.h"

#include <chrono>
#include <thread>

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/render/artwork.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kHighestFrameRate = 60;
// After a stall the game goes on from where it was, rather than leaping ahead unseen.
constexpr float kLongestFrameSeconds = 0.1f;
constexpr int kIconSide = 128;

// Sleeps between frames. A display that makes the swap wait already leaves it nothing to do.
class FramePacer {
public:
    // Returns the seconds since the last frame.
    float AwaitFrame() {
        // Zero or less means no wish, which gives the highest rate; 30 stays 30 and 120 becomes
        // 60.
        const int rate =
            Time::targetFrameRate > 0 ? std::min(Time::targetFrameRate, kHighestFrameRate) : kHighestFrameRate;
        // Counting from the last due time keeps small oversleeps from adding up. At 60 frames a
        // second, a frame due at 100 ms is followed by one at about 117 ms. If it is already 250
        // ms, the next is due at once and the missed frames are not made up for.
        due = std::max(due + SteadyClock::duration(std::chrono::seconds(1)) / rate, SteadyClock::now());
        std::this_thread::sleep_until(due);
        // Measured between due times, not wake-ups, so the steps stay even when sleep_until wakes
        // a little late.
        return std::chrono::duration<float>(due - std::exchange(last, due)).count();
    }

private:
    SteadyClock::time_point due = SteadyClock::now();
    // Initialised from `due`, which must therefore be declared before it.
    SteadyClock::time_point last = due;
};

void FeedKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    // Comes before the test for repeats, so that holding Backspace goes on deleting; the other
    // keys count once per press.
    if (code == SDLK_BACKSPACE) return Input::FeedKey(Key::Backspace);
    if (event.repeat) return;
    if (code == SDLK_RETURN || code == SDLK_KP_ENTER) return Input::FeedKey(Key::Enter);
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) return Input::FeedKey(Key::Escape);
    // Must come before the range of characters below, which would feed the V key instead of
    // pasting.
    if (code == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        char* pasted = SDL_GetClipboardText();
        Input::FeedText(pasted);
        return SDL_free(pasted);
    }
    // SDL gives letters as lower-case codes, and Key uses the upper-case ones: 'a' arrives as 97
    // and is fed as 65.
    if (code >= ' ' && code <= 'z') Input::FeedKey(static_cast<Key>(SDL_toupper(code)));
}

}  // namespace

Window::Window(const std::string& title) : surface(title) {
    FitScreen();
}

void Window::SetIcon(std::string_view sprite) {
    const Artwork* artwork = Artwork::Find(sprite);
    if (!artwork) return;
    // Scales the longer side to 128 and keeps the proportions: 64 by 32 becomes 128 by 64.
    const Vec2 size = artwork->size * (kIconSide / std::max(artwork->size.x, artwork->size.y));
    Bitmap bitmap = artwork->Rasterize(CeilToInt(size.x), CeilToInt(size.y));
    // The surface borrows the bitmap's pixels without copying them, so the bitmap must outlive it.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                           bitmap.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(surface.Handle(), icon);
    SDL_FreeSurface(icon);
}

void Window::Run(Engine& engine) {
    FramePacer pacer;
    while (!Engine::IsQuitRequested()) {
        // A stall of two seconds advances the game by 0.1 seconds.
        const float seconds = std::min(pacer.AwaitFrame(), kLongestFrameSeconds);
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        // Picks up a resize before the step lays anything out and before the frame is drawn.
        FitScreen();
        engine.Step(seconds);
        // A minimized game is still stepped but not drawn. The pacer alone then holds the loop
        // back, as there is no swap to wait for.
        if (SDL_GetWindowFlags(surface.Handle()) & SDL_WINDOW_MINIMIZED) continue;
        renderer.DrawFrame(gpu, pixelWidth, pixelHeight);
        SDL_GL_SwapWindow(surface.Handle());
    }
    engine.Quit();
}

// SDL reports SIGTERM and SIGINT as a request to quit, and the first finger on a touch screen as the mouse.
void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Engine::RequestQuit();
        case SDL_MOUSEMOTION: return Input::FeedMove(ToScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
            // Only the left button acts as the finger; the others are ignored.
            if (event.button.button == SDL_BUTTON_LEFT) Input::FeedPress(ToScreen(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input::FeedRelease(ToScreen(event.button.x, event.button.y));
            return;
        case SDL_MOUSEWHEEL: return Input::FeedWheel(event.wheel.preciseY);
        case SDL_KEYDOWN: return FeedKey(event.key);
        case SDL_TEXTINPUT: return Input::FeedText(event.text.text);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Engine::focusChanged(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Engine::focusChanged(false);
            return;
        default: return;
    }
}

void Window::FitScreen() {
    SDL_GL_GetDrawableSize(surface.Handle(), &pixelWidth, &pixelHeight);
    // Keeps the sizes above zero for the divisions made with them.
    pixelWidth = std::max(pixelWidth, 1);
    pixelHeight = std::max(pixelHeight, 1);
    Screen::FitTo(Vec2(pixelWidth, pixelHeight));
}

// The pointer comes in the window's units, from the top, which at a high density are larger than pixels.
Vec2 Window::ToScreen(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(surface.Handle(), &width, &height);
    // Takes the middle of the unit under the pointer and turns y to count from the bottom. In a
    // window 100 high, y 0 becomes 99.5; with a drawable 200 high that is pixel 199.
    const Vec2 pixel = Vec2(x + 0.5f, height - y - 0.5f) / Vec2(width, height) * Vec2(pixelWidth, pixelHeight);
    return Renderer::ViewportIn(pixelWidth, pixelHeight).FractionOf(pixel) * Screen::Size();
}

}  // namespace engine
