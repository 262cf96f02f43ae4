#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// The cloud section of the settings: the user id with a copy button, and either the sign-in buttons or the sign-out
/// and delete buttons. Without a backend it stays hidden.
class CloudSettingsUI : public Component {
public:
    /// Shows the current state; call it whenever the settings open.
    void Init();

    void OnLoginButtonClicked(int loginType);
    void LogOut();
    void DeleteAccount();
    void CopyQuorvanID();

    Ref<Text> _idText;
    Ref<Text> _copiedText;
    /// Shown for a moment when a sign-in, sign-out or deletion did not go through.
    Ref<Text> _failedText;
    Ref<Object> _loginRoot;
    Ref<Object> _loggedInRoot;
    /// By ELoginType.
    std::vector<Ref<Object>> _loginButtons;

private:
    Task<> RunLogIn(int loginType);
    Task<> RunLogOut();
    void OnDeleteError(int httpStatus, const std::string& message);
    void OnGenericError(const std::exception& error);
};

/// As wide as the room in a dialog and as high as it needs, for a column:
/// `BuildCloudSettingsUI().As(popup->cloudSettingsUI)`.
Node BuildCloudSettingsUI();

}  // namespace zolvane
