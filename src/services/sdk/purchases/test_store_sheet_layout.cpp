#include "services/sdk/purchases/test_store_sheet.h"
#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

Ref<TestStoreSheet> TestStoreSheet::Open(const std::string& productName, const std::string& price) {
    const Node root = OverlayCanvas("TestStore", kSystemOrder);
    const auto sheet = root.Add<TestStoreSheet>();
    const float halfWidth = (kDialogContentWidth - kGap) / 2;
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
                Row("Others").Holds({
                    TextButton("Defer", Tone::Blue, "TestStore.Defer")
                        .Width(halfWidth)
                        .OnClick(sheet, &TestStoreSheet::Choose, Choice::Defer),
                    TextButton("Cancel", Tone::Red, "Common.Cancel")
                        .Width(halfWidth)
                        .OnClick(sheet, &TestStoreSheet::Choose, Choice::Cancel),
                }),
            }),
    });
    root.Under(Scenes::KeptRoot());
    return sheet;
}

}  // namespace zolvane
