/*
 * Turns league data into what the screens show: a player's skin and the text of a long time span.
 */
#include "ui_menu/league/league_display.h"

#include "foundation/boot/r.h"
#include "foundation/content/game_settings.h"
#include "foundation/economy/fake_player_info.h"
#include "foundation/services/localization.h"
#include "foundation/stats/character_data.h"

namespace zolvane {

// The fallback needs heroesData not to be empty.
Shared<CharacterSkinData> SkinOf(const FakePlayerInfo& player) {
    const Shared<CharacterData> hero = R::get->GS->GetCharacterData(player.characterID);
    return (hero ? hero : R::get->GS->heroesData.at(0))->GetSkinData(player.skinID);
}

// Hours() leaves out whole days: a span of 53 hours gives 2 and 5.
std::string DaysAndHoursLeft(TimeSpan span) {
    return Format("{0}{1} {2}{3}", span.Days(), Localization::GetTranslation("SocialMode.DayAnd"), span.Hours(),
                  Localization::GetTranslation("SocialMode.HoursRemaining"));
}

}  // namespace zolvane
