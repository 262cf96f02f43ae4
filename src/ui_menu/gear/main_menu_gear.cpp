/*
 * Shows what the hero wears, the unworn pieces and the blueprint amounts, and decides which of
 * them carry a notification dot. Init loads the gear and wires the dots once; after that Refresh
 * redraws the page from the gear manager, while a currency change reruns only the dots. Taps on a
 * worn slot and on a grid entry both end in ShowGearInstanceInfo, which hands the piece to the
 * info popup. Grid entries are kept and bound again, so their dot tests read the gear at the time
 * they run.
 */
#include "ui_menu/gear/main_menu_gear.h"

#include "foundation/boot/r.h"
#include "foundation/content/game_settings.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/stats/character_data.h"
#include "meta/gear/gear_instance.h"
#include "meta/gear/gear_manager.h"
#include "ui_ingame/widgets/currency_widgets.h"
#include "ui_ingame/widgets/gear_visual.h"
#include "ui_ingame/widgets/hero_portrait.h"
#include "ui_ingame/widgets/notification.h"
#include "ui_ingame/widgets/stat_cartel.h"
#include "ui_kit/buttons.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/frame/main_menu_horizontal_scroll.h"
#include "ui_menu/frame/main_menu_tab_bar.h"
#include "ui_menu/gear/gear_fusion_screen.h"
#include "ui_menu/gear/gear_info_popup.h"

