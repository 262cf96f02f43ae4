#pragma once

#include "playtest/session.h"

namespace zolvane::playtest {

/// How a player spends in the PvP shop.
struct ShoppingHabits {
    int rerollsEachRound = 3;
    /// The rounds, from 0, from which the shop's next tier is bought.
    std::vector<int> tierRounds = {2, 5};
};

/// Buys and packs for the coming PvP round, short of starting it.
void ShopForRound(Session& session, const ShoppingHabits& habits = {});

/// A sensible player, by pointer alone: from any screen it starts or resumes the furthest level, packs the loot,
/// fights, declines offers, and ends back in the menu with its popups closed. It throws when it is stuck.
void Play(Session& session, int runs);

/// The same player, for as long as a condition is false: `PlayUntil(session, [] { return wave == 3; })`.
void PlayUntil(Session& session, const std::function<bool()>& done);

/// In the menu, closes whatever covers the map.
void DismissPopups(Session& session);

/// Seeded taps and drags, mostly on what can be pressed; some are doubled, and some come in mid-animation. It throws
/// when a screen offers no way on.
void Monkey(Session& session, int actions);

}  // namespace zolvane::playtest
