/*
 * Drives the real game in this process one fixed frame at a time. Waiting, tapping, dragging and
 * typing come down to Step, which moves the clock, runs the game's loop and then updates the tally
 * and the wave log, so these stay in step with each other. Targets given as text become objects
 * and screen points through the functions of sight.h, and the pointer's place is kept between
 * calls. The setters wait for a loaded game before they touch the save or the wallet.
 */
#include "playtest/session.h"

#include "engine/net/http.h"
#include "engine/platform/device.h"
#include "engine/platform/offscreen.h"
#include "foundation/boot/r.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/save/save_manager.h"
#include "playtest/wave_log.h"
#include "scenes/application.h"

namespace zolvane::playtest {
namespace {

// "120,300" gives a point, while "PopupWin/Close" does not parse. A lone "5" parses as both front
// and back, so it is the count of pieces that refuses it.
std::optional<Vec2> ParsePoint(std::string_view target) {
    const auto pieces = Split(target, ',');
    const auto x = TryParseFloat(pieces.front());
    const auto y = TryParseFloat(pieces.back());
    return pieces.size() == 2 && x && y ? std::optional(Vec2{*x, *y}) : std::nullopt;
}

/// "ZH-CN" is "zh-CN" to the device.
std::string DeviceLanguage(const std::string& code) {
    // The min keeps substr from throwing on a code shorter than two letters.
    return ToLower(code.substr(0, 2)) + ToUpper(code.substr(std::min<std::size_t>(2, code.size())));
}

[[noreturn]] void FailToReach(Ref<Object> object) {
    const Ref<Object> cover = Input::InterfaceAt(ScreenRect(object).Center());
    throw Failure(object->Path() + (cover ? " is covered by " + cover->Path() : " takes no press"));
}

}  // namespace

// The seed, clock, language and screen are set before the game is built, so that its start-up
// already runs under them. Step needs the game and the log in place, so it comes last.
Session::Session(Options given) : options(std::move(given)) {
    Random::Seed(options.seed);
    Clock::Fix(options.now);
    Device::OverrideLanguage(DeviceLanguage(options.language));
    Screen::FitTo({options.width, options.height});
    if (!options.waveLog.empty()) waveLog = std::make_unique<WaveLog>(options.waveLog);
    game = std::make_unique<Application>(options.dataFolder);
    Step();
}

// Stands here because the header only declares the types that the unique pointers delete.
Session::~Session() = default;

void Session::Close() {
    // The exchange empties game before the save is tried, so a second Close does nothing, even
    // after a failure.
    if (game && !std::exchange(game, {})->Close()) throw Failure("the save could not be written");
}

void Session::Reopen() {
    Close();
    game = std::make_unique<Application>(options.dataFolder);
    Step();
}

void Session::Step() {
    // A server answers in real time, so the game's time-outs must run in it too.
    if (Http::Pending() > 0) Http::Poll(RoundToInt(kFrame * 1000));
    Clock::Advance(TimeSpan::FromTicks(TimeSpan::kTicksPerSecond / 60));
    game->Loop().Step(kFrame);
    // Counted before the log looks, so that a line carries the number of the frame just run.
    ++tally.frames;
    CountRunEnd();
    if (waveLog) waveLog->Observe(tally);
}

void Session::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) Step();
}

void Session::Wait(float seconds) {
    Frames(RoundToInt(seconds / kFrame));
}

