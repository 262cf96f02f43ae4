/*
 * Fills the table of lootbox odds, one tab at a time. ShowTab reads the rarity weights of the
 * chosen type and uses that one list for both the header and the rows, so that each column keeps
 * to one rarity. Rows are destroyed and cloned anew on each change of tab.
 */
#include "ui_menu/shop/lootbox_odds_popup.h"

#include "foundation/boot/r.h"
#include "foundation/services/localization.h"
#include "foundation/stats/gear_global_settings.h"
#include "foundation/stats/loot_probability_provider.h"
#include "meta/gear/gear_manager.h"
#include "ui_kit/buttons.h"

namespace zolvane {

void MainMenuShopLootboxOddsRow::Setup(const std::string& itemName, const std::vector<std::string>& values) {
    itemNameText->SetText(itemName);
    // Goes by the number of cells: missing values hide cells, and values beyond the last cell are
    // dropped.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells.at(i)->object->SetActive(i < values.size());
        if (i < values.size()) cells.at(i)->SetText(values.at(i));
    }
}

void MainMenuShopLootboxOddsPopup::ShowOdds() {
    // In this order, since a button enables itself when it appears.
    ShowWithScale();
    ShowTab(LootboxType::Silver);
}

void MainMenuShopLootboxOddsPopup::ShowTab(LootboxType type) {
    const bool silver = type == LootboxType::Silver;
    (silver ? silverTabButton : goldTabButton)->Disable();
    (silver ? goldTabButton : silverTabButton)->Enable();

    const std::vector<RarityWeight> weights = R::get->gearManager->settings->GetRarityWeights(type);
    std::vector<std::string> rarities;
    for (const RarityWeight& weight : weights) {
        rarities.push_back(Localization::GetTranslation("GearStat." + EnumName(weight.rarity)));
    }
    header->Setup({}, rarities);
    BuildRows(type, weights);
    // The new rows have to be laid out before the scroll position is set, since a normalized
    // position depends on the height of the content.
    Layouts::Rebuild(rowsContainer);
    scroll->SetNormalizedPosition(1);
}

void MainMenuShopLootboxOddsPopup::BuildRows(LootboxType type, const std::vector<RarityWeight>& weights) {
    // Empties the member before the old rows are destroyed, so it never lists a dead row. The
    // template is not in this list and survives.
    for (const auto& row : std::exchange(spawnedRows, {})) row->object->Destroy();

    const Shared<GearGlobalSettings> settings = R::get->gearManager->settings;
    std::map<std::string, std::map<GearRarity, double>> odds;
    for (const LootProbabilityEntry& entry : LootProbabilityProvider::Build(settings, type)) {
        odds[entry.gearID][entry.rarity] = entry.probability;
    }
    // Follows the order of the settings rather than the map's order by ID. Gear without odds for
    // this type gets no row.
    for (const Shared<GearData>& gear : settings->allGearData) {
        if (!odds.contains(gear->ID)) continue;
        std::vector<std::string> values;
        for (const RarityWeight& weight : weights) {
            // A rarity that has no entry for this gear is inserted by `operator[]` as 0, so the
            // row still has one value per column.
            values.push_back(LootProbabilityProvider::FormatPercentCompact(odds[gear->ID][weight.rarity],
                                                                           MainMenuShopLootboxOddsRow::kDecimals));
        }
        const auto row = spawnedRows.emplace_back(Clone(rowTemplate, rowsContainer));
        // The template is inactive, and so would its clone be.
        row->object->SetActive(true);
        row->Setup(Localization::GetTranslation(gear->nameKey), values);
    }
}

}  // namespace zolvane
