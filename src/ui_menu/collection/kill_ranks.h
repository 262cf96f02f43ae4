#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class Enemy;

/// One of the rewards for defeating many enemies of a kind, as the save has it now.
struct KillRank {
    int index = 0;
    int threshold = 0;
    /// In gold.
    int reward = 0;
    bool reached = false;
    bool claimed = false;

    bool IsWaiting() const { return reached && !claimed; }
};

/// Lowest first. A kind whose thresholds or rewards cannot be read has none.
std::vector<KillRank> KillRanksOf(const Enemy& enemy);

}  // namespace zolvane
