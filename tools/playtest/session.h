#pragma once

#include "foundation/economy/currency_type.h"
#include "foundation/prelude.h"
#include "playtest/sight.h"

namespace engine {
class Offscreen;
}

namespace zolvane {
class Application;
}

namespace zolvane::playtest {

class WaveLog;

/// Something that was asked of the game could not be done, or was not so.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    std::string dataFolder;
    int seed = 1;
    DateTime now{2026, 1, 5, 12};
    /// The device's language, as one of the game's codes.
    std::string language = "EN";
    /// Of the window that is stood in for, and so of screenshots.
    int width = 563;
    int height = 1218;
    /// Where to append a line for each story wave; none when empty.
    std::string waveLog;
};

/// What is counted over a whole script, across restarts.
struct Tally {
    int frames = 0;
    int runsWon = 0;
    int runsLost = 0;

    JSON_FIELDS(frames, runsWon, runsLost);
};

/// The real game, scenes and saves included, run without a window at a fixed step and worked by pointer. It starts on
/// the loading scene. A target is an object's name, the end of its path ("PopupWin/Close"), or "x,y" on the screen.
class Session {
public:
    static constexpr float kFrame = 1.0f / 60;

    explicit Session(Options options);
    ~Session();

    // Time.
    void Frames(int count);
    void Wait(float seconds);
    /// Says whether the condition came true in time.
    bool WaitFor(const std::function<bool()>& condition, float limitSeconds = 30);
    /// Until the target is on screen and has stopped moving.
    void Until(std::string_view target, float limitSeconds = 30);
    /// Until the menu or a run is open.
    void FinishLoading();

    // Looking.
    /// The first match on screen, one that can be pressed before any other; empty when there is none.
    Ref<Object> Find(std::string_view target) const;
    bool CanPress(std::string_view target) const;
    /// Throws when the target is covered or off screen.
    Vec2 PointOf(std::string_view target) const;
    Json State() const;
    void Shot(const std::string& file);

    // Input.
    void Tap(std::string_view target) { Tap(PointOf(target)); }
    void Tap(Ref<Object> object);
    void Tap(Vec2 point);
    /// The place to drag to need not be one that can be pressed.
    void Drag(std::string_view from, std::string_view to);
    void Drag(Vec2 from, Vec2 to);
    /// The steps of a drag, to look at things in between.
    void Press(Vec2 point);
    void MoveTo(Vec2 point, int frames = 8);
    void Release();
    /// Into the field that has the keyboard, followed by Enter.
    void Type(const std::string& text);

    // Preparing.
    /// Opens the menu afresh, with nothing in front of it but its own start-up popups.
    void LoadMenu();
    /// Makes this the furthest level, from 0, with the first tutorial done, and opens the menu.
    void SetLevel(int maxLevelGlobal);
    /// The number of upgrades bought on the skill wheel. Opens the menu.
    void SetSkills(int count);
    /// From 0, without medals. Opens the menu.
    void SetPvpRank(int index);
    /// Reloads the menu, so that all of it shows the amount; a run goes on.
    void SetCurrency(CurrencyType type, int amount);
    /// Closes the game as a player would. Throws when the save could not be written.
    void Close();
    /// Closes it and opens it again on the same folder, within this process.
    void Reopen();

    Tally tally;

private:
    void Step();
    void CountRunEnd();

    Options options;
    std::unique_ptr<Application> game;
    std::unique_ptr<Offscreen> offscreen;
    std::unique_ptr<WaveLog> waveLog;
    Vec2 pointer;
    /// The last run whose end is in the tally.
    std::uint64_t countedRun = 0;
};

}  // namespace zolvane::playtest
