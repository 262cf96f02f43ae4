/*
 * Builds the sheet that Sell opens: the product's name and price, a notice, and a button for each
 * way the purchase can end. The buttons only store a Choice in the component and close nothing;
 * Sell polls for it and then destroys the sheet. The first press counts, since Choose keeps a
 * choice that is already there.
 */
#include "services/sdk/purchases/test_store_sheet.h"
#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

Ref<TestStoreSheet> TestStoreSheet::Open(const std::string& productName, const std::string& price) {
    const Node root = OverlayCanvas("TestStore", kSystemOrder);
    // Added before the content, because the buttons bind to it.
    const auto sheet = root.Add<TestStoreSheet>();
    root.Holds({
        Dimmer(),
        Dialog("TestStore.Title", Tone::Blue)
            .Holds({
                Paper("Product")
                    .Width(kDialogContentWidth)
                    .Column(kGap, kMargin)
                    .FitHeight()
                    .Holds({
                        Icon("Icon", "icons/tab_shop", 200),
                        Label("Name", kProse, productName).Width(kDialogContentWidth - 2 * kMargin),
                        Label("Price", kTitle, price),
                    }),
                Paragraph("Notice", "TestStore.Notice", kDialogContentWidth, kSmall),
                TextButton("Buy", Tone::Gold, "TestStore.Buy")
                    .Width(kDialogContentWidth)
                    .OnClick(sheet, &TestStoreSheet::Choose, Choice::Buy),
                TextButton("Cancel", Tone::Red, "Common.Cancel")
                    .Width(kDialogContentWidth)
                    .OnClick(sheet, &TestStoreSheet::Choose, Choice::Cancel),
                // What a phone's store does while a payment waits for someone's approval, for trying that path; the
                // notice says that it buys nothing, so it is the quiet choice.
                QuietButton("Defer", "TestStore.Defer")
                    .Width(kDialogContentWidth)
                    .OnClick(sheet, &TestStoreSheet::Choose, Choice::Defer),
            }),
    });
    // Placed under the kept root and not in the current scene, so that a change of scene does not
    // take the sheet away while Sell is still waiting for its choice.
    root.Under(Scenes::KeptRoot());
    return sheet;
}

}  // namespace zolvane
