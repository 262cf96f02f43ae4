/*
 * Builds the cloud section: the id row with its copy button, the sign-in buttons, the signed-in
 * buttons and the failure text. Both button groups are built active, and CloudSettingsUI::Init
 * then shows the one that fits the session. The copied and failure labels start inactive and
 * appear only through the handlers.
 */
#include "backend/accounts/account_types.h"
#include "backend/screens/cloud_settings_ui.h"
#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

namespace {

// The section's width less its padding on the left and right.
constexpr float kInnerWidth = kDialogContentWidth - 2 * kGap;

// Adds its button to _loginButtons, which Init indexes by ELoginType, so the calls must come in
// the order of that enum. The type is also bound to the click as an int, which
// OnLoginButtonClicked takes.
Node LoginButton(Ref<CloudSettingsUI> section, ELoginType type, std::string key) {
    return TextButton("Login" + EnumName(type), Tone::Blue, std::move(key), "icons/cloud")
        .Size(kInnerWidth, kTouchSize)
        .As(section->_loginButtons)
        .OnClick(section, &CloudSettingsUI::OnLoginButtonClicked, static_cast<int>(type));
}

}  // namespace

Node BuildCloudSettingsUI() {
    constexpr float kCopyWidth = 220;
    // Two buttons and one gap fill the inner width: 860 with a gap of 20 would give 420 each.
    constexpr float kHalfWidth = (kInnerWidth - kGap) / 2;

    const Node root = Inset("CloudSettings");
    // Added before the children, whose As and OnClick calls need its fields and methods.
    const auto section = root.Add<CloudSettingsUI>();
    // The copied label is a child of the copy button, so it takes no room of its own in the
    // identity row.
    return root.Width(kDialogContentWidth)
        .Column(kGap, {kGap, kGap, kGap, kGap})
        .FitHeight()
        .Holds({
            Row("Identity")
                .Holds({
                    Label("UserID", kSmall)
                        .Size(kInnerWidth - kCopyWidth - kGap, kTouchSize)
                        .Align(Anchor::Left)
                        .Tint(kMuted)
                        .As(section->_idText),
                    TextButton("Copy", Tone::Violet, "Cloud.Copy")
                        .Size(kCopyWidth, kTouchSize)
                        .OnClick(section, &CloudSettingsUI::CopyQuorvanID)
                        .Holds({Caption("Copied", "Cloud.Copied", kSmall)
                                    .Width(kCopyWidth + 2 * kGap)
                                    .CenterAt(Anchor::Top, 0, kGap)
                                    .Tint(kLeaf)
                                    .Inactive()
                                    .As(section->_copiedText)}),
                }),
            Column("LoggedOut")
                .As(section->_loginRoot)
                .Holds({
                    LoginButton(section, ELoginType::Apple, "Cloud.LoginApple"),
                    LoginButton(section, ELoginType::Google, "Cloud.LoginPlatform"),
                    LoginButton(section, ELoginType::Email, "Cloud.LoginEmail"),
                }),
            Row("LoggedIn")
                .As(section->_loggedInRoot)
                .Holds({
                    TextButton("LogOut", Tone::Blue, "Cloud.LogOut")
                        .Size(kHalfWidth, kTouchSize)
                        .OnClick(section, &CloudSettingsUI::LogOut),
                    TextButton("DeleteAccount", Tone::Red, "Cloud.DeleteAccount")
                        .Size(kHalfWidth, kTouchSize)
                        .OnClick(section, &CloudSettingsUI::DeleteAccount),
                }),
            Paragraph("Failed", "Cloud.Failed", kInnerWidth, kSmall).Tint(kGold).Inactive().As(section->_failedText),
        });
}

}  // namespace zolvane
