/*
 * Turns the menu's pages by tab or swipe and keeps the view in line with currentID. A page change
 * resets the panels, sets currentID, wakes the pages at hand, moves the view, updates the tab bar
 * and then tells the new page. The main menu's ratioWidth has to be set before Init, since the
 * layout is measured in it.
 */
#include "ui_menu/frame/main_menu_horizontal_scroll.h"

#include "foundation/boot/r.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/frame/main_menu_panel.h"
#include "ui_menu/frame/main_menu_tab_bar.h"

namespace zolvane {

namespace {

constexpr float kSlideSeconds = 0.25f;
/// A swipe turns the page from this share of its width on.
constexpr float kSwipeShare = 0.1f;

float PageWidth() {
    return R::get->mainMenu->ratioWidth;
}

Ref<MainMenuTabBar> TabBar() {
    return R::get->mainMenu->tabBar;
}

}  // namespace

void MainMenuHorizontalScroll::Init() {
    scrollView->SetEnabled(scrollActive);
    FitToScreen();
}

// A page's position is that of its pivot, hence the added share: at a width of 1000 and a pivot of
// 0.5, page 2 sits at 2500 and spans 2000 to 3000.
void MainMenuHorizontalScroll::FitToScreen() {
    scrollableContent->SetWidth(PageWidth() * static_cast<float>(PageCount()));
    for (int id = 0; id < PageCount(); ++id) {
        const Ref<Object> page = listPanels.at(id)->object;
        page->SetAnchors({0, 0}, {0, 1});
        page->SetSizeDelta({PageWidth(), 0});
        page->SetAnchoredPosition({PageWidth() * (static_cast<float>(id) + page->Pivot().x), 0});
    }
}

void MainMenuHorizontalScroll::ScrollToScreen(int idDest) {
    if (!scrollActive) return ScrollToScreenInstant(idDest);
    if (idDest < 0 || idDest >= PageCount()) return;

    R::get->mainMenu->ResetAllPanels();
    currentID = idDest;
    // IsAtHand reads currentID, which must already be the new page here.
    for (int id = 0; id < PageCount(); ++id) listPanels.at(id)->object->SetActive(IsAtHand(id));
    slide.Kill();
    // Starts from wherever the view is now, so a released drag or an interrupted glide goes on
    // without a jump.
    slide = Tween::Value(scrollView, scrollView->NormalizedPosition(), PositionOf(idDest), kSlideSeconds,
                         [view = scrollView](float position) { view->SetNormalizedPosition(position); })
                .Eased(Ease::OutCubic);
    TabBar()->UpdateStatus();
    listPanels.at(idDest)->OnScrollToPanel();
}

void MainMenuHorizontalScroll::ScrollToScreenInstant(int idDest) {
    if (idDest < 0 || idDest >= PageCount() || idDest == currentID) return;

    R::get->mainMenu->ResetAllPanels();
    currentID = idDest;
    for (int id = 0; id < PageCount(); ++id) {
        if (IsAtHand(id)) listPanels.at(id)->object->SetActive(true);
    }
    slide.Kill();
    scrollView->SetNormalizedPosition(PositionOf(idDest));
    TabBar()->UpdateStatusInstant();
    listPanels.at(idDest)->OnScrollToPanel();
}

void MainMenuHorizontalScroll::OnBeginDrag(const PointerEvent&) {
    slide.Kill();
}

// Moving the finger left gives a positive travel and the next page. At a width of 1000, 100 units
// are enough; a shorter swipe, or one towards a locked page, glides back to the current page.
void MainMenuHorizontalScroll::OnEndDrag(const PointerEvent& event) {
    const float travel = event.pressPosition.x - event.position.x;
    const int neighbour = currentID + (travel > 0 ? 1 : -1);
    const bool turns = std::abs(travel) >= PageWidth() * kSwipeShare && !TabBar()->IsLocked(neighbour);
    ScrollToScreen(turns ? neighbour : currentID);
}

void MainMenuHorizontalScroll::LateUpdate() {
    if (scrollView->IsDragging() || slide) {
        LimitScrollToLockedScreen();
    } else {
        // Neither the mouse wheel nor a resized window may leave the view between two pages.
        scrollView->SetNormalizedPosition(PositionOf(currentID));
    }
}

// Walks outwards from the current page to the nearest lock on each side. The loops stop only at a
// locked id, so IsLocked has to answer true for -1 and for PageCount().
void MainMenuHorizontalScroll::LimitScrollToLockedScreen() {
    int first = currentID;
    int last = currentID;
    while (!TabBar()->IsLocked(first - 1)) --first;
    while (!TabBar()->IsLocked(last + 1)) ++last;
    const float position = scrollView->NormalizedPosition();
    const float allowed = Clamp(position, PositionOf(first), PositionOf(last));
    if (allowed != position) scrollView->SetNormalizedPosition(allowed);
}

// The scroll position runs from 0 to 1 over the gaps between pages: with six pages, page 2 lies at
// 2 / 5 = 0.4. It takes at least two pages.
float MainMenuHorizontalScroll::PositionOf(int id) const {
    return static_cast<float>(id) / static_cast<float>(PageCount() - 1);
}

}  // namespace zolvane
