/*
 * Builds the refund dialog: the hero now and after the reset side by side, the two amounts
 * returned, and the purchase button. Portraits, amounts and price stay open here, since ShowFor
 * sets them for the hero in question.
 */
#include "ui_kit/kit.h"
#include "ui_menu/popups/popup_refund_character_progression.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {

using namespace kit;

namespace {

// The portrait is a reference to a field of the popup, through which ShowFor later sets the
// sprite. The level comes in as a node because one card needs a label that changes and the other a
// fixed caption.
Node HeroCard(std::string name, Tone tone, Ref<Image>& portrait, const Node& level) {
    return Card(std::move(name), tone)
        .Size(340, 430)
        .Holds({Icon("Hero", {}, 300).At(0, 44).As(portrait), level.Width(300).CenterAt(Anchor::Bottom, 0, 64)});
}

}  // namespace

Ref<PopupRefundCharacterProgression> BuildPopupRefundCharacterProgression() {
    const auto popup = Node("PopupRefund").Add<PopupRefundCharacterProgression>();
    // The level on the "After" card needs no field, as a reset leads to the first level for any
    // hero. The purchase button gets no handler here; ShowFor supplies it with the price.
    PopupFrame(
        popup,
        Dialog("Popup.Refund.Title", Tone::Red)
            .Holds({
                Row("Change").Holds({
                    HeroCard("Now", Tone::Violet, popup->currentSkinImage, Label("Level").As(popup->currentLevelText)),
                    Icon("Arrow", "icons/arrow", 110),
                    HeroCard("After", Tone::Gray, popup->baseSkinImage, Caption("Level", "Popup.Refund.FirstLevel")),
                }),
                Paragraph("Text", "Popup.Refund.Text"),
                Inset("Refund")
                    .Size(kDialogContentWidth, 150)
                    .Row()
                    .Holds({
                        Label("Tokens", kHeading).Width(380).As(popup->heroTokenAmount),
                        Label("Gold", kHeading).Width(380).As(popup->softAmount),
                    }),
                Node(BuildButtonPurchase("Refund")).As(popup->buttonPurchase),
                CloseCross().OnClick(popup, &PopupBase::Hide, false),
            }));
    return popup;
}

}  // namespace zolvane
