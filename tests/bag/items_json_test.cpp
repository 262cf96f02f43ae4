/*
 * Feeds item rows as JSON text to the game settings and checks what the item prefabs and the log
 * show afterwards. Load puts the text into the shared remote config and then has the settings read
 * it, so a test must set up its log listener before calling it. Rows are applied in order: an
 * unknown item is passed over, a row that fails ends the update with earlier changes kept, and a
 * text that cannot be used as a whole gives way to the built-in values.
 */
#include "bag/bag_fixture.h"

#include "bag/actions/actions.h"
#include "bag/combat/item_battle.h"
#include "bag/combat/item_battle_cpu.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/game_settings.h"
#include "support/error_log.h"

namespace zolvane {

namespace {

class ItemsText : public BagTest {
protected:
    void SetUp() override { Start(); }

    // The text has to be in place before LoadItemsFromJSON, which takes it from the config and not
    // as an argument. Nothing is returned, so failures show only in the log and in the prefabs.
    static void Load(std::string text) {
        RemoteConfigsLoader::WeaponsConfig.WeaponsJson = std::move(text);
        R::get->GS->LoadItemsFromJSON();
    }
};

TEST_F(ItemsText, ValuesGoByKeyOrderAndAddOrRemoveActions) {
    // The dagger has no row in the text, so its cooldown must come out as it was.
    const float daggerCooldown = Prefab("dagger")->maxCooldown;
    std::vector<std::string> lines;
    // The listener writes into lines by reference, so it has to be removed while lines still
    // exists.
    const int listener = Log::AddListener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    // Values go to the levels in the order they are written, whatever number their key ends in:
    // CD_3 comes first, so level 1 gets 1.5. The row also tries an ID in capitals, a decimal
    // comma, an unknown targeting, and a first row whose item does not exist and must not stop the
    // second.
    Load(R"([{"ItemID": "nothing", "MaxLvl": 3},
             {"ItemID": "SWORD", "MaxLvl": 3, "Tier": 2, "TargetingType": "highest",
              "CD_3": "1,5", "CD_1": 2, "CD_2": 3, "DMG_1": 0, "DMG_2": 0, "DMG_3": 9,
              "HEAL_1": 4, "HEAL_2": 5, "HEAL_3": 6,
              "storyModePrice_1": 2.5, "storyModePrice_2": 3.5, "storyModePrice_3": 1}])");

    const Ref<Item> sword = Prefab("sword");
    EXPECT_EQ(sword->maxCooldown, 1.5f);
    // Prices are rounded with halves going to the even number: 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(std::pair(sword->storyModePrice, sword->upgrade->storyModePrice), std::pair(2, 4));
    EXPECT_EQ(sword->itemBattle.As<ItemBattle>()->targeting, TargetingType::Closest);
    // A damage of 0 takes the damage action away, so level 1 is no longer a weapon, while level 3
    // with its 9 keeps it. The heal values work the other way and add an action.
    EXPECT_FALSE(sword->CheckIfWeapon());
    EXPECT_EQ(sword->upgrade->object->Get<ActionHeal>()->GetHealPercent(), 5);
    EXPECT_EQ(Prefab("sword3")->GetMainStatValue(), 9);
    EXPECT_EQ(Prefab("sword3")->tier, 2);
    EXPECT_EQ(Prefab("dagger")->maxCooldown, daggerCooldown);

    // The log follows the row through its three levels, each after the first keeping the targeting.
    Log::RemoveListener(listener);
    const auto from = std::ranges::find(lines, "Récupération de 3 items correspondants à la key (SWORD)");
    ASSERT_NE(from, lines.end());
    const auto to = std::ranges::find(from, lines.end(), "Items mis à jour.");
    ASSERT_NE(to, lines.end());
    std::vector<std::string> row(from, to + 1);
    // The lines about removed damage actions are left out, so the comparison covers the targeting
    // messages and their order alone.
    std::erase_if(row, [](const std::string& line) { return line.starts_with("Removing ActionDamage"); });
    const std::string kept = ", on réutilise : Closest";
    // The row gives its targeting once, so level 1 reports an unknown value and levels 2 and 3
    // report a missing one. All three fall back to Closest.
    EXPECT_EQ(row,
              (std::vector<std::string>{
                  "Récupération de 3 items correspondants à la key (SWORD)", "Mise à jour des items",
                  "Valeur 'Targeting' inconnue : 'highest' pour l’item " + sword->object->name +
                      " — on conserve le dernier targeting : Closest",
                  "Targeting vide ou manquant pour " + sword->upgrade->object->name + kept,
                  "Targeting vide ou manquant pour " + Prefab("sword3")->object->name + kept, "Items mis à jour."}));
}

// The name, size and pictures of a row say nothing of its levels; a row that has nothing else is worth a warning,
// whether or not its item is found.
TEST_F(ItemsText, ARowWithoutLevelValuesIsWarnedAboutAsItIsRead) {
    std::vector<std::string> warnings;
    const int listener = Log::AddListener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    // Only the sword has values per level. The bow is known but has just names, size, prefabs and
    // targeting, none of which count, and the first item is not known at all; both must be warned
    // about.
    Load(R"([{"ItemID": "nothing", "NameKey": "Item.Nothing", "MaxLvl": 3},
             {"ItemID": "bow", "NameKey": "Item.Bow", "Size": 2, "Prefab_1": "bow", "Prefab_2": "bow2",
              "Prefab_3": "bow3", "MaxLvl": 3, "TargetingType": "Closest"},
             {"ItemID": "sword", "NameKey": "Item.Sword", "MaxLvl": 3, "CD_1": 1, "CD_2": 1, "CD_3": 1}])");
    Log::RemoveListener(listener);
    // Other warnings may turn up during the load, so the two expected ones need only be among
    // them.
    EXPECT_THAT(warnings, testing::IsSupersetOf(
                              {"Item nothing sans propriétés dynamiques", "Item bow sans propriétés dynamiques"}));
    EXPECT_THAT(warnings, testing::Not(testing::Contains("Item sword sans propriétés dynamiques")));
}

