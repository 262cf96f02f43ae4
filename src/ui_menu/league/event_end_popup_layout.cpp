/*
 * Builds the event end popup, with the place, the league's emblem and name, a row of reward places
 * and the claim button, and binds them to the popup's fields and to GetRewards.
 */
#include "ui_ingame/widgets/currency_widgets.h"
#include "ui_kit/kit.h"
#include "ui_menu/league/event_end_popup.h"

namespace zolvane {

using namespace kit;

Ref<SocialModeEventEndPopup> BuildSocialModeEventEndPopup() {
    // As adds each place to currencyRewards, whose order is thus the order in the row; ShowForRank
    // hides those that get no reward.
    constexpr int kRewardPlaces = 4;
    const auto popup = Node("PopupEventEnd").Add<SocialModeEventEndPopup>();
    const Node rewards = Row("Rewards");
    for (int i = 0; i < kRewardPlaces; ++i)
        rewards.Holds({Node(BuildGenericCurrencyCartel(200)).As(popup->currencyRewards)});

    PopupFrame(
        popup,
        Dialog("SocialMode.PopupEnd.Title", Tone::Blue)
            .Holds({
                Row("Place").Holds({
                    Caption("Caption", "SocialMode.YourPlace", kHeading).FitWidth(560),
                    Label("Number", kHuge).FitWidth().Tint(kGold).As(popup->rankText),
                }),
                Showcase().Holds({Icon("Emblem", {}, 300).As(popup->leagueIcon)}),
                Label("League", kHeading).Width(kDialogContentWidth).As(popup->leagueNameText),
                rewards,
                TextButton("Claim", Tone::Gold, "Generic.Claim").OnClick(popup, &SocialModeEventEndPopup::GetRewards),
            }));
    return popup;
}

}  // namespace zolvane
