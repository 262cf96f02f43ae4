/*
 * Builds the popup that offers to make up a shortage with gems, and hands its picture, message and
 * buy button to the popup's fields. The picture and message start empty, as their content depends
 * on what is missing when the popup is shown.
 */
#include "ui_ingame/popups/popup_purchase_shortcut_with_hard.h"

#include "ui_ingame/widgets/ui_animation.h"
#include "ui_kit/kit.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {

using namespace kit;

Ref<PopupPurchaseShortcutWithHard> BuildPopupPurchaseShortcutWithHard(std::string name,
                                                                      std::string textBeforePriceKey) {
    const auto popup = Node(std::move(name)).Add<PopupPurchaseShortcutWithHard>();
    popup->purchaseButtonTextBeforePrice = std::move(textBeforePriceKey);
    // The cross names PopupBase::Hide, but Hide is virtual, so the popup's own override runs.
    PopupFrame(popup, Dialog().Holds({
                          Showcase(420).Holds({
                              Bobbing(Icon("Icon", {}, 230)).As(popup->centerIcon),
                          }),
                          Paragraph("Message", {}).As(popup->contentText),
                          Node(BuildButtonPurchase("PayWithGems")).As(popup->buttonPurchase),
                          CloseCross().OnClick(popup, &PopupBase::Hide, false),
                      }));
    return popup;
}

}  // namespace zolvane