namespace zolvane {
namespace {

GearManager& Gear() {
    return *R::get->gearManager;
}

void CountUnderGearTab(Ref<Notification> dot) {
    R::get->mainMenu->tabBar->SetNotificationChild(MainMenuButtonTabType::Gear, dot);
}

}  // namespace

// The gear is loaded first because the closing Refresh reads it, and the grid gets its callbacks
// before that Refresh calls them.
void MainMenuGear::Init() {
    Gear().LoadAllOwnedGear();
    R::get->mainMenu->fusionScreen->Init();
    for (const Ref<MainMenuGearSlot>& slot : gearSlots) {
        slot->notif->Init([slot] { return slot->CheckIfNeedNotif(); });
        CountUnderGearTab(slot->notif);
    }
    // Worn pieces are left out, as the slots show them. An unworn piece gets a dot if it can be
    // upgraded now or if nothing is worn in its slot.
    grid->Init([](const GearInstance& gear) { return !gear.IsEquipped(); },
               [](const GearInstance& gear) { return IsUpgradeReady(gear) || !Gear().currentGear.at(gear.data->slot); },
               CountUnderGearTab, [this](Shared<GearInstance> gear) { ShowGearInstanceInfo(gear); });
    fuseNotif->Init([this] { return CheckIfFuseNotifNeeded(); });
    CountUnderGearTab(fuseNotif);
    R::get->economyManager->onCurrencyValueChange.Add(this, [this] { RefreshNotifications(); });
    Refresh();
}

// The slots and the grid take their gear before RefreshNotifications, because the dot tests read
// the pieces bound to them. The flag only chooses how the popup refreshes.
void MainMenuGear::Refresh(bool afterUpgrade) {
    const Ref<MainMenuGearInfoPopup> popup = R::get->mainMenu->popupGearInfo;
    afterUpgrade ? popup->RefreshAfterUpgrade() : popup->Refresh();
    for (const Ref<MainMenuGearSlot>& slot : gearSlots) slot->Init(Gear().currentGear.at(slot->gearSlot));
    grid->Refresh();
    RefreshBlueprintCartels();
    RefreshHeroPortrait();
    RefreshStatsCartels();
    R::get->mainMenu->fusionScreen->Refresh();
    RefreshNotifications();
}

void MainMenuGear::OnScrollToPanel() {
    MainMenuPanel::OnScrollToPanel();
    Refresh();
}

void MainMenuGear::RefreshBlueprintCartels() {
    const auto blueprints = Where(EnumValues<CurrencyType>(), IsBlueprint);
    // Cartels and blueprint currencies are paired by position, so there must be no more cartels
    // than blueprint types, or at() throws. A cartel with nothing to count is hidden.
    for (int index = 0; index < Count(blueprintCartels); ++index) {
        const int amount = R::get->economyManager->GetValue(blueprints.at(index));
        blueprintCartels[index]->Refresh(blueprints[index], amount);
        blueprintCartels[index]->object->SetActive(amount > 0);
    }
}

void MainMenuGear::RefreshHeroPortrait() {
    heroPortrait->Setup(R::get->GS->GetEquippedHero()->GetCurrentSkin());
}

void MainMenuGear::RefreshStatsCartels() {
    for (const Ref<StatCartel>& cartel : {damageCartel, maxHealthCartel}) {
        cartel->SetCharacter(R::get->GS->GetEquippedHero());
        cartel->Refresh();
    }
}

void MainMenuGear::RefreshNotifications() {
    for (const auto& slot : gearSlots) slot->notif->Refresh();
    for (const auto& button : grid->gearButtons) button->notif->Refresh();
    fuseNotif->Refresh();
}

// Both costs are looked up by the current level, and only once CanBeUpgraded has passed. Having
// exactly the price is enough: 500 against a price of 500 passes.
bool MainMenuGear::IsUpgradeReady(const GearInstance& gear) {
    return gear.CanBeUpgraded() &&
           R::get->economyManager->GetValue(CurrencyType::Soft) >= Gear().settings->GetGearUpgradePrice(gear.level) &&
           Gear().GetBlueprintAmount(gear.data->slot) >= Gear().settings->GetBlueprintsNeededAmount(gear.level);
}

// Copies share both ID and rarity; level plays no part. The whole owned list is counted, so the
// piece itself and worn copies count too.
bool MainMenuGear::IsFusable(const GearInstance& gear) {
    const auto isCopy = [&](const Shared<GearInstance>& other) {
        return other->data->ID == gear.data->ID && other->rarity == gear.rarity;
    };
    return gear.rarity != GearRarity::Legendary &&
           CountIf(Gear().allOwnedGear, isCopy) >= MainMenuGearFusionScreen::kPiecesToFuse;
}

// Each piece may scan the whole list again, so the work grows with the square of the gear owned,
// and it is repeated on each currency change.
bool MainMenuGear::CheckIfFuseNotifNeeded() const {
    return Any(Gear().allOwnedGear, [](const Shared<GearInstance>& gear) { return IsFusable(*gear); });
}

void MainMenuGear::ShowGearInstanceInfo(Shared<GearInstance> gear) {
    R::get->mainMenu->popupGearInfo->ShowFor(std::move(gear));
}

void MainMenuGear::OnClickButtonChangeHero() {
    const Ref<MainMenu> menu = R::get->mainMenu;
    const Ref<MainMenuButtonTab> heroes = menu->tabBar->GetTabButton(MainMenuButtonTabType::Heroes);
    // Gear can be bought before heroes open; the tab then says why it stays shut.
    if (heroes->IsLocked) return heroes->button->onClick();
    menu->horizontalScroll->ScrollToScreenInstant(heroes->ID);
}

void MainMenuGear::OnClickFusionButton() {
    R::get->mainMenu->fusionScreen->Show();
}

// A piece for another slot is logged and dropped: a Body piece handed to the Head slot leaves it
// empty, and taps on it then do nothing.
void MainMenuGearSlot::Init(Shared<GearInstance> gear) {
    if (gear && gear->data->slot != gearSlot) {
        Log::Error("Trying to init a {} in {} slot, setting to null", gear->data->slot, gearSlot);
        gear = {};
    }
    gearInstance = gear;
    // IsEmpty reads gearInstance, hence the assignment before it.
    gearVisual->object->SetActive(!IsEmpty());
    if (gear) gearVisual->Init(gear);
}

bool MainMenuGearSlot::CheckIfNeedNotif() const {
    return gearInstance && MainMenuGear::IsUpgradeReady(*gearInstance);
}

void MainMenuGearSlot::OnClick() {
    if (gearInstance) R::get->mainMenu->gear->ShowGearInstanceInfo(gearInstance);
}

void MainMenuGearButton::Init(Shared<GearInstance> gear, Action onClick) {
    gearInstance = gear;
    onClickAction = std::move(onClick);
    object->name = gear->data->ID;
    gearVisual->Init(gear);
}

void MainMenuGearButton::Enable() {
    buttonCoolComponent->Enable();
    gearVisual->RemoveGrayOut();
}

void MainMenuGearButton::Disable() {
    buttonCoolComponent->Disable();
    gearVisual->GreyOut();
}

void MainMenuGearButton::OnClick() {
    // A copy, as the action may rebind this entry.
    if (const Action action = onClickAction) action();
}

void GearGrid::Init(Test listed, Test needsNotif, std::function<void(Ref<Notification>)> adoptNotif,
                    std::function<void(Shared<GearInstance>)> onClick) {
    isListed = std::move(listed);
    hasNews = std::move(needsNotif);
    adopt = std::move(adoptNotif);
    choose = std::move(onClick);
}

void GearGrid::AddButton() {
    const Ref<MainMenuGearButton> button = gearButtons.emplace_back(Clone(buttonPrefab, object));
    // The test looks up the entry's gear at each run, so it still holds after the entry is bound
    // to another piece. An entry without gear has no dot.
    button->notif->Init([this, button] { return button->gearInstance && hasNews(*button->gearInstance); });
    if (adopt) adopt(button->notif);
}

void GearGrid::Refresh() {
    const auto pieces =
        Where(Gear().allOwnedGear, [this](const Shared<GearInstance>& gear) { return isListed(*gear); });
    while (Count(gearButtons) < Count(pieces)) AddButton();
    // Entries are never removed. With 12 entries and 9 pieces, 0 to 8 are bound again, while 9 to
    // 11 are emptied and hidden.
    for (int index = 0; index < Count(gearButtons); ++index) {
        const Ref<MainMenuGearButton> button = gearButtons[index];
        button->gearInstance = {};
        button->object->SetActive(index < Count(pieces));
        if (index < Count(pieces)) {
            button->Init(pieces[index], [this, gear = pieces[index]] { choose(gear); });
            button->Enable();
        }
        // Hidden entries run their dot's test too, now without gear, so that an old dot does not
        // outlast its piece.
        button->notif->Refresh();
    }
    if (emptyHint) emptyHint->SetActive(pieces.empty());
}

}  // namespace zolvane
