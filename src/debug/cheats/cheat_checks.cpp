/*
 * Guards cheats by parsing typed input, testing the game's mode and phase, and catching
 * exceptions. Failed checks log and return false or an empty optional, leaving the caller to stop.
 */
#include "debug/cheats/cheat_checks.h"

#include "battle/run/game_manager.h"
#include "foundation/boot/r.h"

namespace zolvane::cheats {
namespace {

void LogFailure(std::string_view reason) {
    Log::Error("Error in cheats menu :{}", reason);
}

bool Need(bool rightPlace) {
    if (!rightPlace) Log::Error("Wrong game phase or mode baybay");
    return rightPlace;
}

}  // namespace

// Only exceptions derived from std::exception are caught; others pass through.
void Guarded(const Action& cheat) {
    try {
        cheat();
    } catch (const std::exception& error) {
        LogFailure(error.what());
    }
}

std::optional<int> TypedNumber(Ref<TextField> field) {
    const std::optional<int> number = TryParseInt(field->GetText());
    if (!number) LogFailure(Format("\"{0}\" is not an integer", field->GetText()));
    return number;
}

std::optional<int> TypedCount(Ref<TextField> field) {
    const std::optional<int> number = TypedNumber(field);
    // An empty result goes straight back, as TypedNumber has already logged it.
    if (!number || *number >= 0) return number;
    LogFailure(Format("{0} is negative", *number));
    return std::nullopt;
}

// Only the upper bound is tested: 9999 passes, 10000 fails, and so would a negative number pass.
bool NeedSaneLevel(int level) {
    constexpr int kHighestLevel = 9999;
    if (level > kHighestLevel) LogFailure(Format("{0} is above {1}", level, kHighestLevel));
    return level <= kHighestLevel;
}

bool NeedMenu() {
    return Need(R::get->mode == Mode::Menu);
}

bool NeedRun() {
    return Need(R::get->mode == Mode::Game);
}

bool NeedLootPhase() {
    // The mode is tested first, so the game is only touched during a run.
    return Need(R::get->mode == Mode::Game && R::get->game->phase == GamePhase::Loot);
}

}  // namespace zolvane::cheats
