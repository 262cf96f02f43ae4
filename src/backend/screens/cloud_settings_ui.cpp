/*
 * Runs the cloud section of the settings against NakamaManager. Init decides whether the section
 * shows and which buttons it offers. A tap first passes CanActOnAccount, then starts a coroutine
 * or a confirmation popup, and a failure ends in the label that ShowFor displays for a few
 * seconds. Only a successful sign-in refreshes the section in place, because signing out and
 * deleting the account restart the game.
 */
#include "backend/screens/cloud_settings_ui.h"

#include "backend/nakama_manager.h"
#include "backend/zolvane_cloud_data_config.h"
#include "engine/platform/device.h"
#include "foundation/services/localization.h"
#include "ui_ingame/popups/generic_popup.h"

namespace zolvane {
namespace {

/// The refusals that the log knows by name.
NAMED_ENUM(HttpStatusCode, BadRequest = 400, Unauthorized = 401, Forbidden = 403, NotFound = 404, Conflict = 409,
           TooManyRequests = 429, InternalServerError = 500, NotImplemented = 501, BadGateway = 502,
           ServiceUnavailable = 503, GatewayTimeout = 504);

constexpr float kCopiedSeconds = 2;
constexpr float kFailedSeconds = 5;

/// Showing it again restarts the wait.
void ShowFor(Ref<Text> label, float seconds) {
    // Drops the hide still pending from an earlier call. Without this, copying at 0 s and again at
    // 1.5 s would hide the label at 2 s instead of 3.5 s.
    Tweens(label).Kill();
    label->object->SetActive(true);
    label->After(seconds, [label] { label->object->SetActive(false); }).Unscaled();
}

/// There is no manager while the game is restarting.
bool CanActOnAccount(bool whenLoggedIn) {
    // The manager must exist, be idle and be in the expected session state. A tap that fails this
    // is dropped silently, without the failure label.
    const Ref<NakamaManager> backend = NakamaManager::Instance;
    return backend && !backend->IsAccountBusy() && backend->IsLoggedIn() == whenLoggedIn;
}

}  // namespace

void CloudSettingsUI::Init() {
    const Ref<NakamaManager> backend = NakamaManager::Instance;
    const bool isOffered = ZolvaneCloudDataConfig::ENABLE_FLAG && backend && backend->HasBackend();
    object->SetActive(isOffered);
    // Leaves before the lines below use backend, which may be null here.
    if (!isOffered) return _idText->SetText("");

    _copiedText->object->SetActive(false);
    _failedText->object->SetActive(false);
    _idText->SetLiteralText(Localization::GetTranslation("Cloud.UserID") + " " + backend->UserId());
    _loginRoot->SetActive(!backend->IsLoggedIn());
    _loggedInRoot->SetActive(backend->IsLoggedIn());
    // The position of a button is read as its ELoginType value, so the list must follow the order
    // of that enum. Buttons of unsupported types are hidden.
    for (int i = 0; i < Count(_loginButtons); ++i) {
        _loginButtons[i]->SetActive(Contains(backend->GetSupportedPlatformLoginTypes(), static_cast<ELoginType>(i)));
    }
}

void CloudSettingsUI::OnLoginButtonClicked(int loginType) {
    if (CanActOnAccount(/*whenLoggedIn=*/false)) RunLogIn(loginType);
}

Task<> CloudSettingsUI::RunLogIn(int loginType) {
    // The section may be destroyed during the await, for instance when taking another account's
    // save restarts the game. The members may be used only after self has been tested again.
    const Ref<CloudSettingsUI> self = this;
    const bool linked = co_await NakamaManager::Instance->LogIn(static_cast<ELoginType>(loginType));
    if (!self) co_return;
    if (linked) {
        Init();
    } else {
        ShowFor(_failedText, kFailedSeconds);
    }
}

void CloudSettingsUI::LogOut() {
    if (CanActOnAccount(/*whenLoggedIn=*/true)) RunLogOut();
}

Task<> CloudSettingsUI::RunLogOut() {
    const Ref<CloudSettingsUI> self = this;
    // self is tested after the await has finished, so a section destroyed meanwhile is left alone.
    // Success needs no feedback here.
    if (!co_await NakamaManager::Instance->LogOut() && self) ShowFor(_failedText, kFailedSeconds);
}

void CloudSettingsUI::DeleteAccount() {
    if (!CanActOnAccount(/*whenLoggedIn=*/true)) return;
    // Runs only once the player confirms. The popup and the request can both outlast this section,
    // so their callbacks are bound to it through Weak.
    const auto deleteAccount = [this] {
        NakamaManager::Instance->DeleteAccountAndRestart(
            Weak(this, [this](int httpStatus, const std::string& message) { OnDeleteError(httpStatus, message); }),
            Weak(this, [this](const std::exception& error) { OnGenericError(error); }));
    };
    GenericPopup::Show({.title = Localization::GetTranslation("Cloud.DeleteAccount"),
                        .message = Localization::GetTranslation("Cloud.GenericDeleteMessage"),
                        .confirmCallback = Weak(this, deleteAccount)});
}

void CloudSettingsUI::OnDeleteError(int httpStatus, const std::string& message) {
    // The cast only serves the log; the player sees the same label whatever the status.
    Log::Error("Failed account deletion with code \"{}\" (\"{}\")", static_cast<HttpStatusCode>(httpStatus), message);
    ShowFor(_failedText, kFailedSeconds);
}

void CloudSettingsUI::OnGenericError(const std::exception& error) {
    Log::Error("Failed account deletion {}\")", error.what());
    ShowFor(_failedText, kFailedSeconds);
}

void CloudSettingsUI::CopyQuorvanID() {
    Device::SetClipboard(NakamaManager::Instance->UserId());
    ShowFor(_copiedText, kCopiedSeconds);
}

}  // namespace zolvane
