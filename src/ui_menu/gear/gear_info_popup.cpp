/*
 * Shows one piece of gear and carries out its equipping and upgrading. ShowFor stores the piece in
 * currentGearInstance, which the other methods work on, and Refresh fills in the main stat, the
 * boost rows, the level and the costs. An upgrade goes from the button's callback to the gear
 * manager and on to a refresh of the gear page. RefreshAfterUpgrade is the lighter redraw: it
 * leaves the main stat's name and the boosts alone and adds the effects.
 */
#include "ui_menu/gear/gear_info_popup.h"

#include "foundation/boot/r.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/services/color_scheme.h"
#include "foundation/services/localization.h"
#include "foundation/services/sound_manager.h"
#include "foundation/services/u.h"
#include "foundation/stats/stats_settings.h"
#include "meta/gear/gear_instance.h"
#include "meta/gear/gear_manager.h"
#include "ui_ingame/popups/popup_purchase_shortcut_with_hard.h"
#include "ui_ingame/widgets/gear_visual.h"
#include "ui_ingame/widgets/notification.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/gear/main_menu_gear.h"
#include "ui_menu/widgets/upgrade_buttons.h"

namespace zolvane {
namespace {

GearManager& Gear() {
    return *R::get->gearManager;
}

CurrencyWithAmount BlueprintCost(const GearInstance& gear) {
    return {GearGlobalSettings::GetBlueprintCurrencyType(gear.data->slot),
            Gear().settings->GetBlueprintsNeededAmount(gear.level)};
}

}  // namespace

void MainMenuGearInfoPopup::Init() {
    PopupBase::Init();
    equipButtonNotif->Init([this] { return NeedEquipNotif(); });
    upgradeButtonNotif->Init([this] { return NeedUpgradeNotif(); });
}

void MainMenuGearInfoPopup::ShowFor(Shared<GearInstance> gear) {
    currentGearInstance = gear;
    visual->Init(gear);
    nameText->SetText(Localization::GetTranslation(gear->data->nameKey));
    rarityText->SetText(Localization::GetTranslation("GearStat." + EnumName(gear->rarity)));
    // Set only here and not in Refresh. It doesn't go stale, because OnClickEquip closes the popup
    // after changing the state.
    equipButtonText->SetText(Localization::GetTranslation(gear->IsEquipped() ? "Gear.Unequip" : "Gear.Equip"));
    // Removes sparks that an upgrade of the piece shown before may have left.
    upgradeFX->Clear();
    Show();
    Refresh();
}

void MainMenuGearInfoPopup::Refresh() {
    if (!currentGearInstance) return;
    const StatType mainStat = currentGearInstance->GetMainStat();
    mainStatIcon->sprite = R::get->stats->GetStat(mainStat)->icon;
    // A main stat other than MaxHealth is labelled as damage.
    mainStatText->SetText(
        Localization::GetTranslation(mainStat == StatType::MaxHealth ? "Stats.MaxHealth" : "Stats.Damage"));
    ShowBoosts();
    ShowLevelAndCosts(true);
}

void MainMenuGearInfoPopup::RefreshAfterUpgrade() {
    if (!currentGearInstance) return;
    ShowLevelAndCosts(false);
    visual->Refresh();
    visual->Pulse();
    Tween::PunchScale(mainStatTextValue->object, 0.35f, 0.7f, 1, 1).Delay(0.1f).Id("PopupGearUpgrade");
    upgradeFX->Play();
}

void MainMenuGearInfoPopup::ShowLevelAndCosts(bool sayMax) {
    const GearInstance& gear = *currentGearInstance;
    const int levelMax = Gear().settings->GetRaritySettings(gear.rarity).levelMax;
    // At level 10 of 10, Refresh shows the word for the maximum, while RefreshAfterUpgrade passes
    // false and shows "10/10".
    levelText->SetText(sayMax && gear.level == levelMax ? Localization::GetTranslation("Stats.Max")
                                                        : Format("{0}/{1}", gear.level, levelMax));
    mainStatTextValue->SetText(ToText(gear.GetMainBonus(), "0.##") + "%");

    const auto [blueprint, needed] = BlueprintCost(gear);
    const Currency& currency = R::get->economyManager->GetCurrency(blueprint);
    const int owned = Gear().GetBlueprintAmount(gear.data->slot);
    // Only the owned count is coloured, and only when it falls short: with 3 of 5 the 3 stands
    // out, and with 5 of 5 the text is plain.
    const std::string count = owned >= needed ? ToText(owned)
                                              : Format("<color=#{0}>{1}</color>",
                                                       U::ColorToHex(R::get->colors->priceTooExpensiveColor), owned);
    blueprintIcon->sprite = currency.icon;
    blueprintsText->SetText(Localization::GetTranslation(currency.fullName_key + ".Plural") + " :\n" + count + "/" +
                            ToText(needed));

    upgradeButton->object->SetActive(gear.CanBeUpgraded());
    // The callbacks capture this popup and not the piece, so they act on whichever piece is
    // current when they run.
    upgradeButton->SetCurrencyPrice(
        gear.data->slot, gear.level, Gear().settings->GetGearUpgradePrice(gear.level), CurrencyType::Soft,
        [this] { OnUpgrade(); }, [this] { OnUpgradeFail(); }, PlacementTransaction::GearUpgrade,
        Localization::GetTranslation("Generic.Upgrade") + " \n", false);
    upgradeButtonNotif->Refresh();
    equipButtonNotif->Refresh();
}

void MainMenuGearInfoPopup::ShowBoosts() {
    // Rows are cloned anew each time, so the old ones have to go first or every refresh would add
    // another set.
    for (const Ref<Object>& row : std::exchange(statCartelsList, {})) row->Destroy();
    // Counts how often each special effect has come up so far. An effect listed twice is described
    // at level 1 in its first row and at level 2 in its second, so the order of the boosts
    // matters.
    std::map<std::string, int> specialLevels;
    const std::vector<GearStatBoostInfo>& boosts = currentGearInstance->data->statBoosts;
    for (const GearStatBoostInfo& boost : boosts) {
        // Null marks a special boost, whose text comes from the gear manager.
        const Shared<StatData> stat = boost.isSpecial ? nullptr : R::get->stats->GetStat(boost.type);
        // The last row is found by address, which works because the loop takes references into the
        // vector; equal boosts are not confused.
        AddBoostRow(boost,
                    stat ? stat->GetName() + "+" + ToText(stat->gearValue) + "%"
                         : Gear().ComputeUpgradeDesc(boost.specialEffectID, ++specialLevels[boost.specialEffectID]),
                    &boost == &boosts.back());
    }
}

void MainMenuGearInfoPopup::AddBoostRow(const GearStatBoostInfo& boost, const std::string& text, bool isLast) {
    const Ref<Object> row = statCartelsList.emplace_back(statBoostCartel->Clone(statBoostCartel->Parent()));
    // Relies on the rarities being declared in rising order. A boost that unlocks at the piece's
    // own rarity is open.
    const bool locked = currentGearInstance->rarity < boost.rarityUnlock;
    // The template is inactive, so its clone has to be switched on.
    row->SetActive(true);
    row->GetInChildren<Text>()->SetText(text);
    row->GetInChildren<Text>()->color = locked ? disabledBonusTextColor : kWhite;
    row->Find("Pastille/Lock")->SetActive(locked);
    row->Find("Line")->SetActive(!isLast);
    // The discs are named after the rarities, and just the one for the boost's unlock rarity stays
    // visible.
    for (const Ref<Object>& disc : row->Find("Pastille/bgs")->Children())
        disc->SetActive(disc->name == EnumName(boost.rarityUnlock));
}

void MainMenuGearInfoPopup::OnUpgrade() {
    // Comes before the page's refresh, so that the page is redrawn from the upgraded piece.
    Gear().UpgradeGear(currentGearInstance);
    SoundManager::get->Play("talent_up");
    R::get->mainMenu->gear->Refresh(true);
}

void MainMenuGearInfoPopup::OnUpgradeFail() {
    const auto missing = R::get->economyManager->MissingFor({
        BlueprintCost(*currentGearInstance),
        {CurrencyType::Soft, Gear().settings->GetGearUpgradePrice(currentGearInstance->level)},
    });
    // The callback clicks the upgrade button again, so the upgrade takes the same route as a tap
    // and doesn't go straight to OnUpgrade.
    R::get->mainMenu->popupPurchaseGearUpgradeWithHard->Show(
        missing, [this] { upgradeButton->OnClick(); }, PlacementTransaction::GearUpgrade);
}

void MainMenuGearInfoPopup::OnClickEquip() {
    currentGearInstance->IsEquipped() ? Gear().Unequip(currentGearInstance->data->slot)
                                      : Gear().Equip(currentGearInstance);
    R::get->mainMenu->gear->Refresh();
    Hide();
}

bool MainMenuGearInfoPopup::NeedUpgradeNotif() const {
    // No piece is held until the first ShowFor, so the null test must stay ahead of the uses that
    // follow.
    return currentGearInstance && Gear().IsGearUnlocked() && MainMenuGear::IsUpgradeReady(*currentGearInstance);
}

bool MainMenuGearInfoPopup::NeedEquipNotif() const {
    // Asks for attention only while the piece's slot is empty. A slot that holds another piece,
    // even a weaker one, gives no dot.
    return currentGearInstance && Gear().IsGearUnlocked() && !Gear().currentGear.at(currentGearInstance->data->slot);
}

}  // namespace zolvane
