#pragma once

#include "foundation/economy/currency_type.h"
#include "foundation/prelude.h"

namespace zolvane {

class CloudSaveAccountResolutionPopup;
class GatchaScreen;
class GenericPopup;
class HeroAscensionAnimMenu;
class HeroDetailsMenu;
class MainMenuGear;
class MainMenuGearFusionScreen;
class MainMenuGearInfoPopup;
class MainMenuHeroes;
class MainMenuHeroSkinSelectionScreen;
class MainMenuHeroUpgradeMenu;
class MainMenuHorizontalScroll;
class MainMenuMap;
class MainMenuOpenLootboxScreen;
class MainMenuPanelTop;
class MainMenuPVP;
class MainMenuShopLootboxOddsPopup;
class MainMenuShopView;
class MainMenuSkinUnlockedScreen;
class MainMenuSocialModeRankingsScreen;
class MainMenuTabBar;
class MainMenuUpgrades;
class PanelMissionCompleted;
class PopupBase;
class PopupBestiaryTuto;
class PopupLevelEnemies;
class PopupOldPlayersFeatureUnlockGeneric;
class PopupOldPlayersUnlockProgressTrack;
class PopupOopsieSaveSorry;
class PopupPremiumSubscription;
class PopupPurchaseShortcutWithHard;
class PopupResumeGame;
class PopupSettings;
class PopupSpecialOffer;
class PopupSummary;
class PopupSummonOdds;
class ProgressTrackMenu;
class PvpLoadingScreen;
class QuestCompletedCartel;
class SocialModeEventEndPopup;

/// The frame of the menu scene, reached as `R::get->mainMenu`: the pager with its six pages, the two bars, and every
/// popup and full screen. It is built anew after each run, and decides then which tabs are locked and which one popup
/// greets the player.
class MainMenu : public Component {
public:
    static constexpr float kStartupPopupDelay = 0.8f;

    Ref<MainMenuHorizontalScroll> horizontalScroll;
    Ref<MainMenuTabBar> tabBar;
    Ref<MainMenuPanelTop> panelTop;

    // The pages.
    Ref<MainMenuShopView> shop;
    Ref<MainMenuGear> gear;
    Ref<MainMenuMap> map;
    Ref<MainMenuHeroes> heroes;
    Ref<MainMenuUpgrades> upgrades;
    Ref<MainMenuPVP> pvp;

    // Full screens.
    Ref<ProgressTrackMenu> progressTrackMenu;
    Ref<MainMenuOpenLootboxScreen> openLootboxSilverScreen;
    Ref<MainMenuOpenLootboxScreen> openLootboxGoldScreen;
    Ref<MainMenuGearFusionScreen> fusionScreen;
    Ref<GatchaScreen> gatchaScreen;
    Ref<HeroAscensionAnimMenu> heroAscensionAnimMenu;
    Ref<HeroDetailsMenu> heroDetailsMenu;
    Ref<MainMenuHeroUpgradeMenu> upgradeHeroScreen;
    Ref<MainMenuHeroSkinSelectionScreen> skinSelectionScreen;
    Ref<MainMenuSkinUnlockedScreen> skinUnlockedScreen;
    Ref<MainMenuSocialModeRankingsScreen> rankingScreen;

    // Popups.
    Ref<PopupSettings> settings;
    Ref<PopupSummary> popupSummary;
    Ref<PopupResumeGame> popupResume;
    Ref<PopupSpecialOffer> specialOfferPopup;
    Ref<PopupPremiumSubscription> popupPremiumSubscription;
    Ref<PopupPurchaseShortcutWithHard> popupPurchaseSkillWithHard;
    Ref<PopupPurchaseShortcutWithHard> popupPurchaseCharacterPerkWithHard;
    Ref<PopupPurchaseShortcutWithHard> popupPurchaseGearUpgradeWithHard;
    Ref<PopupPurchaseShortcutWithHard> popupPurchaseWithHardGeneric;
    Ref<MainMenuGearInfoPopup> popupGearInfo;
    Ref<MainMenuShopLootboxOddsPopup> popupLootboxOdds;
    Ref<PopupSummonOdds> popupGachaSummonsOdds;
    Ref<PopupLevelEnemies> popupLevelEnemies;
    Ref<PopupOopsieSaveSorry> popupOopsieSaveSorry;
    Ref<PopupOldPlayersUnlockProgressTrack> popupOldPlayersProgressTrack;
    Ref<PopupOldPlayersFeatureUnlockGeneric> popupOldPlayersFeatureUnlock;
    Ref<SocialModeEventEndPopup> popupSocialModeEventEnd;
    Ref<CloudSaveAccountResolutionPopup> cloudSaveAccountResolutionPopup;
    Ref<GenericPopup> genericPopup;

    // Each introduces a feature, once.
    Ref<PopupBase> popupProgressTrackTuto;
    Ref<PopupBase> popupGearTuto;
    Ref<PopupBase> popupGachaTuto;
    Ref<PopupBase> popupSocialModeTuto;
    Ref<PopupBase> popupWardrobeTuto;
    Ref<PopupBase> popupPvPTuto;
    Ref<PopupBestiaryTuto> popupBestiaryTuto;

    // Notices.
    Ref<PanelMissionCompleted> panelMissionCompleted;
    Ref<QuestCompletedCartel> questCompletedCartel;
    /// Its first text carries the message.
    Ref<Object> notEnoughCurrencyCont;

    // Covers.
    /// Hides the menu while it starts.
    Ref<Image> overlay;
    Ref<Object> loadingScreen;
    Ref<PvpLoadingScreen> pvpLoadingScreen;
    Ref<Object> WaitForIAPScreen;

    /// The width of a page, which is the screen's.
    float ratioWidth = 0;
    bool isInit = false;

    void Init();

    /// Shows a translated message for two game seconds from now.
    void ShowMessage(const std::string& message);
    /// Pages to where the shop sells a currency. The shop's list always glides there, whatever `animated` says.
    void ScrollToShopCurrencyCategory(CurrencyType category, bool animated, bool showNotEnoughCurrency);
    void ScrollToShopLootboxes();
    void ShowWaitForIAPScreen();
    void HideWaitForIAPScreen();

    // The two answers about a run that was left unfinished.
    void ResumePreviousGame();
    void RefuseToResumePreviousGame();

    void ResetAllPanels();

    /// What a locked tab or button says when tapped. Unlock levels count from 1.
    static std::string UnlockMessage(int unlockLevel);

private:
    void Update() override;
    void LockTabs();
    void InitPages();
    void InitPopups();
    void InitScreens();
    Sequence AnimTempLoading();
    Sequence KeepMessageUp();

    void ShowStartupPopup();
    bool ShowDueTutorial();
    void ShowProgressTrackPopup();
    void ShowSpecialOffer();

    float notEnoughCurrencyMessageCounter = 0;
};

/// The whole interface of the menu scene, on an overlay canvas of its own.
Ref<MainMenu> BuildMainMenu();

}  // namespace zolvane
