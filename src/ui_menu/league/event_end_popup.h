#pragma once

#include "foundation/prelude.h"

#include "foundation/economy/currency_type.h"
#include "ui_kit/popup_base.h"

namespace zolvane {

class GenericCurrencyCartel;

/// Closes a league event: the player's final rank, the league that they go on in, and the rank's rewards to collect.
class SocialModeEventEndPopup : public PopupBase {
public:
    Ref<Text> rankText;
    Ref<Text> leagueNameText;
    Ref<Image> leagueIcon;
    std::vector<Ref<GenericCurrencyCartel>> currencyRewards;

    /// `rank` counts from 0.
    void ShowForRank(int rank);
    /// Pays, promotes and closes.
    void GetRewards();

private:
    int NextLeague() const;

    std::vector<CurrencyWithAmount> rewards;
    bool getsPromoted = false;
};

Ref<SocialModeEventEndPopup> BuildSocialModeEventEndPopup();

}  // namespace zolvane
