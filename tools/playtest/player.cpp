#include "playtest/player.h"

#include "bag/grid/bag.h"
#include "bag/grid/bag_zone.h"
#include "bag/items/item.h"
#include "battle/run/game_manager.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/economy/economy_manager.h"
#include "meta/pvp/pvp_manager.h"
#include "playtest/packer.h"
#include "services/bridges/zolvane_iap.h"

namespace zolvane::playtest {
namespace {

constexpr float kGlanceSeconds = 0.25f;
/// A wave, or a screen, that goes on for longer than this is taken to be stuck.
constexpr float kPatienceSeconds = 600;

/// The controls that lead on, best first. Any upgrade card is taken before its shop is left.
constexpr std::string_view kWaysOn[] = {"Resume", "Chest", "NoThanks", "Decline", "Pick",  "Buy",    "Next", "Start",
                                        "Open",   "Claim", "Continue", "Ok",      "Close", "Cancel", "Back"};

bool IsInMenu() {
    return R::get && R::get->mode == Mode::Menu && !Scenes::IsLoadPending();
}
Ref<GameManager> Run() {
    return R::get ? R::get->game : nullptr;
}

std::optional<Pressable> Named(const std::vector<Pressable>& controls, std::string_view name) {
    const auto found =
        std::ranges::find_if(controls, [&](const Pressable& control) { return control.object->name == name; });
    return found == controls.end() ? std::nullopt : std::optional(*found);
}

class Player {
public:
    explicit Player(Session& session) : session(session) {}

    /// Looks at the screen and does one thing. In the menu it leaves a clear map alone unless it is to start a run.
    void Act(bool startRun) {
        CheckProgress();
        const Ref<GameManager> run = Run();
        if (run && run->battleManager->isOn && !run->playerDead && Time::scale > 0) {
            ThawItems(*run);
        } else {
            UseControls(startRun);
        }
        session.Wait(kGlanceSeconds);
    }

private:
    void UseControls(bool startRun) {
        const auto controls = Pressables();
        if (Named(controls, "Fight") || HasLootToPack(controls)) return PackAndFight();
        if (const auto play = Named(controls, "Play"); play && IsInMenu()) {
            if (startRun) session.Tap(play->point);
            return;
        }
        for (const std::string_view name : kWaysOn) {
            if ((name == "Buy" || name == "Open" || name == "Claim") && IsInMenu() && Named(controls, "TabBattle"))
                continue;
            for (const Pressable& control : controls) {
                // A card that is too dear stays pressable; each is tried once.
                if (control.object->name != name || (name == "Buy" && !tried.insert(control.object.Key()).second))
                    continue;
                return session.Tap(control.point);
            }
        }
        // A premium player gets a run's full reward without a video, and so has nothing to decline.
        if (const auto reward = Named(controls, "GetReward"); reward && ZolvaneIAP::get->HasPremium())
            return session.Tap(reward->point);
        if (const auto tab = Named(controls, "TabBattle")) session.Tap(tab->point);
    }

    /// The fight button is disabled while the bag cannot fight.
    static bool HasLootToPack(const std::vector<Pressable>& controls) {
        return Run() && Run()->phase == GamePhase::Loot && Any(ActiveObjects("Fight"), IsOnScreen) &&
               Any(controls, [](const Pressable& control) { return static_cast<bool>(control.object->Get<Item>()); });
    }

    void PackAndFight() {
        constexpr float kLootLandingSeconds = 1;
        session.Wait(kLootLandingSeconds);
        if (PvpManager::IsInPvp()) {
            ShopForRound(session);
        } else {
            ArrangeLoot(session);
        }
        if (session.CanPress("Fight")) session.Tap("Fight");
    }

    void ThawItems(const GameManager& run) {
        for (const Ref<Item>& item : CopyOf(run.bagZone->bag->currentItems)) {
            if (!item || !item->frozen) continue;
            if (const auto point = PressPoint(item->object)) session.Tap(*point);
        }
    }

    void CheckProgress() {
        const std::pair place{R::get.Key(), Run() ? Run()->currentWave : 0};
        if (std::exchange(lastPlace, place) != place) {
            arrivedAt = Time::RealNow();
            tried.clear();
        }
        if (Time::RealNow() - arrivedAt < kPatienceSeconds) return;
        std::vector<std::string> paths;
        for (const Pressable& control : Pressables()) paths.push_back(control.object->Path());
        throw Failure("stuck at " + session.State().Dump() + " with: " + Join(paths, ", "));
    }

    Session& session;
    std::set<std::uint64_t> tried;
    std::pair<std::uint64_t, int> lastPlace;
    double arrivedAt = Time::RealNow();
};

}  // namespace

void ShopForRound(Session& session, const ShoppingHabits& habits) {
    constexpr float kOfferLandingSeconds = 1.5f;
    const Ref<PvpManager> pvp = Run()->pvpManager;
    const auto press = [&](std::string_view button) {
        session.Tap(button);
        session.Wait(kOfferLandingSeconds);
    };
    // A new offer is only worth its price with enough left to buy from it.
    const auto mayReroll = [&] {
        return R::get->economyManager->GetValue(CurrencyType::Ingame) >= 2 * pvp->settings->maxRerollPrice &&
               session.CanPress("PvpShopBar/Reroll");
    };

    const int tiersWanted = CountIf(habits.tierRounds, [&](int round) { return round <= pvp->GetPvpWave(); });
    if (pvp->tierUpgradeLevel < tiersWanted && session.CanPress("UpgradeShop")) press("UpgradeShop");
    ArrangeLoot(session);
    for (int reroll = 0; reroll < habits.rerollsEachRound && mayReroll(); ++reroll) {
        press("PvpShopBar/Reroll");
        ArrangeLoot(session);
    }
}

void PlayUntil(Session& session, const std::function<bool()>& done) {
    for (Player player(session); !done();) player.Act(true);
}

void DismissPopups(Session& session) {
    // Popups may follow one another, or come after a moment.
    constexpr int kClearGlances = 6;
    Player player(session);
    for (int clear = 0; clear < kClearGlances;) {
        player.Act(false);
        clear = IsInMenu() && session.CanPress("Play") ? clear + 1 : 0;
    }
}

void Play(Session& session, int runs) {
    const auto ended = [&] { return session.tally.runsWon + session.tally.runsLost; };
    const int goal = ended() + runs;
    PlayUntil(session, [&] { return ended() >= goal && IsInMenu(); });
    DismissPopups(session);
}

}  // namespace zolvane::playtest
