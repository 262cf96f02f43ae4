/*
 * Builds the settings screen on its own overlay canvas and wires it to ConsentScreen. Purpose
 * makes a row for each consent and hands its check box back through a reference, which is how the
 * component gets the toggles that Open fills in and StoreChoices reads.
 */
#include "services/sdk/hyper_link_opener.h"
#include "services/sdk/privacy/consent_screen.h"
#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

namespace {

// One thing that the player may agree to, with its check box.
Node Purpose(const std::string& name, Ref<Toggle>& toggle) {
    // What the row leaves for the text: the content width less the check box, the gap before it
    // and a margin on either side.
    const float textWidth = kDialogContentWidth - kTouchSize - kGap - 2 * kMargin;
    return Inset(name + "Purpose")
        .Width(kDialogContentWidth)
        .Row(kGap, kMargin)
        .FitHeight()
        .Holds({
            Column("Texts", kGap / 2)
                .Holds({
                    Caption("Name", "Consent." + name).Width(textWidth).Align(Anchor::Left),
                    Paragraph("Detail", "Consent." + name + "Detail", textWidth, kSmall)
                        .Tint(kMuted)
                        .Align(Anchor::Left),
                }),
            CheckBox(name).As(toggle),
        });
}

}  // namespace

Ref<ConsentScreen> ConsentScreen::Build() {
    const Node root = OverlayCanvas("ConsentScreen", kSystemOrder);
    // Added before the content, which needs it: the rows write into its toggles and the Done
    // button calls its Close.
    const auto screen = root.Add<ConsentScreen>();
    root.Holds({
        Dimmer(),
        Dialog("Consent.Title")
            .Holds({
                Paragraph("Notice", "Consent.Notice", kDialogContentWidth, kSmall)
                    .With<HyperLinkOpener>()
                    .PointerTarget(),
                Purpose("Analytics", screen->analyticsToggle),
                Purpose("Ads", screen->adsToggle),
                TextButton("Done", Tone::Gold, "Consent.Done").OnClick(screen, &ConsentScreen::Close),
            }),
    });
    // Bound only now, because the toggles are empty until the rows above are built.
    screen->analyticsToggle->onValueChanged.Bind(screen, &ConsentScreen::StoreChoices);
    screen->adsToggle->onValueChanged.Bind(screen, &ConsentScreen::StoreChoices);
    return screen;
}

}  // namespace zolvane
