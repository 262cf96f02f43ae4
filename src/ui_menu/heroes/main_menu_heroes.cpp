/*
 * Fills the Heroes page with an entry for each hero in the game settings and keeps it in step with
 * the card of the selected one. A tap on an entry changes the page's selection and refreshes the
 * page, which redraws the entries and hands the selected hero to the card. The card's unlock and
 * select buttons act on that hero and then refresh the page too. The selection is kept by the
 * page, while the equipped hero is asked of the settings at each refresh.
 */
#include "ui_menu/heroes/main_menu_heroes.h"

#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/game_settings.h"
#include "foundation/economy/costs_economy_data.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/services/localization.h"
#include "foundation/services/sound_manager.h"
#include "foundation/stats/character_data.h"
#include "meta/summons/gatcha_manager.h"
#include "meta/summons/gatcha_settings.h"
#include "ui_ingame/widgets/hero_portrait.h"
#include "ui_ingame/widgets/notification.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/frame/main_menu_tab_bar.h"
#include "ui_menu/heroes/gatcha_screen.h"
#include "ui_menu/heroes/hero_details_menu.h"
#include "ui_menu/heroes/hero_widgets.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {
namespace {

// Shared by the punch and the unlock flash, so that completing this id ends both.
constexpr const char* kPortraitTween = "MainMenuHeroPortraitUnlock";

Ref<MainMenuHeroes> Page() {
    return R::get->mainMenu->heroes;
}

}  // namespace

// The selection is set before Refresh, since entries compare themselves with it and the card is
// drawn from it. Entries are appended without clearing the list, so a second call would add each
// hero again.
void MainMenuHeroes::Init() {
    for (const Shared<CharacterData>& hero : R::get->GS->heroesData) {
        items.push_back(Clone(heroMenuItemPrefab, heroMenuItemsCont));
        items.back()->Init(hero);
    }
    SelectHero(R::get->GS->GetEquippedHero());
    heroesGatchaCartel->Init();
    Refresh();
}

void MainMenuHeroes::Refresh() {
    for (const auto& item : items) item->Refresh();
    if (currentSelectedCharacterData) heroesGatchaCartel->Refresh(currentSelectedCharacterData);
}

void MainMenuHeroes::OnScrollToPanel() {
    MainMenuPanel::OnScrollToPanel();
    // Shards and coins may have been won on another page.
    Refresh();
    for (const auto& item : items) {
        if (item->data == currentSelectedCharacterData) item->notification->OnClick();
    }
}

bool MainMenuHeroes::CheckIfNeedNotif() {
    return R::get->IsHeroesUnlocked();
}

void MainMenuHeroMenuItem::Init(Shared<CharacterData> hero) {
    data = hero;
    object->name = hero->ID;
    nameText->SetText(hero->Name());
    notification->Init([this] { return NeedsNotification(); });
    R::get->economyManager->onCurrencyValueChange.Add(this, [this] { notification->Refresh(); });
    R::get->mainMenu->tabBar->SetNotificationChild(MainMenuButtonTabType::Heroes, notification);
}

void MainMenuHeroMenuItem::Refresh() {
    const bool unlocked = data->IsUnlocked();
    portrait->sprite = data->CurrentPortrait();
    portrait->gray = unlocked ? 0 : 1;
    bg->SetActive(unlocked);
    lockedBG->SetActive(!unlocked);
    selectedOutline->SetActive(data == Page()->currentSelectedCharacterData);
    equippedCheck->SetActive(data == R::get->GS->GetEquippedHero());
    heroShardSlider->Refresh(data);
    notification->Refresh();
}

void MainMenuHeroMenuItem::OnClick() {
    Page()->SelectHero(data);
    Page()->Refresh();
    Tweens(object).Kill();
    Tween::PunchScale(object, 0.1f, 0.5f, 0, 0);
}

// A locked hero calls for attention when it can be unlocked; an unlocked one when it can be
// upgraded or ascended, but not until summons are open.
bool MainMenuHeroMenuItem::NeedsNotification() const {
    if (!R::get->IsHeroesUnlocked()) return false;
    if (!data->IsUnlocked()) return data->IsUnlockable();
    return R::get->gatchaManager->IsGatchaUnlocked() && (data->IsUpgradeable() || data->IsAscendable());
}

void MainMenuHeroesGatchaCartel::Init() {
    // Listening starts before Init, so that a change of visibility made there is not missed; the
    // call at the end covers the case of no change.
    summonNotif->onVisibilityChange.Add(this, [this] { RefreshSummonNotifEffects(); });
    summonNotif->Init([this] { return NeedsSummonNotification(); });
    detailsNotif->Init([this] { return NeedsDetailsNotification(); });
    RefreshSummonNotifEffects();
}