// A CPU takes its bonus before its cooldown, so a cooldown that it cannot have ends the update after the bonus.
TEST_F(ItemsText, ACpuRowWithACooldownKeepsItsBonusAndEndsTheUpdate) {
    // Has to exist before Load in order to catch the errors logged during it.
    ErrorLog errors;
    Load(
        R"([{"ItemID": "chip", "MaxLvl": 3, "CD_1": 1, "CD_2": 1, "CD_3": 1, "BONUS_1": 30, "BONUS_2": 31, "BONUS_3": 32},
             {"ItemID": "bow", "MaxLvl": 3, "CD_1": 7, "CD_2": 7, "CD_3": 7}])");
    EXPECT_EQ(Prefab("chip")->itemBattle.As<ItemBattleCPU>()->flatStatBoost, 30);
    // The bow's row comes after the failing one and is never applied, so its cooldown is not the 7
    // given there.
    EXPECT_NE(Prefab("bow")->maxCooldown, 7);
    EXPECT_THAT(errors.Take(), testing::Contains(testing::StartsWith("Erreur 3 lors de l'import JSON local : ")));
}

// Levels are looked up as far as the row says; the ones past the last template are missing, and the others still
// take the row.
TEST_F(ItemsText, ALevelThatNoTemplateHasIsLoggedAndTheRowStillApplies) {
    ErrorLog errors;
    // The dagger has three levels and the row asks for five, so levels 4 and 5 log one error each,
    // with the same text. The three cooldowns still reach levels 1 to 3.
    Load(R"([{"ItemID": "dagger", "MaxLvl": 5, "CD_1": 4, "CD_2": 5, "CD_3": 6}])");
    EXPECT_THAT(errors.Take(), testing::ElementsAre("Prefab non trouvé avec le nom : dagger",
                                                    "Prefab non trouvé avec le nom : dagger"));
    EXPECT_EQ(Prefab("dagger3")->maxCooldown, 6);
}

TEST_F(ItemsText, ABadRowEndsTheUpdateAndABadTextGivesWayToTheBuiltInOne) {
    const float builtIn = Prefab("sword")->maxCooldown;
    const std::string slowSword = R"({"ItemID": "sword", "MaxLvl": 3, "CD_1": 9, "CD_2": 9, "CD_3": 9})";
    // The bow's row promises three levels but has one cooldown. Level 1 takes its 7 before the row
    // fails, and that change stays, while the sword's row behind it is not reached.
    Load(R"([{"ItemID": "bow", "MaxLvl": 3, "CD_1": 7}, )" + slowSword + "]");
    EXPECT_EQ(Prefab("bow")->maxCooldown, 7);
    EXPECT_EQ(Prefab("sword")->maxCooldown, builtIn);

    for (const std::string broken : {"null", R"({"MaxLvl": 3})", "{"}) {
        // A valid text first brings the sword to 9. Without this step, a built-in value found
        // afterwards could simply be left over from before.
        Load("[" + slowSword + "]");
        ASSERT_EQ(Prefab("sword")->maxCooldown, 9);
        // The sword's row is valid and stands first, yet its 9 must not survive: the broken entry
        // behind it makes the whole text give way.
        Load("[" + slowSword + ", " + broken + "]");
        EXPECT_EQ(Prefab("sword")->maxCooldown, builtIn) << broken;
    }
}

}  // namespace

}  // namespace zolvane
