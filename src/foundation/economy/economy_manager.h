#pragma once

#include "foundation/economy/economy_global_config.h"
#include "foundation/economy/placement_transaction.h"
#include "foundation/prelude.h"

namespace zolvane {

/// The wallet of the running scene, and the way to the economy's tuning. Every gain and spend goes through AddCurrency.
/// In the menu each change is saved at once; in a run nothing is saved before SaveAllCurrencyValues, so that a run left
/// in mid-wave goes back to its last saved state as a whole.
class EconomyManager : public Component {
public:
    /// Loads the wallet from the save.
    void Init();
    /// Takes over the amounts of a save that another device has changed. The run's own coins stay.
    void RereadWallet();

    int GetValue(CurrencyType currencyType) const;
    /// A negative amount spends, down to 0 at most. Gives the new amount, or -1 when the change failed.
    int AddCurrency(CurrencyType currencyType, int amountAdded, PlacementTransaction placement, bool shouldAnalytics);
    /// The two halves of AddCurrency, for a screen that grants at once and shows the gain later: the change is made
    /// (and saved, in the menu) without a word, and the quests, analytics, sounds and listeners hear of it when the
    /// screen announces it.
    void ApplyUnannounced(CurrencyType currencyType, int amountAdded);
    void Announce(CurrencyType currencyType, int amountAdded, PlacementTransaction placement, bool shouldAnalytics);
    /// Saved at once in either scene.
    int ResetCurrency(CurrencyType currencyType);
    void SaveAllCurrencyValues() const;
    /// By save key.
    OrderedMap<std::string, int> GetSavableCurrencyValues() const;

    /// An empty record for a currency that is not set up.
    const Currency& GetCurrency(CurrencyType type) const;
    std::string GetSoundString(CurrencyType type) const { return GetCurrency(type).soundWhenGained; }

    bool CanAffordCharacterPerkUpgrade(int level) const;
    bool CanAffordCharacterAscensionUpgrade(CurrencyType currency, int level) const;
    /// What the wallet lacks of each price; those that it covers are left out.
    std::vector<CurrencyWithAmount> MissingFor(const std::vector<CurrencyWithAmount>& prices) const;
    /// The gems that make up for these missing amounts.
    static int CurrencyToHard(const std::vector<CurrencyWithAmount>& missing);

    Shared<LootsEconomyData> LootsEconomy() const { return GlobalConfig->LootsEconomyDatas.at(0); }
    Shared<CostsEconomyData> CostsEconomy() const { return GlobalConfig->CostsEconomyDatas.at(0); }
    Shared<ShopEconomyData> ShopEconomy() const { return GlobalConfig->ShopEconomyDatas.at(0); }

    Shared<EconomyGlobalConfig> GlobalConfig;
    /// After each AddCurrency, with the new amount in place.
    Event<> onCurrencyValueChange;

private:
    void ApplyChange(CurrencyType type, int amountAdded);
    void AnnounceChange(CurrencyType type, int amountAdded, PlacementTransaction placement, bool shouldAnalytics);
};

}  // namespace zolvane
