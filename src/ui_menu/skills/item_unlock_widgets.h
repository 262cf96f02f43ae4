#pragma once

#include "foundation/economy/currency_type.h"
#include "foundation/prelude.h"
#include "foundation/stats/stat_type.h"

namespace zolvane {

class Item;
struct ItemUnlock;

/// Announces an item, or an amount, won by counting upgrades of the skill wheel.
class MainMenuItemUnlockedScreen : public Component {
public:
    Ref<Image> overlay;
    Ref<Object> cont;
    Ref<Image> itemIcon;
    Ref<Text> nameText;
    bool isShowing = false;

    /// Leaves it hidden.
    void Init();
    void Show(Ref<Item> item);
    void Show(CurrencyType currency, int quantity);
    void Hide(bool animated);

private:
    void Open(Sprite picture, std::string text);

    Color overlayBaseColor;
};

Ref<MainMenuItemUnlockedScreen> BuildMainMenuItemUnlockedScreen();

/// The progress towards the next such reward.
class MainMenuUpgradesItemUnlockBar : public Component {
public:
    Ref<Image> itemImage;
    Ref<Object> glow;
    /// Its parent gives the full width.
    Ref<Object> fill;
    Ref<Text> fillText;
    Ref<Text> explanationText;
    Ref<Button> buttonComponent;
    Ref<Object> finishedCont;
    Color completedTextColor;
    Color notCompletedTextColor;

    void Init() { explanationTextString = explanationText->GetText(); }
    void SetItem(const ItemUnlock& unlock);
    void SetGems(int amount);
    /// Says whether the reward can be taken.
    bool SetValue(int upgradesLeft);
    void SetBarFill(float fraction) { fill->SetWidth(fill->Parent()->Size().x * fraction); }
    void SetCollectable();
    void SetUncollectable();
    void SetFinished();
    Ref<Object> GetSkillsFXDestinationAnchor() const { return fillText->object; }

private:
    void ShowCollectable(bool collectable);

    Ref<Item> currentItem;
    int gemsReward = 0;
    int currentGoal = 0;
    std::string explanationTextString;
};

/// A small badge for one stat.
class MainMenuUpgradeTopStatCartel : public Component {
public:
    Ref<Image> icon;
    Ref<Text> title;
    Ref<Text> value;

    void Init(StatType stat) { type = stat; }
    void Refresh();
    void OnUpgrade();

private:
    StatType type = StatType::Empty;
};

/// A tab that dims while another is chosen.
class MainMenuLoadoutTab : public Component {
public:
    Ref<Object> cont;
    Ref<Image> background;
    Ref<Text> textName;
    Ref<Image> notification;
    Ref<Button> tabBtn;
    Ref<Image> padlock;
    bool forceLock = false;

    virtual void Init();
    virtual void Show() { SetChosen(true); }
    virtual void Reset() {}
    void Hide() { SetChosen(false); }
    void Lock();
    void SetNotification(bool active) { notification->object->SetActive(active); }

private:
    void SetChosen(bool chosen);
};

}  // namespace zolvane
