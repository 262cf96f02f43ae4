#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class MainMenuPanel;

/// The pager. It lays the pages side by side, snaps a swipe to a neighbour, never lets a locked page into view, and
/// keeps only the current page and its two neighbours active.
class MainMenuHorizontalScroll : public Component, public DragListener {
public:
    Ref<Object> scrollableContent;
    Ref<ScrollView> scrollView;
    /// In the order of the tabs.
    std::vector<Ref<MainMenuPanel>> listPanels;
    /// When false there is no swiping, and every page change is instant.
    bool scrollActive = true;

    void Init();
    void FitToScreen();
    void ScrollToScreen(int idDest);
    /// Does nothing for the current page.
    void ScrollToScreenInstant(int idDest);

    bool TakesDrag(Axis axis) const override { return scrollActive && axis == Axis::Horizontal; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    int currentID = 0;

private:
    void LateUpdate() override;
    void LimitScrollToLockedScreen();
    int PageCount() const { return static_cast<int>(listPanels.size()); }
    /// The current page, or one of its neighbours.
    bool IsAtHand(int id) const { return std::abs(id - currentID) <= 1; }
    float PositionOf(int id) const;

    Tween slide;
};

}  // namespace zolvane
