#include "bag/items/item.h"
#include "battle/run/game_manager.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/services/date_time_manager.h"
#include "playtest/player.h"
#include "services/sdk/analytics/analytics_manager.h"
#include "services/sdk/pelmora_runtime.h"

namespace zolvane::playtest {
namespace {

// Out of 100 actions.
constexpr int kWildChance = 10;
constexpr int kDragChance = 8;
constexpr int kDoubleChance = 15;
constexpr int kHurryChance = 40;
constexpr float kDeadEndSeconds = 120;
/// Of game time: a wave ends on its own, by the hero's fall if by nothing else.
constexpr float kLongestWaveSeconds = 600;
/// A screen is taken to have no way out when it stays the same for this many actions for each of its controls: each
/// is then very likely to have been pressed many times.
constexpr int kPressesOfEachControl = 20;
constexpr int kFewestActionsOnAScreen = 200;

/// Keeps account of the rewards that are due once: a run's end pays each currency once, and a daily gift comes once a
/// day. It learns of the payments from the analytics events, which the services raise whatever the player's consent.
class RewardLedger {
public:
    ~RewardLedger() {
        if (analytics) analytics->OnEventTracked.Remove(listener);
    }

    /// A reopened game has analytics of its own.
    void Follow() {
        const Ref<PelmoraRuntime> runtime = PelmoraRuntime::instance;
        if (!runtime || !runtime->analytics || runtime->analytics == analytics) return;
        if (analytics) analytics->OnEventTracked.Remove(listener);
        analytics = runtime->analytics;
        listener = analytics->OnEventTracked.Add([this](const Json& event) { Note(event); });
    }

    /// A clock set back makes the daily gifts due again.
    void Look() {
        const DateTime today = DateTimeManager::GetTodayDateTime();
        if (today < latestDay) std::erase_if(paid, [](const std::string& claim) { return claim.ends_with(kDaily); });
        latestDay = std::max(latestDay, today);
    }

    /// What was paid twice, if anything.
    std::string twice;

private:
    void Note(const Json& event) {
        const Json& data = event["data"];
        if (event["event"].Text() != "item_transaction" || data["transactionType"].Text() != "In") return;
        const std::string placement = data["placement"].Text();
        std::string once;
        if (placement == "GameOver" && R::get) {
            once = "the run " + std::to_string(R::get.Key());
        } else if (placement == "PremiumSubscriptionDailyReward" || placement == "DailyQuestBonus") {
            once = DateTimeManager::GetTodayDateTime().ToIsoString() + kDaily;
        } else {
            return;
        }
        const std::string claim = placement + " in " + data["item"]["itemName"].Text() + " for " + once;
        if (!paid.insert(claim).second && twice.empty()) twice = claim + " was paid twice";
    }

    static constexpr char kDaily[] = ", a day";

    Ref<AnalyticsManager> analytics;
    ListenerId listener = ListenerId::None;
    std::set<std::string> paid;
    DateTime latestDay;
};

/// Looks, after each action, for what would leave a player stuck: a fault, a wave without end, or a screen whose
/// controls all lead back to it.
class Watch {
public:
    /// With the controls among which the next action is chosen.
    void Before(const Session& session, const std::vector<Pressable>& controls) {
        ledger.Follow();
        ledger.Look();
        CheckScreen(session, controls);
    }

    void After(const Session& session) {
        ++actions;
        if (FaultCount() > faultsSeen) Fail(session, "a fault (the log names it)");
        ledger.Look();
        if (!ledger.twice.empty()) Fail(session, ledger.twice);
        CheckWave(session);
    }

private:
    [[noreturn]] void Fail(const Session& session, const std::string& what) const {
        throw Failure(Format("after action {0}, {1}, at {2}", actions, what, session.State().Dump()));
    }

    void CheckWave(const Session& session) {
        const Ref<GameManager> run = R::get ? R::get->game : nullptr;
        // A run's boosters are shown in the battle's phase already, before its wave begins: only a begun wave counts.
        const bool fighting = run && run->phase == GamePhase::Battle && run->battleManager->isOn;
        const std::pair wave{fighting ? R::get.Key() : 0, fighting ? run->currentWave : -1};
        if (std::exchange(lastWave, wave) != wave) waveStart = Time::Now();
        if (fighting && Time::Now() - waveStart > kLongestWaveSeconds) Fail(session, "a wave without end");
    }

