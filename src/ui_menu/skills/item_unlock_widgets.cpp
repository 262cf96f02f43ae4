/*
 * Shows the rewards for counted upgrades: a screen that announces one, a bar that counts towards
 * the next, a stat badge and a tab. Both Show calls reduce to a picture and a text for Open, and
 * Open and Hide share one tween id, so each finishes the other's animation first. The bar needs
 * SetItem or SetGems before SetValue, which measures against the goal they set and chooses between
 * the collectable and the waiting look.
 */
#include "ui_menu/skills/item_unlock_widgets.h"

#include "bag/items/item.h"
#include "foundation/boot/r.h"
#include "foundation/content/items_settings.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/economy/loots_economy_data.h"
#include "foundation/services/localization.h"
#include "foundation/stats/skin_data.h"
#include "foundation/stats/stats_settings.h"

namespace zolvane {
namespace {

constexpr const char* kScreenTween = "AnimUnlockItemScreen";
constexpr float kScreenSeconds = 0.5f;

}  // namespace

// The colour must be read before Open first clears the overlay, since it is what the overlay fades
// back to.
void MainMenuItemUnlockedScreen::Init() {
    overlayBaseColor = overlay->color;
    Hide(false);
}

void MainMenuItemUnlockedScreen::Show(Ref<Item> item) {
    // The announcement is translated as a whole, because not every language puts the name first.
    const std::string name = Localization::GetTranslation(item->itemName_key);
    Open(item->fallbackBaseSkin->portraits.at(0), name.empty()
                                                      ? Localization::GetTranslation("Items.NewUnlocked")
                                                      : Format(Localization::GetTranslation("Items.Unlocked"), name));
}

void MainMenuItemUnlockedScreen::Show(CurrencyType currency, int quantity) {
    Open(R::get->economyManager->GetCurrency(currency).icon, ToText(quantity));
}

void MainMenuItemUnlockedScreen::Open(Sprite picture, std::string text) {
    // Completing a close still under way runs its callback, which clears isShowing and deactivates
    // the object, so this comes before both are turned on.
    Tweens(kScreenTween).Complete();
    isShowing = true;
    itemIcon->sprite = picture;
    nameText->SetText(std::move(text));
    object->SetActive(true);
    overlay->color = kClear;
    cont->SetLocalScale(0);
    Tween::Tint(overlay, overlayBaseColor, kScreenSeconds).Id(kScreenTween);
    Tween::Scale(cont, 1, kScreenSeconds).Eased(Ease::OutBack).Id(kScreenTween);
}

void MainMenuItemUnlockedScreen::Hide(bool animated) {
    Tweens(kScreenTween).Complete();
    if (animated) {
        Tween::Scale(cont, 0, kScreenSeconds).Eased(Ease::InBack).Id(kScreenTween);
        // isShowing and the object stay on until this callback makes the plain Hide call at the
        // end of the 0.5 s.
        Tween::Tint(overlay, kClear, kScreenSeconds).Id(kScreenTween).OnComplete([this] { Hide(false); });
    } else {
        isShowing = false;
        object->SetActive(false);
    }
}

void MainMenuUpgradesItemUnlockBar::SetItem(const ItemUnlock& unlock) {
    currentItem = unlock.item;
    itemImage->sprite = currentItem->spriteRenderer->sprite;
    currentGoal = unlock.upgradesNeeded;
}

// With no item set, SetCollectable names the coins instead. SetItem may leave an old gemsReward
// behind, because an item takes precedence there.
void MainMenuUpgradesItemUnlockBar::SetGems(int amount) {
    currentItem = {};
    gemsReward = amount;
    currentGoal = R::get->economyManager->LootsEconomy()->gemsEveryXUpgradesAfterAllItemsUnlocked;
    itemImage->sprite = R::get->economyManager->GetCurrency(CurrencyType::Soft).icon;
}

// With a goal of 10 and 3 upgrades left the text is 7/10, the bar stands at 0.7 and the result is
// false; with 0 left it is 10/10 and true.
bool MainMenuUpgradesItemUnlockBar::SetValue(int upgradesLeft) {
    const int currentValue = currentGoal - upgradesLeft;
    fillText->SetText(Format("{0}/{1}", currentValue, currentGoal));
    SetBarFill(InverseLerp(0, static_cast<float>(currentGoal), static_cast<float>(currentValue)));
    currentValue < currentGoal ? SetUncollectable() : SetCollectable();
    return currentValue >= currentGoal;
}

void MainMenuUpgradesItemUnlockBar::ShowCollectable(bool collectable) {
    buttonComponent->SetEnabled(collectable);
    glow->SetActive(collectable);
    finishedCont->SetActive(collectable);
    fillText->color = collectable ? completedTextColor : notCompletedTextColor;
}

void MainMenuUpgradesItemUnlockBar::SetCollectable() {
    ShowCollectable(true);
    const std::string coins =
        ToText(gemsReward) + " " + R::get->economyManager->GetCurrency(CurrencyType::Soft).SpriteTag();
    explanationText->SetText(Localization::GetTranslation("Menu.Skills.Reward") +
                             (currentItem ? currentItem->object->name : coins));
}

void MainMenuUpgradesItemUnlockBar::SetUncollectable() {
    ShowCollectable(false);
    // Brings back the label's own text, which Init saved before SetCollectable could replace it.
    explanationText->SetText(explanationTextString);
}

void MainMenuUpgradesItemUnlockBar::SetFinished() {
    finishedCont->SetActive(true);
    currentItem = {};
    gemsReward = 0;
    currentGoal = std::numeric_limits<int>::max();
    explanationText->SetText("You unlocked all available items !");
}

void MainMenuUpgradeTopStatCartel::Refresh() {
    const Shared<StatData> stat = R::get->stats->GetStat(type);
    icon->sprite = stat->icon;
    title->SetText(stat->ID);
    value->SetText("TEMP");
}

// Ends an earlier punch so that two do not pull at one scale when upgrades come quickly.
void MainMenuUpgradeTopStatCartel::OnUpgrade() {
    Tweens(object).Kill();
    Tween::PunchScale(object, 1.2f, 0.5f, 0, 0);
}

void MainMenuLoadoutTab::Init() {
    if (forceLock) Lock();
}

// The padlock takes the name's place and the button stops responding; the class has no call that
// undoes this.
void MainMenuLoadoutTab::Lock() {
    textName->object->SetActive(false);
    padlock->object->SetActive(true);
    tabBtn->interactable = false;
}

// An unchosen tab keeps its background at 0.3 and its name at 0.1, so it stays visible while its
// contents are hidden.
void MainMenuLoadoutTab::SetChosen(bool chosen) {
    cont->SetActive(chosen);
    background->SetAlpha(chosen ? 1 : 0.3f);
    textName->SetAlpha(chosen ? 1 : 0.1f);
}

}  // namespace zolvane
