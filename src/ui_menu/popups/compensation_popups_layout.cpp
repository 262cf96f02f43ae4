/*
 * Lays out the three compensation popups from the same parts: a dialog, a text, a showcase of what
 * is given and a claim button. The builders store in the popup's fields the nodes that its code
 * uses later, and tie the button to the popup's own handler. Texts known at build time are set
 * here, while the others stay empty until the popup is shown.
 */
#include "ui_ingame/widgets/currency_widgets.h"
#include "ui_kit/kit.h"
#include "ui_menu/popups/compensation_popups.h"

namespace zolvane {

using namespace kit;

namespace {

// The amount comes in as a finished node, so a caller can give it a fixed text or first bind it to
// a field of its popup.
Node Gift(std::string_view picture, const Node& amount) {
    return Showcase(420).Holds({Icon("Picture", picture, 270).At(0, 50), amount.At(0, -135)});
}

// Has no handler yet; each builder attaches the one of its own popup.
Node ClaimButton() {
    return TextButton("Claim", Tone::Gold, "Common.Claim");
}

}  // namespace

Ref<PopupOopsieSaveSorry> BuildPopupOopsieSaveSorry() {
    const auto popup = Node("PopupOopsieSaveSorry").Add<PopupOopsieSaveSorry>();
    // The label is written once, from gainHard as it stands now: 500 gives "x500". A later change
    // of gainHard would alter the gift but not this text.
    PopupFrame(popup, Dialog("Popup.SaveSorry.Title")
                          .Holds({
                              Paragraph("Text", "Popup.SaveSorry.Text"),
                              Gift("offers/gems2", Label("Amount", kTitle, "x" + ToText(popup->gainHard))),
                              ClaimButton().As(popup->gimmeButton).OnClick(popup, &PopupOopsieSaveSorry::onGimmeClick),
                          }));
    return popup;
}

Ref<PopupOldPlayersUnlockProgressTrack> BuildPopupOldPlayersUnlockProgressTrack() {
    using Popup = PopupOldPlayersUnlockProgressTrack;
    const auto popup = Node("PopupOldPlayersProgressTrack").Add<Popup>();
    // The amount label starts without a text, and Show writes the experience into it.
    PopupFrame(popup, Dialog("Popup.OldPlayersTrack.Title", Tone::Blue)
                          .Holds({
                              Paragraph("Text", "Popup.OldPlayersTrack.Text"),
                              Gift("currency/xp", Label("Amount", kTitle).As(popup->amountText)),
                              ClaimButton().OnClick(popup, &Popup::onGimmeClick),
                          }));
    return popup;
}

Ref<PopupOldPlayersFeatureUnlockGeneric> BuildPopupOldPlayersFeatureUnlockGeneric() {
    using Popup = PopupOldPlayersFeatureUnlockGeneric;
    const auto popup = Node("PopupOldPlayersFeatureUnlock").Add<Popup>();
    // Title and description are empty because TryToShow fills them for each notice. The one
    // currency element built here is the first of currencyElements, which TryToShow needs as the
    // source and parent of its clones.
    PopupFrame(popup, Dialog({}, Tone::Blue)
                          .Holds({
                              Paragraph("Text", {}).As(popup->descText),
                              Showcase(260).Holds({
                                  ShrinkToFit(Layer("Rewards").Row(kMargin, kGap))
                                      .Holds({Node(BuildSimpleCurrencyElement(120)).As(popup->currencyElements)}),
                              }),
                              ClaimButton().OnClick(popup, &Popup::GiveRewards),
                          }));
    return popup;
}

}  // namespace zolvane
