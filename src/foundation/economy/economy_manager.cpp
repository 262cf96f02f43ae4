/*
 * Keeps the amounts in GlobalConfig->currenciesAmount in step with the save and tells the game
 * about changes. Init must fill that map first, because ApplyChange throws for a currency that is
 * not in it. A gain or spend passes through ApplyChange, which clamps and stores it, then
 * AnnounceChange, which informs quests, analytics, sound and listeners, and last the wallet
 * display. AddCurrency runs these in one go, while ApplyUnannounced and Announce split them.
 * RereadWallet and ResetCurrency write to the map directly and skip the announcement steps.
 */
#include "foundation/economy/economy_manager.h"

#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/economy/costs_economy_data.h"
#include "foundation/economy/shop_economy_data.h"
#include "foundation/economy/wallet_display.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/sound_manager.h"
#include "meta/quests/quests_manager.h"
#include "services/bridges/zolvane_analytics.h"
#include "services/sdk/pelmora.h"

namespace zolvane {

namespace {

// Limits the gems counted for a single missing currency, not the total of CurrencyToHard.
constexpr int kMaxHardPerCurrency = 9999;

bool InMenu() {
    return R::get->mode == Mode::Menu;
}

/// Nothing for a currency that gems cannot stand in for.
std::optional<std::int64_t> HardValueOf(const CurrencyWithAmount& missing) {
    const EconomySettings& ratios = RemoteConfigsLoader::EconomySettings;
    // Widened to 64 bits so that the multiplications below cannot overflow an int.
    const std::int64_t amount = missing.amount;
    // For Soft and Ingame the ratio is the number of units that one gem replaces, rounded down: at
    // a ratio of 100, 250 missing units give 2. The other currencies multiply instead, as their
    // ratios are gems per unit. A ratio of 0 gives 0 here, which CurrencyToHard raises to 1.
    const auto dividedBy = [amount](int ratio) { return ratio == 0 ? 0 : amount / ratio; };

    if (missing.currency == CurrencyType::Soft) return dividedBy(ratios.RatioHardSoft);
    if (missing.currency == CurrencyType::Ingame) return dividedBy(ratios.RatioHardIngame);
    if (missing.currency == CurrencyType::HeroToken) return amount * ratios.RatioHardHeroToken;
    if (missing.currency == CurrencyType::GatchaCoin) return amount * ratios.RatioHardGatchaCoin;
    if (IsBlueprint(missing.currency)) return amount * ratios.RatioHardBlueprint;
    if (IsHeroShard(missing.currency)) return amount * ratios.RatioHardShardHero;
    // Gems themselves, keys, event currencies and XP end here, and CurrencyToHard adds nothing for
    // them.
    return std::nullopt;
}

}  // namespace

void EconomyManager::Init() {
    const Ref<SaveManager> save = SaveManager::get;
    // Without this, a second Init on the same config would find each type already present and
    // throw below as if it were set up twice.
    GlobalConfig->currenciesAmount.clear();
    for (const Currency& currency : GlobalConfig->currenciesSetup) {
        if (!GlobalConfig->currenciesAmount.emplace(currency.type, save->GetCurrencyValue(currency.playerPrefs))
                 .second) {
            throw std::invalid_argument(fmt::format("The currency {} is set up twice", currency.type));
        }
    }
    // Covers a save that already holds hero tokens but lacks the flag, since ApplyChange sets the
    // flag only when tokens are gained.
    if (!save->HasReceivedFirstHeroToken() && GetValue(CurrencyType::HeroToken) > 0)
        save->SetReceivedFirstHeroToken(true);
    if (ShopEconomy()->NoAdPurchase->AlreadyBought() || save->GetHasBoughtNoAds()) Pelmora::EnablePremium();

    CostsEconomy()->InitSpecialSkinsPrices();
    CostsEconomy()->InitCharactersSpecialPrices();
}

void EconomyManager::RereadWallet() {
    for (const Currency& currency : GlobalConfig->currenciesSetup) {
        const int saved = SaveManager::get->GetCurrencyValue(currency.playerPrefs);
        // Skipping equal amounts spares the display a needless refresh. A differing amount is
        // written as saved, without quest progress, analytics or sound.
        if (currency.type == CurrencyType::Ingame || saved == GetValue(currency.type)) continue;
        GlobalConfig->currenciesAmount.at(currency.type) = saved;
        wallet_display::ShowChange(currency.type, saved, false);
    }
    // Raised once after the whole loop, so listeners never see a half-updated wallet. It is raised
    // even when no amount differed.
    onCurrencyValueChange();
}

int EconomyManager::GetValue(CurrencyType currencyType) const {
    const auto found = GlobalConfig->currenciesAmount.find(currencyType);
    if (found != GlobalConfig->currenciesAmount.end()) return found->second;
    // A currency outside the wallet counts as 0 for readers, so a price check simply finds it
    // lacking, whereas ApplyChange throws for it.
    Log::Info("Error when getting currency {} value. Details : it is not in the wallet", currencyType);
    return 0;
}

int EconomyManager::AddCurrency(CurrencyType currencyType, int amountAdded, PlacementTransaction placement,
                                bool shouldAnalytics) {
    try {
        ApplyChange(currencyType, amountAdded);
        AnnounceChange(currencyType, amountAdded, placement, shouldAnalytics);
    } catch (const std::exception& error) {
        Log::Error("Error caught when adding currency. Details: \n{}", error.what());
        return -1;
    }
    // Guarded apart from the change itself: a failing display is only logged, and the caller still
    // gets the new amount. An exception in the block above gives -1 and skips the display.
    try {
        wallet_display::ShowChange(currencyType, GetValue(currencyType), amountAdded > 0);
    } catch (const std::exception& error) {
        Log::Error(
            "Error caught when trying to display currency : {} new amount. \n Mode is {}, placement {}.Details : \n{}",
            GetCurrency(currencyType).fullName, R::get->mode, placement, error.what());
    }
    return GetValue(currencyType);
}

void EconomyManager::ApplyUnannounced(CurrencyType currencyType, int amountAdded) {
    try {
        ApplyChange(currencyType, amountAdded);
    } catch (const std::exception& error) {
        Log::Error("Error caught when adding currency. Details: \n{}", error.what());
    }
}

void EconomyManager::Announce(CurrencyType currencyType, int amountAdded, PlacementTransaction placement,
                              bool shouldAnalytics) {
    try {
        // Nothing links this to the earlier ApplyUnannounced, so the caller must pass the same
        // amount again. The new total is read now, so it includes changes made in between.
        AnnounceChange(currencyType, amountAdded, placement, shouldAnalytics);
        wallet_display::ShowChange(currencyType, GetValue(currencyType), amountAdded > 0);
    } catch (const std::exception& error) {
        Log::Error("Error caught when announcing currency {}. Details: \n{}", currencyType, error.what());
    }
}

void EconomyManager::ApplyChange(CurrencyType type, int amountAdded) {
    int& amount = GlobalConfig->currenciesAmount.at(type);
    // Summed in 64 bits and then clamped, so the amount neither wraps around nor goes negative.
    // With 30 in the wallet, spending 50 leaves 0. Since `amount` is a reference, this writes
    // straight into the wallet.
    amount =
        static_cast<int>(Clamp<std::int64_t>(std::int64_t{amount} + amountAdded, 0, std::numeric_limits<int>::max()));

    const Ref<SaveManager> save = SaveManager::get;
    if (InMenu()) save->SetCurrencyValue(GetCurrency(type).playerPrefs, amount);
    if (type == CurrencyType::HeroToken && amountAdded > 0 && !save->HasReceivedFirstHeroToken())
        save->SetReceivedFirstHeroToken(InMenu());
}

void EconomyManager::AnnounceChange(CurrencyType type, int amountAdded, PlacementTransaction placement,
                                    bool shouldAnalytics) {
    if (R::get->questsManager) R::get->questsManager->OnCurrencyGainedOrSpent(type, amountAdded);
    if (shouldAnalytics) {
        // ApplyChange has run by now, so GetValue reports the balance after the transaction.
        ZolvaneAnalytics::get->ItemTransaction(type, ZolvaneAnalytics::ItemTypeOf(type), amountAdded, GetValue(type),
                                               placement);
    }
    // Managers that start before the sound does may already pay something out.
    if (amountAdded > 0 && SoundManager::get) SoundManager::get->Play(GetSoundString(type));
    onCurrencyValueChange();
}

int EconomyManager::ResetCurrency(CurrencyType currencyType) {
    const Currency& currency = GetCurrency(currencyType);
    try {
        // Bypasses ApplyChange, so the save is written whatever the mode, and neither quests,
        // analytics nor onCurrencyValueChange hear of it. A currency that is not in the wallet
        // throws here and gives -1.
        GlobalConfig->currenciesAmount.at(currencyType) = 0;
        SaveManager::get->SetCurrencyValue(currency.playerPrefs, 0);
    } catch (const std::exception& error) {
        Log::Error("Error caught when resetting currency. Details: \n{}", error.what());
        return -1;
    }
    try {
        wallet_display::ShowReset(currencyType);
    } catch (const std::exception& error) {
        Log::Error("Error caught when trying to display currency : {} new amount. Details : \n{}", currency.fullName,
                   error.what());
    }
    return 0;
}

void EconomyManager::SaveAllCurrencyValues() const {
    for (const auto& [key, amount] : GetSavableCurrencyValues()) SaveManager::get->SetCurrencyValue(key, amount);
}

OrderedMap<std::string, int> EconomyManager::GetSavableCurrencyValues() const {
    OrderedMap<std::string, int> values;
    // Save keys must differ between currencies: two that shared one would collapse into a single
    // entry holding the later amount.
    for (const Currency& currency : GlobalConfig->currenciesSetup)
        values[currency.playerPrefs] = GetValue(currency.type);
    return values;
}

const Currency& EconomyManager::GetCurrency(CurrencyType type) const {
    for (const Currency& currency : GlobalConfig->currenciesSetup) {
        if (currency.type == type) return currency;
    }
    // Static, so that the returned reference stays valid. Its strings are empty and its type reads
    // Soft, so the type does not tell a caller that the lookup failed.
    static const Currency none;
    return none;
}

bool EconomyManager::CanAffordCharacterPerkUpgrade(int level) const {
    return GetValue(GlobalConfig->upgradeHeroesCurrency) >= CostsEconomy()->GetCharacterPerkUpgradeSoftPrice(level) &&
           GetValue(CurrencyType::HeroToken) >= CostsEconomy()->GetCharacterPerkUpgradeHeroTokenPrice(level);
}

bool EconomyManager::CanAffordCharacterAscensionUpgrade(CurrencyType currency, int level) const {
    // Both prices must be covered in full; the share in characterAscendMinCurrencyPossessed is not
    // considered here.
    return GetValue(GlobalConfig->upgradeHeroesCurrency) >= CostsEconomy()->GetCharacterSoftAscendPrice(level) &&
           GetValue(currency) >= CostsEconomy()->GetCharacterTokensAscendPrice(level);
}

std::vector<CurrencyWithAmount> EconomyManager::MissingFor(const std::vector<CurrencyWithAmount>& prices) const {
    std::vector<CurrencyWithAmount> missing;
    // With 60 in the wallet, a price of 100 yields a missing 40. Each entry is compared with the
    // whole balance, so a currency should be listed once, with its amounts already added up.
    for (const auto& [currency, amount] : prices) {
        if (amount > GetValue(currency)) missing.push_back({currency, amount - GetValue(currency)});
    }
    return missing;
}

int EconomyManager::CurrencyToHard(const std::vector<CurrencyWithAmount>& missing) {
    Log::Info("Missing Currency Count = {}", missing.size());
    int total = 0;
    for (const CurrencyWithAmount& entry : missing) {
        if (entry.currency == CurrencyType::Soft) Log::Info("Price = {}\nMissing amount={}", total, entry.amount);
        // Each convertible entry costs at least 1 gem, however small. At a ratio of 100, 30
        // missing Soft convert to 0 and are raised to 1. An empty list totals 0.
        if (const auto value = HardValueOf(entry))
            total += static_cast<int>(Clamp<std::int64_t>(*value, 1, kMaxHardPerCurrency));
    }
    return total;
}

}  // namespace zolvane
