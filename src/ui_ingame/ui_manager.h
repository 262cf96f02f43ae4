#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class AchievementCompleteCartel;
class AirplaneFightPopup;
class LoadingOverlay;
class LootScreen;
class MenuBank;
class MenuCards;
class MenuIngame;
class MenuItemTooltip;
class MenuStart;
class NotAvailablePopup;
class PopupFastForwardOffer;
class PopupLose;
class PopupPurchaseHard;
class PopupPurchaseShortcutWithHard;
class PopupRevive;
class PopupSummaryGame;
class PopupWin;
class PopupWinSocialMode;
class PvpEndFinalScreen;
class PvpEndTransitionScreen;
class PvpLootScreen;
class QuestCompletedCartel;

/// The root of a run's interface, reached as `R::get->ui`. There is no popup queue: every screen and popup is a field
/// here or on the HUD, and whoever needs one opens it directly.
class UIManager : public Component {
public:
    Ref<MenuStart> menuStart;
    Ref<MenuIngame> menuIngame;
    Ref<MenuBank> menuBank;
    Ref<PopupWin> menuWin;
    Ref<PopupWinSocialMode> menuWinSocialMode;
    Ref<PopupLose> menuLose;
    Ref<PvpEndTransitionScreen> pvpTransitionScreen;
    Ref<PvpEndFinalScreen> pvpEndFinalScreen;
    Ref<MenuItemTooltip> menuItem;
    Ref<PopupSummaryGame> menuPause;
    Ref<PopupRevive> menuRevive;
    Ref<MenuCards> menuCards;
    Ref<PopupPurchaseHard> popupPurchaseHard;
    Ref<PopupFastForwardOffer> popupFastForwardOffer;
    Ref<PopupPurchaseShortcutWithHard> popupRerollWithHard;
    Ref<PopupPurchaseShortcutWithHard> popupPurchaseShopUpgradeWithHard;
    Ref<AirplaneFightPopup> popupAirplaneFight;
    Ref<NotAvailablePopup> notAvailablePopup;
    /// Covers the screen around an interstitial.
    Ref<Image> FSFadeIn;
    Ref<Object> overlayFX;
    Ref<LootScreen> lootScreen;
    Ref<PvpLootScreen> pvpLootScreen;
    Ref<LoadingOverlay> loadingOverlay;
    Ref<QuestCompletedCartel> questCompletedCartel;
    Ref<AchievementCompleteCartel> achievementCompletedCartel;
    Ref<Object> loadingScreen;

    bool isInit = false;

    /// Leaves the start screen up and the HUD hidden, until the run starts.
    void Init();

    /// A press there is not meant for an item.
    bool IsMouseOverUI() const { return IsPointerOverUIObject(); }
    bool IsPointerOverUIObject() const { return Input::IsPointerOverInterface(); }

    /// Opens the store for a price that the player's gems do not cover.
    void OfferHardCurrency(int price, Action onPurchased);
    /// Shows a translated message for two game seconds from now.
    void ShowMessage(const std::string& message);

private:
    void InitScreens();
    Sequence KeepMessageUp();

    float notEnoughCurrencyMessageCounter = 0;
};

/// The whole interface of the game scene, on an overlay canvas of its own.
Ref<UIManager> BuildUIManager();

}  // namespace zolvane
