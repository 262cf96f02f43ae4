/*
 * Builds the save-choice popup as a node tree and wires it to its components. Components are added
 * to their nodes first, because the children are then stored in their fields through As and their
 * buttons bound to their methods.
 */
#include "backend/screens/cloud_save_account_resolution_popup.h"
#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

namespace {

// Two columns and the gap between them fill the dialog, and a row leaves out its column's padding
// on both sides. A content width of 820 with a gap of 20 would give 400 and 360.
constexpr float kColumnWidth = (kDialogContentWidth - kGap) / 2;
constexpr float kRowWidth = kColumnWidth - 2 * kGap;

Node SummaryRow() {
    const Node root = Pill("Row");
    const auto row = root.Add<CloudItemVisual>();
    return root.Size(kRowWidth, 92)
        .Row(12)
        .Holds({
            Icon("Icon", {}, 72).As(row->Img),
            Label("Value").FitWidth(kRowWidth - 2 * kGap).As(row->Text),
        });
}

// The single SummaryRow placed in Visuals is the row that CloudSaveAccountDisplay::Init clones
// under the same parent, so a column built without it could not be filled.
Node AccountColumn(std::string name, std::string titleKey, std::string_view icon, Tone tone) {
    const Node root = Inset(std::move(name));
    const auto display = root.Add<CloudSaveAccountDisplay>();
    root.Width(kColumnWidth)
        .Column(kGap, {kGap, kGap, kGap, kGap})
        .FitHeight()
        .Holds({
            Icon("Icon", icon, 150),
            Caption("Title", std::move(titleKey)).Width(kRowWidth),
            Column("Rows", 12).Holds({SummaryRow().As(display->Visuals)}),
            TextButton("Keep", tone, "Cloud.Keep")
                .Width(kRowWidth)
                .OnClick(display, &CloudSaveAccountDisplay::OnButtonClickedEvent),
        });
    return root;
}

}  // namespace

Node BuildCloudSaveAccountResolutionPopup() {
    const Node root("CloudSaveAccountResolutionPopup");
    const auto popup = root.Add<CloudSaveAccountResolutionPopup>();
    // Stays inactive until Show. The column stored in _currentAccountDisplay is the one whose
    // button answers KeepCurrent, so swapping the two As targets would put each save under the
    // other's title.
    return root.Stretch().Inactive().Holds({
        Dimmer(),
        Dialog("Cloud.ChooseSave")
            .Holds({
                Paragraph("Message", "Cloud.ChooseSaveMessage"),
                Row("Accounts")
                    .Holds({
                        AccountColumn("Current", "Cloud.ThisDevice", "icons/bag", Tone::Green)
                            .As(popup->_currentAccountDisplay),
                        AccountColumn("Other", "Cloud.OtherSave", "icons/cloud", Tone::Blue)
                            .As(popup->_newAccountDisplay),
                    }),
                Paragraph("Warning", "Cloud.ChooseSaveWarning", kDialogContentWidth, kSmall).Tint(kGold),
            }),
    });
}

}  // namespace zolvane
