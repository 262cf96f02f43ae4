#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// The names are the keys of the save.
NAMED_ENUM(AchievementType, Pandemic, CursedKing, CursedKnight, Resurrection, Jedi, IceStatue, Specialist, Bmovie,
           InsectWithStyle, VampireLord, NinjaMaster, Doctor, Overreaction, Investor, SolidSnake, BogQueen, IceQueen,
           CoolKid, CulinaryDelicacy, CleverCounter, OnePunchMan, Nice, RattingOut, Slowmo, Duel, BudgetSpiderman,
           PerfectDefense, SacredDuty, Over9000, CounterAttack, ClimateChange, GetLucky, Acrobat);

/// A feat that is rewarded once; the player knows them as challenges.
struct Achievement {
    std::string titleKey;
    std::string descriptionKey;
    Sprite icon;
    AchievementType type = AchievementType::Pandemic;
    int rewardAmount = 0;  // gems
    bool active = false;   // an inactive one is never watched

    void SetType(AchievementType newType) { type = newType; }
    bool operator==(const Achievement&) const = default;
    JSON_FIELDS(titleKey, descriptionKey, icon, type, rewardAmount, active);
};

/// Every achievement, in the collection's order.
struct AchievementsSO {
    std::vector<Achievement> achievements;

    JSON_FIELDS(achievements);
};

}  // namespace zolvane
