/*
 * Fills the table of summon outcomes from the current gatcha settings at each opening, then the
 * two bonus rows, and only after that plays the opening. Rows are cloned when first needed and
 * kept in spawnedRows, so a later opening reuses them.
 */
#include "ui_menu/popups/popup_summon_odds.h"

#include "foundation/boot/r.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/services/localization.h"
#include "foundation/stats/loot_probability_provider.h"
#include "meta/summons/gatcha_manager.h"
#include "meta/summons/summon_probability_provider.h"
#include "ui_menu/shop/lootbox_odds_popup.h"

namespace zolvane {

namespace {

std::string NameOf(CurrencyType currency) {
    return Localization::GetTranslation(R::get->economyManager->GetCurrency(currency).fullName_key);
}

}  // namespace

void PopupSummonOdds::ShowOdds() {
    BuildRows();
    BuildBonus();
    ShowWithScale();
}

void PopupSummonOdds::BuildRows() {
    const Ref<GatchaManager> summons = R::get->gatchaManager;
    const auto entries = SummonProbabilityProvider::Build(
        summons->settings, [summons](const GatchaLootConfig& config) { return summons->GetCurrentWeight(config); });
    // Rows kept from an earlier opening may outnumber the entries now, so all are hidden first and
    // GetRow shows again just those in use.
    for (const auto& row : spawnedRows) row->object->SetActive(false);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const SummonProbabilityEntry& entry = entries.at(i);
        const std::string chance =
            LootProbabilityProvider::FormatPercentCompact(entry.probability, MainMenuShopLootboxOddsRow::kDecimals);
        GetRow(i)->Setup(NameOf(entry.currencyType), {ToText(entry.amount), chance});
    }
    Layouts::Rebuild(object);
    scroll->SetNormalizedPosition(1);
}

void PopupSummonOdds::BuildBonus() {
    const GatchaSettings& settings = *R::get->gatchaManager->settings;
    const auto bonus = [&](int amount) { return ToText(amount) + " " + NameOf(settings.bonusCurrency); };
    bonus2Row->Setup(Localization::GetTranslation("Hero.Gatcha.2ofAKind"), {bonus(settings.bonus2Amount)});
    bonus3Row->Setup(Localization::GetTranslation("Hero.Gatcha.3ofAKind"), {bonus(settings.bonus3Amount)});
}

Ref<MainMenuShopLootboxOddsRow> PopupSummonOdds::GetRow(std::size_t index) {
    // Grows the pool by one row at most, so indices must be asked for in order from 0. With two
    // rows spawned, index 2 clones a third, while index 3 would make at() throw.
    if (index == spawnedRows.size()) spawnedRows.push_back(Clone(rowTemplate, scrollContent));
    spawnedRows.at(index)->object->SetActive(true);
    return spawnedRows.at(index);
}

}  // namespace zolvane
