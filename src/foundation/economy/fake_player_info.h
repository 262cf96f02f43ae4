#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// How hard a generated league player tries, from most to least.
NAMED_ENUM(FakePlayerType, Whale, Dolphin, Normal, Nullos);

/// One row of a league or PvP leaderboard. League rows are saved under these field names.
struct FakePlayerInfo {
    FakePlayerType type = FakePlayerType::Whale;
    std::string fullName;
    int pointsCurveIndex = 0;
    std::string characterID;
    std::string skinID;
    std::vector<std::string> inventory;
    int currentPoints = 0;
    bool isRealPlayer = false;

    JSON_FIELDS(type, fullName, pointsCurveIndex, characterID, skinID, inventory, currentPoints, isRealPlayer);
};

}  // namespace zolvane