bool Session::WaitFor(const std::function<bool()>& condition, float limitSeconds) {
    // The condition is tested before the first step and again after the last: a limit of 0.05 s
    // allows three steps and four tests.
    for (int left = RoundToInt(limitSeconds / kFrame); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

void Session::Until(std::string_view target, float limitSeconds) {
    const auto isThere = [&] { return Any(ActiveObjects(target), IsOnScreen); };
    if (!WaitFor(isThere, limitSeconds)) throw Failure(std::string(target) + " did not come on screen");

    // Some things never stop moving, hence the short limit.
    constexpr float kSettleSeconds = 0.8f;
    constexpr int kStillFrames = 4;
    // No centre on screen is near this point, so the first look leaves the count at 0 and four
    // still looks must follow.
    Vec2 last{-1, -1};
    int still = 0;
    WaitFor(
        [&] {
            const Ref<Object> object = Find(target);
            if (!object) return true;
            const Vec2 now = ScreenRect(object).Center();
            still = Distance(std::exchange(last, now), now) < 0.5f ? still + 1 : 0;
            return still >= kStillFrames;
        },
        kSettleSeconds);
}

void Session::FinishLoading() {
    if (!WaitFor([] { return R::get && !Scenes::IsLoadPending(); }, 60))
        throw Failure("the game did not finish loading");
}

Ref<Object> Session::Find(std::string_view target) const {
    const auto seen = Where(ActiveObjects(target), IsOnScreen);
    if (seen.size() < 2) return seen.empty() ? nullptr : seen.front();
    const Ref<Object> pressable =
        FindFirst(seen, [](const Ref<Object>& object) { return PressPoint(object).has_value(); });
    // When none can be pressed, the first is still given, so that callers can say what covers it.
    return pressable ? pressable : seen.front();
}

bool Session::CanPress(std::string_view target) const {
    const Ref<Object> object = Find(target);
    return object && PressPoint(object) && (!object->Get<Control>() || object->Get<Control>()->IsUsable());
}

Vec2 Session::PointOf(std::string_view target) const {
    if (const auto point = ParsePoint(target)) return *point;
    const Ref<Object> object = Find(target);
    if (!object) throw Failure(std::string(target) + " is not on screen");
    if (const auto point = PressPoint(object)) return *point;
    FailToReach(object);
}

void Session::Shot(const std::string& file) {
    if (!offscreen) offscreen = std::make_unique<Offscreen>();
    offscreen->Capture(options.width, options.height).SavePng(file);
}

void Session::Tap(Ref<Object> object) {
    const auto point = PressPoint(object);
    if (!point) FailToReach(object);
    Tap(*point);
}

// Down and up fall in separate frames.
void Session::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Session::Drag(std::string_view from, std::string_view to) {
    const Vec2 start = PointOf(from);
    if (const auto point = ParsePoint(to)) return Drag(start, *point);
    const Ref<Object> place = Find(to);
    if (!place) throw Failure(std::string(to) + " is not on screen");
    Drag(start, ScreenRect(place).Center());
}

void Session::Drag(Vec2 from, Vec2 to) {
    // Long enough for an item to be lifted even by a short move, and for a list to lose its speed.
    constexpr int kRestFrames = 8;
    Press(from);
    MoveTo(to);
    Frames(kRestFrames);
    Release();
}

void Session::Press(Vec2 point) {
    Input::FeedPress(pointer = point);
    Step();
}

void Session::MoveTo(Vec2 point, int frames) {
    for (int left = frames; left > 0; --left) {
        // Going from x 0 to 80 in 8 frames adds 80/8, then 70/7, and so on. The last step divides
        // by 1, so it covers whatever is left, rounding included.
        Input::FeedMove(pointer += (point - pointer) / static_cast<float>(left));
        Step();
    }
}

void Session::Release() {
    Input::FeedRelease(pointer);
    Step();
}

void Session::Type(const std::string& text) {
    if (!TextField::IsAnyFocused()) throw Failure("no text field has the keyboard");
    Input::FeedText(text);
    Step();
    Input::FeedKey(Key::Enter);
    Step();
}

void Session::SetLevel(int maxLevelGlobal) {
    FinishLoading();
    SaveManager::get->SetLevelValues(0, maxLevelGlobal, R::get->gameLoop, maxLevelGlobal);
    SaveManager::get->SetFirstTutoShown(true);
    SaveManager::get->SetLeftDuringAGame(false);
    LoadMenu();
}

void Session::SetSkills(int count) {
    FinishLoading();
    SaveManager::get->SetTotalSkillsCount(count);
    LoadMenu();
}

void Session::SetPvpRank(int index) {
    FinishLoading();
    SaveManager::get->SetPvpRankIndex(index);
    LoadMenu();
}

void Session::SetCurrency(CurrencyType type, int amount) {
    FinishLoading();
    const Ref<EconomyManager> wallet = R::get->economyManager;
    // The wallet takes a difference: holding 300 and asked for 50, it is given -250.
    wallet->AddCurrency(type, amount - wallet->GetValue(type), PlacementTransaction::NotSpecified, false);
    wallet->SaveAllCurrencyValues();
    if (R::get->mode == Mode::Menu) LoadMenu();
}

void Session::LoadMenu() {
    // The scale is global, so a run's value could otherwise carry over into the menu.
    Time::scale = 1;
    Scenes::Load(kMenuScene);
    Frames(2);
}

}  // namespace zolvane::playtest
