#pragma once

#include "foundation/prelude.h"

namespace zolvane {

struct SocialModeLeagueData;

/// A league's emblem and name, on a plate in its colour.
class LeagueCartel : public Component {
public:
    Ref<Text> leagueNameText;
    Ref<Image> background;
    Ref<Image> leagueIcon;

    void Setup(const SocialModeLeagueData& league);
};

/// 620 by 130.
Ref<LeagueCartel> BuildLeagueCartel();

}  // namespace zolvane
