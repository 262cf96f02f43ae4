/*
 * Sizes the tabs, moves the highlight between them and keeps their locks and notification dots. A
 * tap only asks the pager to scroll; the pager's currentID is what says which tab is current, and
 * UpdateStatus or its instant form reads it to restyle the tabs and move the highlighter.
 * Positions are worked out from the sizes that FitToScreen sets, so that has to run first. A tab's
 * ID serves as its index in the bar and in the pager's panels, so both lists must keep the same
 * order.
 */
#include "ui_menu/frame/main_menu_tab_bar.h"

#include "foundation/boot/r.h"
#include "ui_ingame/widgets/notification.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/frame/main_menu_horizontal_scroll.h"
#include "ui_menu/frame/main_menu_panel.h"
#include "ui_menu/widgets/not_available_popup.h"

namespace zolvane {

namespace {

/// The current tab's width, in equal shares of the bar.
constexpr float kHighlightFactor = 1.45f;
constexpr float kIconLift = 60;
constexpr float kIconScale = 1.35f;
constexpr float kInstantIconScale = 1.2f;
constexpr float kResizeSeconds = 0.3f;
constexpr float kLiftSeconds = 0.5f;
constexpr float kHighlighterSeconds = 0.4f;

Ref<MainMenuHorizontalScroll> Pager() {
    return R::get->mainMenu->horizontalScroll;
}

}  // namespace

// One tab.

void MainMenuButtonTab::Init() {
    // Records the resting place before any lift. Glide adds the lift to this value and not to the
    // present position, so repeated highlights don't climb.
    baseIconNamePos = iconNameCont->AnchoredPosition();
    notification->Init();
}

void MainMenuButtonTab::SetWidth(float tabWidth, int tabCount) {
    const float height = object->Size().y;
    // What the current tab gains is taken evenly from the others, so the total stays the same.
    // With six tabs of 100, the current one gets 145 and the other five 91 each, which makes 600
    // again. There must be at least two tabs, or this divides by zero.
    const float givenUp = (kHighlightFactor - 1) / static_cast<float>(tabCount - 1);
    highlightSize = {tabWidth * kHighlightFactor, height};
    lowlightSize = {tabWidth * (1 - givenUp), height};
}

void MainMenuButtonTab::OnClick() {
    if (!IsLocked) Pager()->ScrollToScreen(ID);
}

float MainMenuButtonTab::HighlightX() const {
    // Tabs to the left of the current one are all narrow. With widths 91 and 145, tab 2 starts at
    // 182 and has its centre at 254.5.
    return lowlightSize.x * static_cast<float>(ID) + highlightSize.x / 2;
}

float MainMenuButtonTab::LowlightX() const {
    // Tabs after the current one also move over by its extra width. With widths 91 and 145 and tab
    // 2 current, tab 3 has its centre at 91 * 3.5 + 54 = 372.5.
    const float pushedAside = Pager()->currentID < ID ? highlightSize.x - lowlightSize.x : 0;
    return lowlightSize.x * (static_cast<float>(ID) + 0.5f) + pushedAside;
}

void MainMenuButtonTab::Highlight() {
    Glide({highlightSize, HighlightX(), kIconScale, kIconLift}, kLiftSeconds);
}

void MainMenuButtonTab::HighlightInstant() {
    Jump({highlightSize, HighlightX(), kInstantIconScale, kIconLift});
}

void MainMenuButtonTab::Lowlight() {
    Glide({lowlightSize, LowlightX()}, kResizeSeconds);
}

void MainMenuButtonTab::LowlightInstant() {
    Jump({lowlightSize, LowlightX()});
}

void MainMenuButtonTab::Glide(const Look& look, float iconSeconds) {
    // The four tweens share one id, made from this tab, so a new look stops all of the old one's
    // and leaves the other tabs alone.
    const std::string id = TweenId("Look", this);
    Tweens(id).Kill();
    Tween::SizeDelta(object, look.size, kResizeSeconds).Id(id);
    Tween::AnchoredMoveX(object, look.x, kResizeSeconds).Id(id);
    Tween::Scale(iconNameCont, look.iconScale, iconSeconds).Id(id);
    Tween::AnchoredMoveY(iconNameCont, baseIconNamePos.y + look.lift, iconSeconds).Id(id);
    // Only the highlighted looks have a lift; Lowlight leaves it at 0, which hides the name.
    tabName->object->SetActive(look.lift > 0);
}

void MainMenuButtonTab::Jump(const Look& look) {
    // Starts the same tweens as a glide and completes them at once, so both ways set the same
    // properties. The id must match the one in Glide.
    Glide(look, kResizeSeconds);
    Tweens(TweenId("Look", this)).Complete();
}

void MainMenuButtonTab::Lock() {
    SetLocked(true);
    notification->object->SetActive(false);
}

void MainMenuButtonTab::LockWithMessage(const std::string& popupText) {
    // Has to come before the listener is added, because SetLocked clears the button's listeners.
    Lock();
    button->onClick.Add(this, [this, popupText] { notAvailablePopup->ShowPopupMessageOnClick(popupText); });
}

void MainMenuButtonTab::Unlock() {
    SetLocked(false);
    notification->ForceShowUntilClickedOn();
}

void MainMenuButtonTab::SetLocked(bool locked) {
    IsLocked = locked;
    // Drops the message of an earlier lock, so a second lock doesn't stack popups and an unlocked
    // tab shows none.
    button->onClick.RemoveAll();
    icon->gray = locked ? 1 : 0;
    lockBadge->SetActive(locked);
}

// The bar.

void MainMenuTabBar::Init() {
    for (const Ref<MainMenuButtonTab>& tab : listButtonTabs) {
        tab->Init();
        // Arriving at a page answers its tab's dot.
        Pager()->listPanels.at(tab->ID)->onScrollToPanel.Bind(tab->notification, &Notification::OnClick);
        if (Contains(forceLockTabs, tab->ID)) tab->Lock();
    }
    // Comes after the loop, since it lifts the current tab's icon and each tab's Init must have
    // stored the resting place by then.
    FitToScreen();
}

void MainMenuTabBar::FitToScreen() {
    const float tabWidth = R::get->mainMenu->ratioWidth / static_cast<float>(NumTabs());
    for (const Ref<MainMenuButtonTab>& tab : listButtonTabs) tab->SetWidth(tabWidth, NumTabs());
    UpdateStatusInstant();
}

Ref<MainMenuButtonTab> MainMenuTabBar::GetTabButton(MainMenuButtonTabType type) const {
    return listButtonTabs.at(static_cast<std::size_t>(type));
}

void MainMenuTabBar::LockWithMessage(MainMenuButtonTabType type, const std::string& popupText) {
    GetTabButton(type)->LockWithMessage(popupText);
}

void MainMenuTabBar::Unlock(MainMenuButtonTabType type) {
    GetTabButton(type)->Unlock();
}

bool MainMenuTabBar::IsLocked(int tabIndex) const {
    // The range tests come first, so an index of -1 or NumTabs() counts as locked and never
    // reaches at(), which would throw.
    return tabIndex < 0 || tabIndex >= NumTabs() || listButtonTabs.at(tabIndex)->IsLocked;
}

void MainMenuTabBar::SetNotificationChild(MainMenuButtonTabType type, Ref<Notification> child) {
    GetTabButton(type)->notification->SetNewChildNotif(child);
}

void MainMenuTabBar::SetNotificationChecker(MainMenuButtonTabType type, std::function<bool()> checker) {
    GetTabButton(type)->notification->Init(std::move(checker));
}

void MainMenuTabBar::RefreshNotifications(MainMenuButtonTabType type) {
    GetTabButton(type)->notification->Refresh();
}

void MainMenuTabBar::UpdateStatus() {
    for (const Ref<MainMenuButtonTab>& tab : listButtonTabs) {
        tab->ID == Pager()->currentID ? tab->Highlight() : tab->Lowlight();
    }
    SlideHighlighter();
}

void MainMenuTabBar::UpdateStatusInstant() {
    for (const Ref<MainMenuButtonTab>& tab : listButtonTabs) {
        tab->ID == Pager()->currentID ? tab->HighlightInstant() : tab->LowlightInstant();
    }
    SlideHighlighter();
    // Finishes the tweens that SlideHighlighter has just started, so the highlighter lands along
    // with the tabs.
    Tweens(highlighter).Complete();
}

void MainMenuTabBar::SlideHighlighter() {
    // The pager's page must have a tab, as at() throws on an index outside the list.
    const Ref<MainMenuButtonTab> current = listButtonTabs.at(Pager()->currentID);
    Tweens(highlighter).Kill();
    Tween::SizeDelta(highlighter, current->highlightSize, kResizeSeconds);
    Tween::AnchoredMoveX(highlighter, current->HighlightX(), kHighlighterSeconds);
}

}  // namespace zolvane
