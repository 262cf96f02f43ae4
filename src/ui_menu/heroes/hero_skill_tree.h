#pragma once

#include "foundation/prelude.h"
#include "foundation/stats/character_upgrade_item_state.h"
#include "foundation/stats/stat_type.h"

namespace zolvane {

class ButtonCool;
class ButtonPurchaseCharacterPerk;
class CharacterData;
class HeroInfosCartel;
class HeroScrollMenu;
class Notification;
class PopupRefundCharacterProgression;

/// The link that leads to a node of the skill tree.
class MainMenuHeroProgressBar : public Component {
public:
    Ref<Object> lockedCont;
    Ref<Object> unlockedCont;
    Ref<Object> collectedCont;

    void Refresh(CharacterUpgradeItemState state);
    void Hide() { object->SetActive(false); }
};

/// One node: the perk that leads from level `index` to the next, and what else that level brings.
class MainMenuHeroUpgradeItem : public Component {
public:
    /// All that is drawn of it but its link.
    Ref<Object> look;
    Ref<Object> lockedCont;
    Ref<Object> unlockedCont;
    Ref<Object> collectedCont;
    Ref<Notification> notif;
    Ref<ButtonCool> buttonCoolComponent;
    std::vector<Ref<Image>> typeIcons;
    Ref<Text> levelText;
    Ref<MainMenuHeroProgressBar> bar;
    Ref<Object> globalUpgradeCartel;
    Ref<Text> globalUpgradeDescriptionText;
    Ref<Image> globalUpgradeIcon;
    Ref<Object> skinUnlockedCartel;
    Ref<Image> skinUnlockedIcon;

    CharacterUpgradeItemState state = CharacterUpgradeItemState::Locked;
    int index = 0;

    void Init(StatType upgrade, int level);
    void Refresh(CharacterUpgradeItemState value);
    void ShowSkinUnlockedCartel(Sprite portrait);
    void ShowGlobalUpgrade(StatType type);
    void OnClick();

private:
    bool NeedsNotif() const;
};

/// A copy of the selected node, drawn above the dimming. It follows the node, and a tap on it closes the node's box.
class FakeHeroUpgradeTreeItem : public Component {
public:
    void SetAsSelected(Ref<MainMenuHeroUpgradeItem> item);
    void Hide();

private:
    void Update() override;

    Ref<MainMenuHeroUpgradeItem> itemRef;
};

/// What the selected perk does, with the button that buys it.
class InfoCartel : public Component {
public:
    Ref<Text> titleText;
    Ref<Text> currentValueText;
    Ref<Text> newValueText;
    Ref<ButtonPurchaseCharacterPerk> upgradeButton;

    void Setup(const std::string& title, int price, const std::string& currentValue, const std::string& newValue,
               Action onPurchase, Action onNotEnough);
    void Show(bool instant);
    void Hide(bool instant);
};

/// The chain of a hero's perks, up to the cap of its ascension or a good way ahead.
class MainMenuHeroSkillTree : public Component {
public:
    Ref<MainMenuHeroUpgradeItem> upgradeItemPrefab;
    Ref<ScrollView> scroll;
    /// A column in the scroll view's content.
    Ref<Object> cont;
    Ref<InfoCartel> infoCartel;
    Ref<FakeHeroUpgradeTreeItem> fakeSelectedUpgrade;
    Ref<Image> overlay;
    Ref<ParticleSystem> statFX;
    Ref<HeroInfosCartel> heroInfosCartel;
    Ref<Object> MaxOverlay;
    Ref<Text> maxAscensionText;

    void Init();
    void Show(Shared<CharacterData> hero);
    void Refresh();
    /// Only the next perk opens.
    void ShowInfoCartel(Ref<MainMenuHeroUpgradeItem> item, bool instant);
    void HideInfoCartel(bool instant);
    void ScrollToFirstUnlockedItem(bool instant);
    void OnHitStatFX();
    void OnEndStatFX();

private:
    void AddNode(int level);
    void OnUpgradeButtonClicked();
    void OnUpgradeFail();
    void RevealSkinOfLevel(int level) const;
    void ShowStatFX(StatType stat, Vec3 position, int count);

    Shared<CharacterData> characterData;
    std::vector<Ref<MainMenuHeroUpgradeItem>> upgradeItems;
    Ref<MainMenuHeroUpgradeItem> activeItem;
    StatType currentStatFXType = StatType::Empty;
};

/// The skill-tree screen, on which a hero's levels are bought and refunded.
class MainMenuHeroUpgradeMenu : public Component {
public:
    Ref<HeroInfosCartel> heroInfosCartel;
    Ref<MainMenuHeroSkillTree> skillTree;
    Ref<PopupRefundCharacterProgression> popupRefundCharacterProgression;
    Ref<HeroScrollMenu> heroScrollMenu;

    void Init();
    void Show(Shared<CharacterData> hero);
    void Hide();
    void OnClickButtonUpgradeProgression();

private:
    Shared<CharacterData> characterData;
};

/// Its refund popup goes under `popups`.
Ref<MainMenuHeroUpgradeMenu> BuildMainMenuHeroUpgradeMenu(Ref<Object> popups);

}  // namespace zolvane
