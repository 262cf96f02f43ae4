/*
 * Fills one row either as a rank of the PvP ladder or as a player's standing. The two Setup
 * overloads switch the score and the tick to suit, and both hand the rewards to the same badges. A
 * ladder row gets its emblem and background from ShowEmblem, in a separate call.
 */
#include "ui_ingame/widgets/leaderboard_item.h"

#include "foundation/economy/fake_player_info.h"
#include "foundation/services/localization.h"
#include "ui_ingame/widgets/currency_widgets.h"
#include "ui_kit/kit.h"

namespace zolvane {

void LeaderboardItem::Setup(const std::vector<CurrencyWithAmount>& rewards, int rankIndex, bool validated) {
    textName->SetText(Localization::GetTranslation("Pvp.rank") + " " + ToText(rankIndex));
    textRank->SetText({});
    scoreCartel->SetActive(false);
    currencyValidatedImage->object->SetActive(validated);
    // An empty list hides every badge, which leaves the room to the tick.
    SetupRewards(validated ? std::vector<CurrencyWithAmount>() : rewards);
}

void LeaderboardItem::Setup(const FakePlayerInfo& player, int rank, const std::vector<CurrencyWithAmount>& rewards) {
    background->sprite = kit::Toned("card", player.isRealPlayer ? kit::Tone::Blue : kit::Tone::Dark);
    textRank->SetText(ToText(rank));
    textScore->SetText(ToText(player.currentPoints));
    textName->SetLiteralText(player.fullName);
    textRank->color = textName->color = player.isRealPlayer ? playerTextColor : fakePlayersTextColor;
    scoreCartel->SetActive(true);
    // Clears a tick that an earlier use of the row as a rank may have left.
    currencyValidatedImage->object->SetActive(false);
    SetupRewards(rewards);
}

void LeaderboardItem::ShowEmblem(Sprite picture, bool isPlayersRank) {
    emblem->sprite = picture;
    emblem->object->SetActive(true);
    // The rank overload of Setup does not touch the background, so the player's own rank is marked
    // here.
    background->sprite = kit::Toned("card", isPlayersRank ? kit::Tone::Blue : kit::Tone::Dark);
}

void LeaderboardItem::SetupRewards(const std::vector<CurrencyWithAmount>& rewards) {
    // Goes by the badges, not the rewards: with three badges, two rewards hide the third badge,
    // and of five rewards the first three are shown.
    for (int index = 0; index < Count(currencyRewards); ++index) {
        const Ref<GenericCurrencyCartel> badge = currencyRewards.at(index);
        if (index < Count(rewards)) {
            badge->Init(rewards.at(index).currency, rewards.at(index).amount);
            // Init leaves the icon and amount hidden, so Show has to follow it.
            badge->Show(false);
        } else {
            badge->Hide();
        }
    }
}

}  // namespace zolvane
