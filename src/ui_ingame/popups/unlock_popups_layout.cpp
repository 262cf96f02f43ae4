/*
 * Lays out the two unlock dialogs from the same parts: a padlocked picture, a message, the paying
 * buttons and a closing cross. The buttons carry no label, price or action here, because the
 * popups set those each time they are shown.
 */
#include "ui_ingame/popups/unlock_popups.h"

#include "ui_ingame/widgets/ui_animation.h"
#include "ui_kit/kit.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {

using namespace kit;

namespace {

// The prize reaches 135 from its centre, so a lock at 130, -80 hangs over its right edge, in the
// lower half.
Node Padlocked(std::string_view picture) {
    return Showcase().Holds({Icon("Prize", picture, 270), Swaying(Icon("Lock", "icons/lock", 160).At(130, -80), 8)});
}

Node UnlockButton(std::string name) {
    return Node(BuildButtonPurchase(std::move(name))).Size(640, 180);
}

}  // namespace

Ref<PopupUnlockItem> BuildPopupUnlockItem() {
    const auto popup = Node("PopupUnlockItem").Add<PopupUnlockItem>();
    // Both buttons are built into the dialog, and PopupUnlockItem::Show leaves just one of them
    // active.
    PopupFrame(popup, Dialog("Popups.UnlockItem.Title")
                          .Holds({
                              Padlocked("icons/gift"),
                              Paragraph("Message", "Popups.UnlockItem.Message"),
                              UnlockButton("UnlockFree").As(popup->buttonRV),
                              UnlockButton("UnlockForGems").As(popup->buttonHard),
                              CloseCross().OnClick(popup, &PopupUnlockItem::Cancel),
                          }));
    return popup;
}

Ref<PopupUnlockBagSlot> BuildPopupUnlockBagSlot() {
    const auto popup = Node("PopupUnlockBagSlot").Add<PopupUnlockBagSlot>();
    // The single button goes into the base class's buttonPurchase, the field that ShowForRVLock
    // sets up.
    PopupFrame(popup, Dialog("Popups.UnlockSlot.Title")
                          .Holds({
                              Padlocked("icons/bag"),
                              Paragraph("Message", "Popups.UnlockSlot.Message"),
                              UnlockButton("UnlockFree").As(popup->buttonPurchase),
                              CloseCross().OnClick(popup, &PopupUnlockBagSlot::Cancel),
                          }));
    return popup;
}

}  // namespace zolvane
