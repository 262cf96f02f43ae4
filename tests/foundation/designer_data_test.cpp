/*
 * Walks through the game's own data assets and checks the rules that tie one to another: stats to
 * the skill wheel, offers to save keys, gear to attacks, heroes to skins and rewards, and all of
 * them to their texts. Each test fetches its assets through GameAssets and loops over whole lists
 * or enumerations, so new entries are covered without a change here. Failures mostly carry the ID
 * of the entry, since a loop would not tell which one broke.
 */
#include <gmock/gmock.h>

#include "bag/items/item.h"
#include "battle/specials/special_attack_data.h"
#include "engine/platform/assets.h"
#include "foundation/content/game_assets.h"
#include "foundation/content/game_settings.h"
#include "foundation/economy/booster_data.h"
#include "foundation/economy/economy_global_config.h"
#include "foundation/economy/progress_track_data.h"
#include "foundation/economy/quests_settings.h"
#include "foundation/economy/shop_economy_data.h"
#include "foundation/economy/shop_upgrade_data.h"
#include "foundation/economy/social_mode_settings.h"
#include "foundation/services/localization.h"
#include "foundation/stats/bag_settings.h"
#include "foundation/stats/character_data.h"
#include "foundation/stats/gear_global_settings.h"
#include "foundation/stats/loot_probability_provider.h"
#include "foundation/stats/stats_settings.h"
#include "support/stage.h"

