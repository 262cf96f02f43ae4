#pragma once

#include "foundation/prelude.h"
#include "ui_menu/frame/main_menu_panel.h"

namespace zolvane {

class ButtonPurchase;
class CharacterData;
class HeroPortrait;
class HeroShardsSlider;
class Notification;

/// One hero in the list.
class MainMenuHeroMenuItem : public Component {
public:
    Ref<Text> nameText;
    Ref<Image> portrait;
    Ref<Object> bg;
    Ref<Object> lockedBG;
    Ref<Object> equippedCheck;
    Ref<Object> selectedOutline;
    Ref<Notification> notification;
    Ref<HeroShardsSlider> heroShardSlider;
    Shared<CharacterData> data;

    void Init(Shared<CharacterData> hero);
    void Refresh();
    void OnClick();

private:
    bool NeedsNotification() const;
};

/// The card of the selected hero, from which it is unlocked, chosen or looked into, and the summons are opened.
class MainMenuHeroesGatchaCartel : public Component {
public:
    Ref<Text> heroName;
    Ref<HeroPortrait> heroPortrait;
    Ref<Object> selectButton;
    Ref<ButtonPurchase> unlockButton;
    Ref<Text> unlockText;
    Ref<Notification> detailsNotif;
    Ref<Notification> summonNotif;
    std::vector<Ref<Object>> summonNotifEffects;
    /// Shown before and from the level at which summons open.
    std::vector<Ref<Object>> lockedElements;
    std::vector<Ref<Object>> unlockedElements;

    void Init();
    void Refresh(Shared<CharacterData> hero);
    void OnClickButtonDetails();
    void OnSummonClicked();
    void ClickButtonSelect();

private:
    void RefreshSummonsGate();
    void PriceUnlock();
    void OnClickButtonUnlock();
    void PunchPortrait();
    bool NeedsSummonNotification() const;
    bool NeedsDetailsNotification() const;
    void RefreshSummonNotifEffects();

    Shared<CharacterData> currentCharacterData;
};

/// The Heroes page: every hero in a list, under the card of the one selected. Selecting is only looking; the hero that
/// is played is chosen on the card.
class MainMenuHeroes : public MainMenuPanel {
public:
    Ref<MainMenuHeroMenuItem> heroMenuItemPrefab;
    Ref<Object> heroMenuItemsCont;
    Ref<MainMenuHeroesGatchaCartel> heroesGatchaCartel;
    Shared<CharacterData> currentSelectedCharacterData;

    void Init();
    void SelectHero(Shared<CharacterData> hero) { currentSelectedCharacterData = std::move(hero); }
    void Refresh();
    void OnScrollToPanel() override;
    bool CheckIfNeedNotif() override;

private:
    std::vector<Ref<MainMenuHeroMenuItem>> items;
};

Ref<MainMenuHeroes> BuildMainMenuHeroes();

}  // namespace zolvane
