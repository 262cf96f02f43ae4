#pragma once

#include "foundation/economy/currency_type.h"
#include "foundation/economy/shop_upgrade_data.h"
#include "foundation/prelude.h"

namespace zolvane {

struct UpgradesSave;

/// One offer of the upgrade shop.
struct ShopUpgrade {
    bool special = false;
    /// Empty when there was nothing left to offer.
    Shared<ShopUpgradeData> data;
    /// The levels bought so far.
    int level = 0;
    int maxLevel = 0;
    int price = 0;

    /// `emptyOOS`: an offer without data stands in the special one's place.
    void Init(Shared<ShopUpgradeData> upgradeData, bool emptyOOS);
};

/// The shop that opens every few waves, and the levels bought there, which last for the run. It draws the offers; the
/// popup shows them and takes the payment. Reached as `R::get->game->upgradesManager`.
class UpgradesManager : public Component {
public:
    static constexpr CurrencyType UpgradeCurrencyType = CurrencyType::Ingame;

    UpgradesManager();

    std::vector<Shared<ShopUpgradeData>> statUpgradesData;
    std::vector<Shared<ShopUpgradeData>> specialUpgradesData;
    /// By id, stat upgrades first.
    OrderedMap<std::string, Shared<ShopUpgradeData>> dicoUpgrades;
    OrderedMap<std::string, int> dicoUpgradesLevel;
    std::vector<Shared<ShopUpgrade>> currentShopUpgrades;

    void Init();

    int GetUpgradeLevel(const std::string& ID) const { return dicoUpgradesLevel.value_or(ID, 0); }
    int GetStatUpgradeLevel(StatType type) const;
    void AddUpgrade(const std::string& id) { ++dicoUpgradesLevel[id]; }
    void ApplyInstantUpgrade(Shared<ShopUpgrade> upgrade);
    /// What the next level gives or, for the summary, what those bought do.
    std::string ComputeUpgradeDesc(Shared<ShopUpgrade> upgrade, bool isSummary) const;
    std::vector<std::string> GetAllUpgradeNames() const;

    void ShowGameplayUpgrades(bool fromReroll);
    bool IsFirstEverUpgradesShop() const;
    void RerollShop();
    /// Closes the shop and goes on to the loot.
    void HideShop();
    int UpgradesTotalCost() const;
    bool PlayerCanAffordAllItems() const;

    UpgradesSave GetUpgradesState() const;
    void RestoreUpgrades(const UpgradesSave& save);

private:
    void ShowForcedFirstUpgrades();
    void AddOffer(Shared<ShopUpgradeData> data, bool special);
    Shared<ShopUpgradeData> DrawFrom(const std::vector<Shared<ShopUpgradeData>>& table) const;
    bool CanOffer(Shared<ShopUpgradeData> data) const;

    std::vector<int> indexOfBagSlotsUnlocked;
};

}  // namespace zolvane
