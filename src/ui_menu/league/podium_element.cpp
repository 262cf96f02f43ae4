/*
 * Fills one podium step with a player's portrait, name, score and the rewards of that place, and
 * can be called again for another player.
 */
#include "ui_menu/league/podium_element.h"

#include "foundation/boot/r.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/economy/fake_player_info.h"
#include "ui_ingame/widgets/currency_widgets.h"
#include "ui_ingame/widgets/hero_portrait.h"
#include "ui_menu/league/league_display.h"

namespace zolvane {

void PodiumElement::SetUp(const FakePlayerInfo& info, const std::vector<CurrencyWithAmount>& rewards) {
    heroPortrait->Setup(SkinOf(info));
    playerNameText->SetLiteralText(info.fullName);
    playerScoreText->SetText(
        Format("<voffset=0.025em><size=90%>{0}</size></voffset> <voffset=-0.05em><size=120%>{1}</size></voffset>",
               info.currentPoints, R::get->economyManager->GetCurrency(CurrencyType::EventScore).SpriteTag()));

    // In the lowest league the keys round down to none.
    const auto won = Where(rewards, [](const CurrencyWithAmount& reward) { return reward.amount > 0; });
    // Goes over the tiles, not the rewards, so that a tile left on by an earlier SetUp is switched
    // off. With three tiles and two rewards won, the third tile is hidden; rewards beyond the last
    // tile are not shown.
    for (int index = 0; index < Count(currencyRewards); ++index) {
        const Ref<GenericCurrencyCartel> tile = currencyRewards.at(index);
        tile->object->SetActive(index < Count(won));
        if (index >= Count(won)) continue;
        tile->Init(won.at(index).currency, won.at(index).amount);
        tile->Show();
    }
}

}  // namespace zolvane
