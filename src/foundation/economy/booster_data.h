/*
 * Holds the settings of a booster as they are read from JSON: what it is, how it looks, how long
 * it lasts and how often it may be had. Titles and descriptions are stored as text keys and
 * translated on request.
 */
#pragma once

#include "foundation/economy/booster_types.h"
#include "foundation/prelude.h"

namespace zolvane {

struct BoosterDuration {
    BoosterDurationType type = BoosterDurationType::Run;
    // Used for the duration text unless the type is Run.
    int durationInMinutes = 0;

    JSON_FIELDS(type, durationInMinutes);
};

/// A bonus offered before a run.
struct BoosterData {
    BoosterType type = BoosterType::SoftBet;
    BoosterRarity rarity = BoosterRarity::Common;
    Sprite icon;
    std::string title_key;
    std::string description_key;
    BoosterDuration duration;
    int limitPer12h = 0;  // 0 or less: no limit

    std::string GetTitle() const;
    std::string GetDescription() const;
    std::string GetDurationString() const;

    JSON_FIELDS(type, rarity, icon, title_key, description_key, duration, limitPer12h);
};

}  // namespace zolvane