namespace zolvane {
namespace {

using testing::HasSubstr;

// Reading an asset already checks its pictures and references, and asking for a text checks its key.
using DesignerData = Stage;

// The lookup itself deals with a missing key; the comparison also catches a text that is present
// but blank.
void ExpectText(const std::string& key) {
    EXPECT_NE(Localization::GetTranslation(key), "") << key;
}

TEST_F(DesignerData, EveryStatIsDescribedAndTheWheelFillsEachToItsMaximum) {
    const Shared<StatsSettings> stats = GameAssets::Stats();
    // The loop runs over the enumeration and not over the data, so a stat that is declared but
    // never described fails here.
    for (const StatType type : EnumValues<StatType>()) {
        if (type == StatType::Empty) continue;
        const Shared<StatData> stat = stats->GetStat(type);
        // Stops the test, because the checks that follow would judge the wrong stat.
        ASSERT_EQ(stat->type, type);
        ExpectText(stat->fullName_key);
        if (!stats->IsInSkillWheel(type)) continue;
        // The stated maximum must equal what the wheel gives once all its upgrades are taken.
        // Changing the wheel or its upgrade values means changing levelMax too.
        EXPECT_EQ(stat->levelMax, stats->CalculateSkillPotential(type, stats->GetMaxUpgradesAmount())) << stat->ID;
        // Holds both ways: a stat that the wheel cannot raise must be hidden, and one that it can
        // raise must be shown.
        EXPECT_EQ(stat->isHidden, stat->levelMax == 0) << stat->ID;
    }
    for (const Shared<ShopUpgradeData>& upgrade : GameAssets::ShopUpgrades()->statUpgradesData) {
        EXPECT_GT(stats->GetStat(upgrade->statType)->upgradeValue, 0) << upgrade->ID;
    }
}

TEST_F(DesignerData, EveryCurrencyHasItsOwnSaveKeyAndEveryOfferItsOwnId) {
    const Shared<EconomyGlobalConfig> economy = GameAssets::Economy();
    std::vector<CurrencyType> types;
    // Collects the currencies' save keys and then the offers' IDs, so an offer named like a save
    // key fails as well.
    std::set<std::string> names;
    for (const Currency& currency : economy->currenciesSetup) {
        types.push_back(currency.type);
        EXPECT_TRUE(names.insert(currency.playerPrefs).second) << currency.playerPrefs;
        ExpectText(currency.fullName_key);
        ExpectText(currency.fullName_key + ".Plural");
    }
    // Compares order as well as content: the setup must list each currency once, in the order of
    // the enumeration.
    EXPECT_EQ(types, EnumValues<CurrencyType>());

    const Shared<ShopEconomyData> shop = economy->ShopEconomyDatas.at(0);
    for (const Shared<PurchaseConfig>& offer : shop->GetAllPurchaseConfigs()) {
        EXPECT_TRUE(names.insert(offer->ID).second) << offer->ID;
        // Reads as an implication: an offer limited to once, or to once per level, needs a key
        // under which the purchase is remembered.
        EXPECT_TRUE(!(offer->OnlyOnce || offer->OncePerLevel) || !offer->PlayerPref.empty()) << offer->ID;
        ExpectText(offer->titleKey);
    }
    // Premium is only looked up under the keys of the cheaper twins.
    EXPECT_EQ(shop->PremiumPricy->PlayerPref, shop->Premium->PlayerPref);
    EXPECT_EQ(shop->PremiumWithSalesPricy->PlayerPref, shop->PremiumWithSales->PlayerPref);
    // The amount is stored in two places, in the offer and in a field of the shop, and the two
    // must be changed together.
    EXPECT_EQ(shop->ExtraGold->GetAmountOf(CurrencyType::Hard), shop->hardInExtraGold);
}

TEST_F(DesignerData, TheLootboxOddsShownAreTrueInEveryLanguage) {
    const Shared<GearGlobalSettings> gear = GameAssets::Gear();
    for (const GearSlot slot : EnumValues<GearSlot>()) {
        // Each slot must hold a quarter of the gear, for example 6 of 24 pieces. Multiplying keeps
        // it exact, where 25 / 4 would also give 6.
        EXPECT_EQ(CountIf(gear->allGearData, [&](const auto& piece) { return piece->slot == slot; }) * 4,
                  Count(gear->allGearData));
    }
    for (const Shared<GearData>& piece : gear->allGearData) {
        for (const GearStatBoostInfo& boost : piece->statBoosts) {
            // A special boost refers to an attack by its ID, so a mistyped ID shows up here. An
            // ordinary boost needs a stat with a positive gearValue instead.
            const auto isNamed = [&](const auto& attack) { return attack->ID == boost.specialEffectID; };
            EXPECT_TRUE(boost.isSpecial ? Any(gear->specialAttackDatas, isNamed)
                                        : GameAssets::Stats()->GetStat(boost.type)->gearValue > 0)
                << piece->ID;
        }
    }
    // Validation is repeated for each language, so odds that fail in just one of them are found,
    // and its error text becomes the failure message.
    for (const std::string& language : Localization::LanguageCodes()) {
        for (const LootboxType type : EnumValues<LootboxType>()) {
            std::string error;
            EXPECT_TRUE(LootProbabilityProvider::Validate(gear, type, language, error)) << error;
        }
    }
}

TEST_F(DesignerData, HeroesAreCompleteAndNeverStartWithALockedItem) {
    const Shared<GameSettings> settings = GameAssets::GS();
    const auto& track = GameAssets::ProgressTrack()->levelUnlocks;
    for (const Shared<CharacterData>& hero : settings->heroesData) {
        // Names the hero in each failure below, including those raised inside ExpectText, which
        // knows only the key.
        SCOPED_TRACE(hero->ID);
        ExpectText(hero->fullName_key);
        ExpectText(hero->baseBagSkin->fullName_key);
        EXPECT_TRUE(hero->passive);
        // As many skins as unlock levels, so that an index into one list also fits the other.
        EXPECT_EQ(hero->levelUnlockedSkins.size(), settings->charactersSkinUnlockLevels.size());
        for (const Shared<CharacterSkinData>& skin : hero->GetAllSkins()) {
            ExpectText(skin->fullName_key);
            EXPECT_TRUE(skin->GetHeadPortrait());
        }
        for (const StatType type : hero->globalUpgradeTypes)
            EXPECT_GT(GameAssets::Stats()->GetStat(type)->globalValue, 0);
        // An item on the progress track still has to be unlocked, so no hero may begin with one.
        EXPECT_FALSE(Any(track, [&](const auto& reward) { return reward.item == hero->startingItem; }));
    }
}

TEST_F(DesignerData, QuestsBoostersUpgradesAndLeaguesHaveTheirTexts) {
    for (const Shared<QuestData>& quest : GameAssets::Quests()->questDatas) {
        for (const QuestDuration duration : EnumValues<QuestDuration>()) {
            // A quest may opt out of a duration and is then not checked for it. Any duration other
            // than Daily goes by noWeekly, which matters if one is added.
            if (duration == QuestDuration::Daily ? quest->noDaily : quest->noWeekly) continue;
            EXPECT_GT(quest->GetGoal(duration), 0);
            // The goal's number must appear in the text, so a description that leaves it out
            // fails.
            EXPECT_THAT(quest->GetDescription(duration), HasSubstr(ToText(quest->GetGoal(duration))));
        }
    }
    for (const Shared<BoosterData>& booster : GameAssets::GS()->boosterDatas) {
        ExpectText(booster->title_key);
        ExpectText(booster->description_key);
    }
    for (const Shared<ShopUpgradeData>& upgrade : GameAssets::ShopUpgrades()->specialUpgradesData) {
        ExpectText(upgrade->fullName_key);
        ExpectText(upgrade->desc_key);
    }
    for (const Shared<SocialModeLeagueData>& league : GameAssets::League()->leagues) ExpectText(league->nameKey);
}

TEST_F(DesignerData, NoTextKeyIsDefinedTwice) {
    // Maps each key to the file that defined it first.
    std::map<std::string, std::string> files;
    for (const std::string& file : Assets::List("text/EN", ".json")) {
        const Json texts = Json::Parse(Assets::Read(file));
        for (const auto& [key, text] : texts.Members()) {
            // A failed emplace keeps the old entry, so the message names the earlier file next to
            // the current one.
            EXPECT_TRUE(files.emplace(key, file).second) << key << " is in " << files[key] << " and " << file;
        }
    }
}

}  // namespace
}  // namespace zolvane
