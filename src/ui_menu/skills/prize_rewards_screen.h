#pragma once

#include "foundation/economy/loots_economy_data.h"
#include "foundation/prelude.h"

namespace zolvane {

class GenericCurrencyCartel;
class GiftReveal;

/// Reveals a prize of the skill wheel, which the wheel granted with the upgrade that won it. Currencies fly to their
/// counters at Continue, which also lets the wheel go on to present that upgrade.
class MainMenuUpgradesPrizeRewardsScreen : public Component {
public:
    Ref<GiftReveal> gift;
    Ref<Object> currenciesCont;
    Ref<GenericCurrencyCartel> singleCurrencyRewardCartel;
    /// At least as many as the jackpot has currencies.
    std::vector<Ref<GenericCurrencyCartel>> listCurrencyCartels;
    Ref<Object> buttonContinue;

    void Show(const SkillWheelPrize& prize);
    void ShowAsSkin(Shared<SkinData> skin);
    void ShowAsCurrencies(std::vector<CurrencyWithAmount> rewards);
    void Hide() { object->SetActive(false); }
    void ClickButtonContinue();

private:
    void StartShow(bool currenciesOnly);
    Sequence AnimShowSkin();
    Sequence AnimShowCurrencies();
    bool HasJackpot() const { return Count(currencyRewards) > 1; }
    Ref<GenericCurrencyCartel> CartelOf(int reward) const;

    std::vector<CurrencyWithAmount> currencyRewards;
};

Ref<MainMenuUpgradesPrizeRewardsScreen> BuildPrizeRewardsScreen();

}  // namespace zolvane