    /// A wave changes nothing on the screen for a long time, and so does loading; both are watched otherwise. A battle
    /// whose clock stands still, behind a popup that stops it, is a screen like any other.
    void CheckScreen(const Session& session, const std::vector<Pressable>& controls) {
        const Ref<GameManager> run = R::get ? R::get->game : nullptr;
        const double gameTimeBefore = std::exchange(gameTime, Time::Now());
        const bool waveGoesOn = run && run->phase == GamePhase::Battle && Time::Now() > gameTimeBefore;
        if (waveGoesOn || Scenes::IsLoadPending()) {
            screen.clear();
            return;
        }
        std::vector<std::string> paths{Scenes::CurrentName()};
        for (const Pressable& control : controls) paths.push_back(control.object->Path());
        std::ranges::sort(paths);
        const std::string now = Join(paths, "\n");
        if (std::exchange(screen, now) != now) actionsOnScreen = 0;
        if (++actionsOnScreen >= std::max(kFewestActionsOnAScreen, kPressesOfEachControl * Count(controls)))
            Fail(session, Format("a screen without a way out, with {0} controls", Count(controls)));
    }

    RewardLedger ledger;
    int actions = 0;
    int faultsSeen = FaultCount();
    std::pair<std::uint64_t, int> lastWave{0, -1};
    double waveStart = Time::Now();
    std::string screen;
    int actionsOnScreen = 0;
    double gameTime = Time::Now();
};

class Prankster {
public:
    explicit Prankster(Session& session) : session(session), draws(Random::Range(0, 1 << 30)) {}

    void Act() {
        if (TextField::IsAnyFocused())
            session.Type(draws.Pick(std::vector<std::string>{"", "7", "-5", "99999999999", "<size=9>Zoë", " "}));
        const std::vector<Pressable> controls = AwaitControls();
        watch.Before(session, controls);
        const Pressable control = draws.Pick(controls);
        if (Chance(kWildChance)) {
            session.Tap(AnyPoint());
        } else if (control.object->Get<Item>() && !Chance(kWildChance)) {
            session.Drag(control.point, Chance(kWildChance) ? AnyPoint() : PointInWorld(controls));
        } else if (Chance(kDragChance)) {
            session.Drag(control.point, AnyPoint());
        } else {
            session.Tap(control.point);
            if (Chance(kDoubleChance)) session.Tap(control.point);
        }
        session.Frames(Chance(kHurryChance) ? draws.Range(0, 6) : draws.Range(10, 50));
        watch.After(session);
    }

private:
    bool Chance(int percent) { return draws.Range(0, 100) < percent; }
    Vec2 AnyPoint() { return {draws.Range(0.0f, Screen::Width()), draws.Range(0.0f, Screen::Height())}; }

    /// Near another item or a cell of the bag.
    Vec2 PointInWorld(const std::vector<Pressable>& controls) {
        const auto inWorld =
            Where(controls, [](const Pressable& control) { return !control.object->GetInParents<Canvas>(); });
        return draws.Pick(inWorld).point + draws.InsideUnitCircle() * (kPixelsPerUnit / 2);
    }

    std::vector<Pressable> AwaitControls() {
        constexpr float kGlanceSeconds = 0.25f;
        for (float waited = 0; waited < kDeadEndSeconds; waited += kGlanceSeconds) {
            if (auto controls = Pressables(); !controls.empty()) return controls;
            session.Wait(kGlanceSeconds);
        }
        throw Failure("nothing can be pressed at " + session.State().Dump());
    }

    Session& session;
    RandomGenerator draws;
    Watch watch;
};

}  // namespace

void Monkey(Session& session, int actions) {
    Prankster prankster(session);
    for (int action = 0; action < actions; ++action) prankster.Act();
}

}  // namespace zolvane::playtest
