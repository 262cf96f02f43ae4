/*
 * Builds the offline gate as an outer layer that carries the component and an inactive inner one
 * that holds what the player sees. ShowPopup and HidePopup switch the inner layer.
 */
#include "ui_ingame/popups/airplane_fight_popup.h"

#include "ui_kit/kit.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {

using namespace kit;

Ref<AirplaneFightPopup> BuildAirplaneFightPopup() {
    const Node root = Layer("AirplaneFightPopup");
    // The component belongs on the outer layer: on the inner one, HidePopup would deactivate the
    // component's own object as well.
    const auto gate = root.Add<AirplaneFightPopup>();
    root.Holds({
        Layer("Popup")
            .Inactive()
            .As(gate->popup)
            .Holds({
                Dimmer(),
                Dialog("Popups.NoNetwork.Title", Tone::Red)
                    .Holds({
                        Showcase(340, kBlue)
                            .Holds({
                                Icon("Offline", "icons/wifi_off", 240),
                                Icon("Retrying", "icons/reroll", 110)
                                    .CenterAt(Anchor::BottomRight, -90, 90)
                                    .As(gate->loadingVisual),
                            }),
                        Paragraph("Message", "Popups.NoNetwork.Message"),
                        TextButton("Retry", Tone::Gold, "Popups.NoNetwork.Retry")
                            .Width(680)
                            .OnClick(gate, &AirplaneFightPopup::ClickTryConnectionButton),
                        Node(BuildButtonPurchase("PlayOffline", Tone::Blue))
                            .Size(680, 190)
                            .As(gate->buyAirplaneTimeButton),
                    }),
            }),
    });
    // Only the retry button has its action by now. The purchase button gets its price and
    // callbacks from ShowPopup at each showing, which also hides the spinner.
    return gate;
}

}  // namespace zolvane