void MainMenuHeroesGatchaCartel::Refresh(Shared<CharacterData> hero) {
    // Stored first, because PriceUnlock and the details condition read the field and not the
    // parameter.
    currentCharacterData = hero;
    heroName->SetText(hero->Name());
    heroPortrait->Setup(hero->GetCurrentSkin());
    RefreshSummonsGate();
    // The equipped hero shows neither button, another unlocked hero only Select, and a locked one
    // only Unlock.
    selectButton->SetActive(hero->IsUnlocked() && hero != R::get->GS->GetEquippedHero());
    unlockButton->object->SetActive(!hero->IsUnlocked());
    if (!hero->IsUnlocked()) PriceUnlock();
    summonNotif->Refresh();
    detailsNotif->Refresh();
}

void MainMenuHeroesGatchaCartel::RefreshSummonsGate() {
    const int unlockLevel = RemoteConfigsLoader::GatchaRemoteConfig.unlockLevel;
    const bool open = R::get->maxLevelGlobal + 1 >= unlockLevel;
    for (const Ref<Object>& element : lockedElements) element->SetActive(!open);
    for (const Ref<Object>& element : unlockedElements) element->SetActive(open);
    unlockText->SetText(Localization::GetTranslation("Hero.Gatcha.UnlockLevel") + " " + ToText(unlockLevel));
}

void MainMenuHeroesGatchaCartel::PriceUnlock() {
    const Ref<EconomyManager> wallet = R::get->economyManager;
    CurrencyWithAmount price;
    // A special price is written into price by the call; otherwise the hero's own price applies,
    // in the currency named by the global config.
    if (!wallet->CostsEconomy()->CharacterHasSpecialUnlockPrice(currentCharacterData->ID, price)) {
        price = {wallet->GlobalConfig->unlockHeroesCurrency, currentCharacterData->UnlockPrice()};
    }
    unlockButton->SetCurrencyPrice(
        price.amount, price.currency, [this] { OnClickButtonUnlock(); },
        [price] { R::get->mainMenu->ScrollToShopCurrencyCategory(price.currency, true, true); },
        Localization::GetTranslation("Generic.Unlock"), PlacementTransaction::HeroUnlock, false);
}

void MainMenuHeroesGatchaCartel::OnClickButtonUnlock() {
    currentCharacterData->Unlock();
    currentCharacterData->Select();
    SoundManager::get->Play("reward");
    // Comes before the flash, since it completes the tweens under the shared id and would end a
    // flash already running.
    PunchPortrait();
    // One loop up and one back, 0.25 s each, so the flash lasts as long as the 0.5 s punch.
    Tween::Field(heroPortrait, &HeroPortrait::heroPortraitEffect, 1, 0.25f).Loops(2, LoopType::Yoyo).Id(kPortraitTween);
    Page()->Refresh();
}

void MainMenuHeroesGatchaCartel::ClickButtonSelect() {
    if (!currentCharacterData->IsUnlocked()) return;
    currentCharacterData->Select();
    Page()->Refresh();
    PunchPortrait();
}

void MainMenuHeroesGatchaCartel::PunchPortrait() {
    // An earlier punch is brought to its end first, so that the new one starts from the portrait's
    // resting scale.
    Tweens(kPortraitTween).Complete();
    Tween::PunchScale(heroPortrait->object, 0.3f, 0.5f, 0, 0).Id(kPortraitTween);
}

void MainMenuHeroesGatchaCartel::OnClickButtonDetails() {
    R::get->mainMenu->heroDetailsMenu->Show(currentCharacterData);
}
void MainMenuHeroesGatchaCartel::OnSummonClicked() {
    R::get->mainMenu->gatchaScreen->Show();
}

bool MainMenuHeroesGatchaCartel::NeedsSummonNotification() const {
    const GatchaSettings& settings = *R::get->gatchaManager->settings;
    return R::get->economyManager->GetValue(settings.gatchaCurrency) >= settings.multiCost;
}

bool MainMenuHeroesGatchaCartel::NeedsDetailsNotification() const {
    // Null until the card's first Refresh, while the condition is already registered in Init.
    const Shared<CharacterData>& hero = currentCharacterData;
    return hero && (hero->IsUpgradeable() || hero->IsAscendable() || hero->NeedsNotificationForSkins());
}

void MainMenuHeroesGatchaCartel::RefreshSummonNotifEffects() {
    for (const Ref<Object>& effect : summonNotifEffects) effect->SetActive(summonNotif->visible);
}

}  // namespace zolvane
