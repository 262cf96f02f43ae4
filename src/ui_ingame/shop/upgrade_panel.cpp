/*
 * Fills the card of one upgrade from its data. Init must come first, as Show reads the stored
 * upgrade without a check; Show then switches between the special and the stat body and sets the
 * stars.
 */
#include "ui_ingame/shop/upgrade_panel.h"

#include "bag/shop/upgrades_manager.h"
#include "battle/run/game_manager.h"
#include "foundation/boot/r.h"
#include "foundation/economy/shop_upgrade_data.h"
#include "foundation/services/localization.h"
#include "foundation/stats/stats_settings.h"

namespace zolvane {

void UpgradePanel::Init(Shared<ShopUpgrade> upgrade) {
    _upgrade = std::move(upgrade);
}

void UpgradePanel::Show(bool isSummary) {
    icon->sprite = _upgrade->data->icon;
    contSpecial->SetActive(_upgrade->special);
    contBase->SetActive(!_upgrade->special);
    arrow->SetActive(!_upgrade->special);
    _upgrade->special ? SetupAsSpecial(isSummary) : SetupAsStat();
    ShowStars();
    object->SetActive(true);
}

void UpgradePanel::SetupAsSpecial(bool isSummary) {
    title->SetText(Localization::GetTranslation(_upgrade->data->fullName_key));
    descSpecial->SetText(R::get->game->upgradesManager->ComputeUpgradeDesc(_upgrade, isSummary));
}

void UpgradePanel::SetupAsStat() {
    const StatType type = _upgrade->data->statType;
    const Shared<StatData> stat = R::get->stats->GetStat(type);
    // Life reads as a share of the hero's own, the other stats as a bonus.
    const float current = R::get->stats->GetStatBonus(type) + (type == StatType::MaxHealth ? 100.0f : 0.0f);
    // With a current value of 100 and a gain of 12.4 the card promises 112. A cap of 110 lowers
    // that to 110, and a capValue of 0 means that there is no cap.
    float next = static_cast<float>(RoundToInt(current + stat->upgradeValue));
    if (stat->capValue != 0) next = std::min(next, stat->capValue);

    title->SetText(Localization::GetTranslation("Stats." + EnumName(type)));
    descBase->SetText(Format("+{0}%", stat->upgradeValue));
    value->SetText(Format("{0}<sprite name=ArrowStat><color=#00FE0A>{1}<sprite name=Up>", current, next));
}

void UpgradePanel::ShowStars() {
    // With a maxLevel of 3 and a level of 1, three places show and the first holds a star.
    // starsBack must be at least as long as stars.
    for (int i = 0; i < Count(stars); ++i) {
        starsBack.at(i)->object->SetActive(i < _upgrade->maxLevel);
        stars.at(i)->object->SetActive(i < _upgrade->level);
    }
}

}  // namespace zolvane
