/*
 * Copies a league's name, icon and colour onto the plate, replacing whatever was shown before.
 */
#include "ui_ingame/widgets/league_cartel.h"

#include "foundation/economy/social_mode_settings.h"

namespace zolvane {

void LeagueCartel::Setup(const SocialModeLeagueData& league) {
    leagueNameText->SetText(league.fullName());
    leagueIcon->sprite = league.icon;
    background->color = league.color;
}

}  // namespace zolvane
