/*
 * Reads the shop's offers from JSON, writes their prices as text and keeps the marks that say
 * which were bought. ReadJson picks the concrete type, while PurchaseConfig::Fields handles what
 * both types share and resolves heroes and skins through the game settings. The marks live under
 * PlayerPref in SaveManager, with an older set in Prefs under the same keys; the two sets are read
 * and written separately. A currency offer works out its prices from its own Price, while a store
 * offer asks Pelmora and fits its old price into the store's text.
 */
#include "foundation/economy/purchase_config.h"

#include "engine/platform/prefs.h"
#include "foundation/boot/r.h"
#include "foundation/content/asset_references.h"
#include "foundation/content/game_assets.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/items_settings.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/localization.h"
#include "foundation/stats/bag_settings.h"
#include "foundation/stats/character_data.h"
#include "services/bridges/zolvane_iap.h"
#include "services/sdk/pelmora.h"

namespace zolvane {

namespace {

Shared<CharacterData> FindHero(const std::string& id) {
    return GameAssets::GS()->GetCharacterData(id);
}

// Searches the heroes' special skins, then the item skins, then the bags. The first match wins, so
// an id used in two of these places gives the earlier one.
Shared<SkinData> FindSkin(const std::string& id) {
    const Shared<GameSettings> settings = GameAssets::GS();
    const auto matches = [&](const auto& skin) { return skin->ID == id; };
    for (const Shared<CharacterData>& hero : settings->heroesDataBase) {
        if (const auto skin = FindFirst(hero->specialSkins, matches)) return skin;
    }
    if (const auto skin = FindFirst(settings->itemsSettings->allItemSkins, matches)) return skin;
    return settings->bagsSettings->FindSkin(id);
}

// 20 percent off leaves 0.8. At 100 percent nothing is left, so callers that divide by the result
// must handle that case first.
float ShareLeftAfterDiscount(int percentOff) {
    return 1 - static_cast<float>(percentOff) / 100;
}

}  // namespace

void PurchaseConfig::Fields(JsonFields& f) {
    f("ID", ID);
    f("OnlyOnce", OnlyOnce);
    f("OncePerLevel", OncePerLevel);
    f("PlayerPref", PlayerPref);
    f("SoundFXString", SoundFXString);
    f("currenciesCounts", currenciesCounts);
    f("HasNoAds", HasNoAds);
    f("UnlocksGear", UnlocksGear);
    f("UnlocksHeroes", UnlocksHeroes);
    f("HasFastForward", HasFastForward);
    f("HasPremiumSubscription", HasPremiumSubscription);
    ReadNamed(f, "heroesUnlocked", heroesUnlocked, FindHero);
    ReadNamed(f, "skinsUnlocked", skinsUnlocked, FindSkin);
    f("titleKey", titleKey);
    f("Icon", Icon);
    f("PercentOff", PercentOff);
}

// Only the presence of the key counts: an offer with a "Price" of 0 is still a currency offer.
void ReadJson(const JsonReader& in, Shared<PurchaseConfig>& offer) {
    if (in.Value().Has("Price")) {
        offer = in.As<Shared<CurrencyPurchaseConfig>>();
    } else {
        offer = in.As<Shared<IAPPurchaseConfig>>();
    }
}

std::string PurchaseConfig::Title() const {
    return Localization::GetTranslation(titleKey);
}

// Amounts are not summed: if a currency is listed twice, the second entry is ignored.
int PurchaseConfig::GetAmountOf(CurrencyType type) const {
    return FindFirst(currenciesCounts, [type](const auto& entry) { return entry.type == type; }).amount;
}

bool PurchaseConfig::AlreadyBought() const {
    return !PlayerPref.empty() && SaveManager::get->GetConfigPurchased(PlayerPref);
}

void PurchaseConfig::SetAlreadyBought(bool value) const {
    if (!PlayerPref.empty()) SaveManager::get->SetConfigPurchased(PlayerPref, value);
}

// The chapter number is appended to the key, so "Bundle" in chapter 3 is marked under "Bundle3",
// apart from the mark of the offer as a whole.
bool PurchaseConfig::AlreadyBoughtChapter(int chapter) const {
    return !PlayerPref.empty() && SaveManager::get->GetConfigPurchased(PlayerPref + ToText(chapter));
}

void PurchaseConfig::SetAlreadyBoughtChapter(int chapter, bool value) const {
    if (!PlayerPref.empty()) SaveManager::get->SetConfigPurchased(PlayerPref + ToText(chapter), value);
}

// In this store a bought offer is the integer 1; any other value reads as not bought.
bool PurchaseConfig::LegacyAlreadyBought() const {
    return !PlayerPref.empty() && Prefs::GetInt(PlayerPref) == 1;
}

void PurchaseConfig::SetLegacyAlreadyBought(bool value) const {
    if (!PlayerPref.empty()) Prefs::SetInt(PlayerPref, value ? 1 : 0);
}

bool PurchaseConfig::AlreadyBoughtChapterLegacy(int chapter) const {
    return !PlayerPref.empty() && Prefs::GetInt(PlayerPref + ToText(chapter)) == 1;
}

bool CurrencyPurchaseConfig::CanPurchase() const {
    return R::get->economyManager->GetValue(currencyType) >= Price;
}

// Divides the price by the share left: 150 at 50 percent off gives 300. The check for 100 comes
// first because the division would then be by zero.
std::string CurrencyPurchaseConfig::GetOldPrice() const {
    if (PercentOff == 100) return GetPrice();
    return ToText(TruncateToInt(static_cast<float>(Price) / ShareLeftAfterDiscount(PercentOff)));
}

Sprite CurrencyPurchaseConfig::GetPriceIcon() const {
    return R::get->economyManager->GetCurrency(currencyType).icon;
}

void IAPPurchaseConfig::DoPurchase(Action, Action, const std::string& placement) {
    ZolvaneIAP::get->StartPurchase(*this, placement);
}

std::string IAPPurchaseConfig::GetPrice() const {
    try {
        return Pelmora::GetLocalizedProductPrice(ID);
    } catch (const std::exception& error) {
        Log::Error("Listener not init properly probably so returning arbitrary value{}", error.what());
        return "2.99";
    }
}

// Without price details from the store, or at 100 percent off, the old price reads the same as the
// current one.
std::string IAPPurchaseConfig::GetOldPrice() const {
    const std::optional<LocalizedPriceInfo> info = Pelmora::GetLocalizedProductPriceInfo(ID);
    if (PercentOff == 100 || !info) return GetPrice();
    // The whole part is kept and the ending becomes .99: 4.99 at 50 percent off gives 9.98, then
    // 9, then 9.99.
    const float oldPrice = static_cast<float>(TruncateToInt(info->price / ShareLeftAfterDiscount(PercentOff))) + 0.99f;
    return WrittenAsInStore(oldPrice, info->formattedPrice);
}

std::string WrittenAsInStore(float amount, std::string storePrice) {
    // The number takes the place of the one in the store's text, to get the same currency sign and decimal mark.
    constexpr std::string_view kDigits = "0123456789";
    // In a text without digits, first becomes the length and end wraps round to 0, which the check
    // and the replacement below rely on.
    const std::size_t first = std::min(storePrice.find_first_of(kDigits), storePrice.size());
    const std::size_t end = storePrice.find_last_of(kDigits) + 1;
    std::string number = ToText(amount, "F2");
    // A mark before the last two digits is the decimal one; one before three would group thousands.
    const std::size_t mark = storePrice.find_last_not_of(kDigits, end - 1);
    // In "4,99 €" the digits end at 4 and the mark is at 1, a distance of 3, so 9.99 is written
    // "9,99 €". In "1,200" the distance is 4, so the number keeps its point.
    if (first < end && mark != std::string::npos && mark > first && end - mark == 3) {
        std::replace(number.begin(), number.end(), '.', storePrice[mark]);
    }
    // Without digits the count wraps to a huge value or is 0; replace cuts it to what remains,
    // which is nothing, so the number is appended.
    return storePrice.replace(first, end - first, number);
}

}  // namespace zolvane
