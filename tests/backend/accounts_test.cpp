/*
 * Drives sign-in, account merge, sign-out and deletion through the cloud section of a menu,
 * against a scripted backend. The fixture builds the registry and the menu, and the Tap helpers
 * press controls by their path and let the resulting requests run. Tests then compare coins,
 * stored records, requests and logs. Many start from SetUpTwoDevices, where 30 marks the linked
 * save and 2 the running one, so a number is enough to tell which save won. A fault has to be
 * added before the press that is to meet it.
 */
#include "backend/accounts/nakama_auth_provider.h"
#include "backend/accounts/platform_sign_in.h"
#include "backend/online_game.h"
#include "backend/screens/cloud_save_account_resolution_popup.h"
#include "backend/screens/cloud_settings_ui.h"
#include "backend/time/trusted_time.h"
#include "engine/platform/device.h"
#include "foundation/boot/r.h"
#include "foundation/economy/economy_manager.h"
#include "ui_ingame/popups/generic_popup.h"

namespace zolvane {
namespace {

using test_backend::Fault;
using test_backend::Refusal;
using testing::ElementsAre;
using testing::HasSubstr;

/// The cloud section and its two popups, on an otherwise empty menu.
class Accounts : public OnlineGame {
protected:
    // Fills in `section` and `choice`, which the helpers and tests use, so both belong to the menu
    // that was built last.
    void BuildMenu(Ref<Object> root) override {
        // Inert, so that the registry starts none of the managers that it lacks.
        const Node registry("Registry");
        R::get = registry.Add<R>();
        R::get->economyManager = registry.Add<EconomyManager>();
        R::get->economyManager->GlobalConfig = MakeShared<EconomyGlobalConfig>();
        R::get->economyManager->GlobalConfig->currenciesSetup = {
            {.type = CurrencyType::Soft, .icon = Sprite("currency/soft"), .playerPrefs = "Coins"},
            {.type = CurrencyType::Hard, .icon = Sprite("currency/hard"), .playerPrefs = "Gems"}};

        OverlayCanvas("Menu")
            .Holds({BuildCloudSettingsUI().As(section), BuildCloudSaveAccountResolutionPopup().As(choice),
                    BuildGenericPopup()})
            .Under(root);
        section->Init();
    }

    static Ref<Object> Control(const std::string& path) { return Scenes::Find("Menu")->Find(path); }

    /// Presses a control, and runs on for as long as the backend is being asked.
    void Tap(const std::string& path) {
        loop->Step(0);
        // A failed ASSERT returns only from Tap, so the test itself carries on without the press.
        ASSERT_TRUE(Control(path)->IsActiveInScene()) << path;
        const Vec2 point = Control(path)->WorldRect().Center();
        // Press and release get a frame each at the same point, so the control sees a whole click.
        Input::FeedPress(point);
        loop->Step(kFrame);
        Input::FeedRelease(point);
        loop->Step(kFrame);
        for (int step = 0; step < 3; ++step) Settle();
    }

    void TapLogIn() { Tap("CloudSettings/LoggedOut/LoginGoogle"); }
    void TapLogOut() { Tap("CloudSettings/LoggedIn/LogOut"); }
    void TapKeep(const std::string& column) { Tap(std::string(kColumns) + column + "/Keep"); }
    // Opens the question and answers it; "Cancel" takes the other way out.
    void TapDelete(const std::string& answer = "Confirm") {
        Tap("CloudSettings/LoggedIn/DeleteAccount");
        Tap("GenericPopup/Content/Answers/" + answer);
    }

    // Reads the rows of one column, "Current" or "Other", in the order of its children.
    static std::vector<std::string> Summary(const std::string& column) {
        std::vector<std::string> rows;
        for (const auto& row : Control(kColumns + column)->GetAllInChildren<CloudItemVisual>()) {
            rows.push_back(row->Text->GetText());
        }
        return rows;
    }

    /// The first device has played and linked; the second, which is running, has played a little.
    void SetUpTwoDevices() {
        // The order matters: the login links the identity to the first device's account, and
        // linkedUser is read while that account is still the running one. Playing on in the second
        // folder then leaves another, unlinked account running, with 2 against the linked 30.
        PlayAndUpload(folder, 30);
        TapLogIn();
        linkedUser = UserId();
        PlayAndUpload(secondFolder, 2);
    }

    // Needs the screen and the manager to agree. An EXPECT_FALSE on it therefore passes when just
    // one of them says logged out.
    bool IsLoggedIn() { return section->_loggedInRoot->IsActiveInScene() && NakamaManager::Instance->IsLoggedIn(); }
    bool ShowsFailure() { return section->_failedText->object->IsActiveInScene(); }

    static constexpr const char* kColumns = "CloudSaveAccountResolutionPopup/Content/Accounts/";
    Ref<CloudSettingsUI> section;
    Ref<CloudSaveAccountResolutionPopup> choice;
    std::string linkedUser;
};

TEST_F(Accounts, WithoutABackendTheSectionOffersNothing) {
    // The environments have to be gone before Launch, so that the section is set up without a
    // backend.
    Settings::Get().environments.clear();
    Launch();
    EXPECT_FALSE(section->object->IsActiveSelf());
    EXPECT_FALSE(Finish(NakamaManager::Instance->LogIn(ELoginType::Google)));
}

TEST_F(Accounts, TheSectionShowsTheSupportedSignInsAndCopiesTheUserId) {
    Launch();
    EXPECT_EQ(section->_idText->GetText(), "User ID: " + UserId());
    // The sign-ins at places 0 and 2 are not supported here, so their buttons are hidden.
    EXPECT_FALSE(section->_loginButtons.at(0)->IsActiveSelf());
    EXPECT_FALSE(section->_loginButtons.at(2)->IsActiveSelf());

    Tap("CloudSettings/Identity/Copy");
    EXPECT_EQ(Device::Clipboard(), UserId());
    Wait(1.5f);
    // The second press comes 1.5 seconds after the first and must start the message's time again.
    // It still shows 1.5 seconds later, 3 after the first press, and is gone at 2.1 seconds after
    // the second.
    Tap("CloudSettings/Identity/Copy");
    Wait(1.5f);
    EXPECT_TRUE(section->_copiedText->object->IsActiveSelf());
    Wait(0.6f);
    EXPECT_FALSE(section->_copiedText->object->IsActiveSelf());

    // Without an identity from the platform the login fails on the device, before any link request
    // is sent.
    Settings::Get().platformIdentity.clear();
    TapLogIn();
    EXPECT_TRUE(ShowsFailure());
    EXPECT_EQ(Sent("POST", "/v2/account/link"), 0);
}

TEST_F(Accounts, ASecondDeviceSeesBothSavesAndRestartsWithTheOther) {
    SetUpTwoDevices();
    // Read before the login, because the merge replaces the stored token with the kept account's.
    const std::string givenUpToken = Credentials::Get("nakama.token");
    TapLogIn();
    EXPECT_THAT(Summary("Current"), ElementsAre("Chapter 2", "0", "2"));
    EXPECT_THAT(Summary("Other"), ElementsAre("Chapter 30", "0", "30"));
    // The first login is still waiting for the player's choice, so a second one ends in false at
    // once.
    EXPECT_FALSE(Finish(NakamaManager::Instance->LogIn(ELoginType::Google))) << "one sign-in at a time";

    // Taking the other save restarts the game exactly once, and the coins and points then come
    // from that save.
    const int loadsBefore = loads;
    TapKeep("Other");
    EXPECT_EQ(loads, loadsBefore + 1);
    EXPECT_EQ(UserId(), linkedUser);
    EXPECT_TRUE(IsLoggedIn());
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(Save().GetPvpPoints(), 30);

    // The request is made in the name of the account that is kept, and carries the session token
    // of the one given up in its body. Swapping the two would merge in the wrong direction.
    const test_backend::Request merge = backend.Requests("/v2/account/merge").at(0);
    EXPECT_EQ(Json::Parse(merge.body)["from_account_session_token"].Text(), givenUpToken);
    EXPECT_EQ(merge.headers.at("Authorization"), "Bearer " + Credentials::Get("nakama.token"));

    // Progress made after the merge goes to the shared account, so the first device, with 30 in
    // its files, starts with 31.
    Play(31);
    Wait(kCooldown);
    Launch(folder.Path());
    EXPECT_EQ(Coins(), 31);
}

TEST_F(Accounts, KeepingTheCurrentSaveChangesNoFile) {
    SetUpTwoDevices();
    // Taken before the login, so the comparison covers the whole way through the choice.
    const auto records = StoredRecords();
    const int loadsBefore = loads;
    TapLogIn();
    TapKeep("Current");
    EXPECT_TRUE(IsLoggedIn());
    // The identity has moved from linkedUser to the running account, while the files stay as they
    // were and no restart takes place.
    EXPECT_EQ(backend.AccountOf("google", kIdentity), UserId());
    EXPECT_EQ(StoredRecords(), records);
    EXPECT_EQ(loads, loadsBefore);
}

TEST_F(Accounts, ACancelledMergeChangesNothing) {
    SetUpTwoDevices();
    const auto records = StoredRecords();
    // With the popup destroyed there is nobody to choose, which cancels the merge. The identity
    // must then still belong to linkedUser.
    choice->object->Destroy();
    TapLogIn();
    EXPECT_FALSE(IsLoggedIn());
    EXPECT_EQ(Sent("POST", "/v2/account/merge"), 0);
    EXPECT_EQ(backend.AccountOf("google", kIdentity), linkedUser);
    EXPECT_EQ(StoredRecords(), records);
}

TEST_F(Accounts, AChoiceLeftUnansweredDoesNotBlockTheNextSignIn) {
    SetUpTwoDevices();
    TapLogIn();
    // Loads the scene again with the choice still open. The abandoned login must not count as one
    // in progress, or the next would be turned away and the popup would stay hidden.
    Scenes::Load(1);
    Wait(kFrame);
    TapLogIn();
    EXPECT_TRUE(choice->object->IsActiveInScene());
}

TEST_F(Accounts, OnlyRegisteredRecordsOfTheOtherAccountAreWrittenAndThoseItLacksUploadLater) {
    // The other account exists but holds no records, so its column shows zeros.
    const std::string other = backend.CreateAccount("google", kIdentity);
    PlayAndUpload(folder, 2);
    // The answer names a key that climbs out of the record folder. Written as it stands, it would
    // land in x.data one level up, which is the path checked below.
    backend.AddFault({.method = "POST",
                      .path = "/v2/storage",
                      .times = 1,
                      .answer = test_backend::Answer{.body = R"({"objects":[{"key":"../x","value":"{}"}]})"}});
    TapLogIn();
    EXPECT_THAT(Summary("Other"), ElementsAre("Chapter 0", "0", "0"));
    ClearLog();
    TapKeep("Other");
    EXPECT_FALSE(Files::Exists(folder.Path("x.data")));
    // The folder still holds its 17 records, with no file added for the foreign key.
    EXPECT_EQ(Files::ListFiles(RecordFolderPath()).size(), 17);
    EXPECT_EQ(Coins(), 0);
    // A record that the other account lacked is uploaded to it after the switch.
    EXPECT_TRUE(backend.Stored(other, "PvpSaveData"));
    // Those first uploads must be accepted outright, not refused for their version and sent again.
    EXPECT_FALSE(ContainsText(LogSoFar(), "version mismatch"));
}

TEST_F(Accounts, AMergeTakesOnlyTheOtherAccountsOwnRecords) {
    const std::string other = backend.CreateAccount("google", kIdentity);
    const std::string stranger = backend.CreateAccount("device", "someone-else");
    PlayAndUpload(folder, 2);
    // Each object breaks one rule: the first has the right collection but another owner, the
    // second the right owner but another collection. Doubled braces stand for single ones in
    // Format, while {0} and {1} take the two user ids.
    const std::string objects = Format(
        R"({{"objects":[{{"collection":"PlayerData","key":"CurrenciesSaveData","user_id":"{0}",)"
        R"("value":"{{\"values\":{{\"Coins\":999999}}}}","version":"1"}},)"
        R"({{"collection":"Inventory","key":"PvpSaveData","user_id":"{1}","value":"{{\"VP\":77}}","version":"1"}}]}})",
        stranger, other);
    backend.AddFault(
        {.method = "POST", .path = "/v2/storage", .times = 1, .answer = test_backend::Answer{.body = objects}});
    TapLogIn();
    TapKeep("Other");
    // Neither 999999 coins nor 77 points got through, and the 2 of the save given up is gone too.
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Save().GetPvpPoints(), 0);
    EXPECT_THAT(LogSoFar(),
                HasSubstr("Refused a cloud object that is not this player's record: Inventory/PvpSaveData"));
}

TEST_F(Accounts, ABackendDyingAtAnyStepOfAMergeLeavesTheSaveAndTheScreenAsTheyWere) {
    SetUpTwoDevices();
    const auto records = StoredRecords();
    // The requests of a merge, each failing in its own round. All rounds share one fixture, so
    // each must leave the records as the next expects them.
    for (const char* step :
         {"/v2/account/link", "/v2/account/authenticate/google", "/v2/storage", "/v2/account/merge"}) {
        SCOPED_TRACE(step);
        // Unlinking fails as well, so the result can't depend on a clean-up request getting
        // through.
        for (const char* path : {step, "/v2/account/unlink"})
            backend.AddFault({.path = path, .answer = Refusal(503, 14)});
        TapLogIn();
        // The popup opens only when the failing step comes after the choice; an earlier failure
        // ends the login without it.
        if (choice->object->IsActiveSelf()) TapKeep("Other");
        EXPECT_TRUE(ShowsFailure());
        EXPECT_FALSE(IsLoggedIn());
        EXPECT_EQ(StoredRecords(), records);
        backend.ClearFaults();
        Wait(10);
    }
    // With the faults cleared the same merge goes through, which shows that the failed rounds left
    // nothing in its way.
    TapLogIn();
    TapKeep("Other");
    EXPECT_EQ(Coins(), 30);
}

TEST_F(Accounts, AMergeWhoseAnswerIsLostEndsWithTheChosenSave) {
    SetUpTwoDevices();
    // The backend carries out the merge but its answer is dropped, so the device doesn't know that
    // its account has been merged away.
    backend.AddFault({.path = "/v2/account/merge", .dropAnswer = true});
    TapLogIn();
    TapKeep("Other");
    // For now the device goes on with its own save.
    ASSERT_EQ(Coins(), 2);

    const int loadsBefore = loads;
    // The next upload is what brings the lost merge to light. The game then restarts with the
    // chosen save, so the coins end at 30 and the 3 set here is dropped, on the device and in the
    // cloud.
    Save().SetCurrencyValue("Coins", 3);
    Wait(kCooldown);
    RunUntil([&] { return loads > loadsBefore; });
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(Save().GetPvpPoints(), 30);
    EXPECT_EQ(CloudCoins(), 30);
}

TEST_F(Accounts, TheOtherSaveComesFromTheCloudWhenItsFilesCannotBeSwappedIn) {
    SetUpTwoDevices();
    TapLogIn();
    {
        // The disk is full only within these braces, so the swap fails but the launch after it can
        // write again.
        const FullDisk full;
        // False keeps the other account. The handler is called directly, and AwaitRestart then
        // runs until the game has started again.
        choice->OnKeepAccountButtonClicked(false);
        AwaitRestart();
    }
    // The files could not be replaced, so the 30 has to be read from the cloud.
    Launch(secondFolder.Path());
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(Save().GetPvpPoints(), 30);
}

TEST_F(Accounts, SigningOutUploadsEverythingFirstAndStartsAfresh) {
    Launch();
    TapLogIn();
    // These are noted before the sign-out, which changes the user and the device id but must leave
    // the QuorvanID alone.
    const std::string user = UserId();
    const std::string device = DeviceId();
    const std::string quorvanId = NakamaManager::QuorvanID();
    // The 12 is not uploaded yet, so the sign-out itself has to send it.
    Play(12);
    TapLogOut();

    EXPECT_EQ(backend.Stored(user, "PvpSaveData"), R"({"VP":12})");
    EXPECT_FALSE(IsLoggedIn());
    EXPECT_NE(UserId(), user);
    EXPECT_NE(DeviceId(), device);
    EXPECT_EQ(NakamaManager::QuorvanID(), quorvanId);
    // The local file named after the old device id goes with it.
    EXPECT_FALSE(Files::Exists(folder.Path("NakamaLocal_" + device)));
    EXPECT_EQ(Coins(), 0) << "the seed must not have followed the progress";
    // The new save is a usable fresh one, with its first character unlocked.
    EXPECT_TRUE(Save().IsCharacterUnlocked("Chara1"));

    // The device now runs a new account, so signing in again meets the old one and asks which to
    // keep. Choosing the other brings back the 12.
    TapLogIn();
    TapKeep("Other");
    EXPECT_EQ(Coins(), 12);
}

TEST_F(Accounts, APlayerWhoseSaveCannotBeUploadedStaysSignedIn) {
    Launch();
    TapLogIn();
    Play(12);
    // Three ways for the upload to fail: one passing refusal, a refusal of each write until the
    // faults are cleared, and writes whose answers are lost. In each case a sign-out would risk
    // the 12, so it must not happen.
    for (const Fault& fault :
         {Fault{.method = "PUT", .times = 1, .answer = Refusal(503, 14)},
          Fault{.method = "PUT", .answer = Refusal(400, 3)}, Fault{.method = "PUT", .dropAnswer = true}}) {
        backend.AddFault(fault);
        TapLogOut();
        EXPECT_TRUE(IsLoggedIn());
        EXPECT_TRUE(ShowsFailure());
        EXPECT_EQ(Coins(), 12);
        backend.ClearFaults();
        Wait(10);
    }
    // The same rule holds when the backend can't be reached at all, and the sign-out works once it
    // can.
    Settings::Get().reachable = false;
    TapLogOut();
    EXPECT_TRUE(IsLoggedIn());

    Settings::Get().reachable = true;
    TapLogOut();
    EXPECT_FALSE(IsLoggedIn());
}

TEST_F(Accounts, DeletionAsksFirstKeepsTheSaveWhenRefusedAndIgnoresLateAnswers) {
    PlayAndUpload(folder, 12);
    TapLogIn();
    // Noted now, because the path after the deletion belongs to another account.
    const std::string oldFolder = RecordFolderPath();
    TapDelete("Cancel");
    EXPECT_EQ(Sent("POST", "/v2/account/delete"), 0);

    // First a plain refusal, then an unreadable answer. Neither proves that the account is gone,
    // so the player stays logged in with the 12.
    backend.AddFault({.path = "/v2/account/delete", .times = 1, .answer = Refusal(403, 7, "No")});
    TapDelete();
    EXPECT_EQ(errors.back(), R"(Failed account deletion with code "Forbidden" ("No"))");
    backend.AddFault({.path = "/v2/account/delete", .times = 1, .answer = test_backend::Garbage()});
    TapDelete();
    EXPECT_TRUE(IsLoggedIn());
    EXPECT_EQ(Coins(), 12);

    // Holds back the answer to a write, so that it is still due when the account is deleted.
    backend.AddFault({.method = "PUT",
                      .times = 1,
                      .delay = std::chrono::seconds(60),
                      .answer = test_backend::Answer{.body = R"({"acks":[{"version":"late"}]})"}});
    const int writes = Writes();
    Save().SetCurrencyValue("Coins", 13);
    loop->Step(kCooldown);
    // Goes on only until the backend has received the write, without waiting for its answer.
    RunUntil([&] { return Writes() > writes; });
    // Deletes by direct calls, since Tap would first let the open request settle.
    section->DeleteAccount();
    Control("GenericPopup")->Get<GenericPopup>()->confirmButton->onClick();
    AwaitRestart();
    backend.ClearFaults();
    // Gives the late answer its chance to arrive; it must not bring the deleted account's folder
    // back.
    Settle();
    EXPECT_FALSE(Files::Exists(oldFolder));
    EXPECT_FALSE(backend.AccountOf("google", kIdentity));
    EXPECT_EQ(Coins(), 0);
}

TEST_F(Accounts, WithNoRoomToChooseTheCurrentAccountIsKeptUnasked) {
    SetUpTwoDevices();
    // With a limit of 0 no pair of saves fits the choice, so the login ends without a popup and
    // keeps the running save's 2.
    NakamaManager::Instance->_maxMergeConflictWeight = 0;
    TapLogIn();
    EXPECT_TRUE(IsLoggedIn());
    EXPECT_EQ(Coins(), 2);
}

TEST_F(Accounts, AnEmailNeedsBothPartsAndFindsItsAccountAgain) {
    providers = {ELoginType::Email};
    secrets.insert("secret-password");
    PlayAndUpload(folder, 30);
    // No email and password have been given yet, and Google is not among the providers, so both
    // logins fail before the valid one.
    EXPECT_FALSE(Finish(NakamaManager::Instance->LogIn(ELoginType::Email)));
    EXPECT_FALSE(Finish(NakamaManager::Instance->LogIn(ELoginType::Google)));
    EXPECT_EQ(errors.back(), "[Nakama] Auth Provider not found: GooglePlayAuthProvider");
    NakamaManager::Instance->SetEmailCredentials("a@example.com", "secret-password");
    EXPECT_TRUE(Finish(NakamaManager::Instance->LogIn(ELoginType::Email)));

    Launch(secondFolder.Path());
    // The credentials are given again after the launch, as the second device has to find the
    // account by itself.
    NakamaManager::Instance->SetEmailCredentials("a@example.com", "secret-password");
    Tap("CloudSettings/LoggedOut/LoginEmail");
    TapKeep("Other");
    EXPECT_EQ(Coins(), 30);
}

/// Has no credential to reuse, and a player who accepts or cancels the full login.
struct ScriptedApple : AppleSignIn {
    using Login = Task<std::optional<IdCredential>>;

    void Update() override {}
    Task<CredentialState> GetCredentialState(std::string) override { co_return state; }
    // Always cancelled, so a login without a stored token has to go through the prompt that is
    // counted below.
    Login QuickLogin() override { return Answer(false); }
    Login LoginWithEmailRequested() override {
        ++prompts;
        return Answer(accepts);
    }
    // This is a coroutine, so the cancellation travels inside the task and reaches whoever awaits
    // it.
    Login Answer(bool accepted) {
        if (!accepted) throw Error(Error::kCanceled, "Canceled", "by the player");
        co_return IdCredential{"apple-user", token};
    }

    CredentialState state = CredentialState::Authorized;
    std::string token;
    bool accepts = false;
    int prompts = 0;
};

TEST_F(Accounts, AppleReusesAGoodTokenPromptsForAnyOtherAndOutlivesASignOut) {
    providers = {ELoginType::Apple};
    const auto logIn = [this] { return Finish(NakamaManager::Instance->LogIn(ELoginType::Apple)); };
    // No Apple service is set yet, so the login fails with a message in the log.
    Launch();
    EXPECT_FALSE(logIn());
    EXPECT_THAT(LogSoFar(), HasSubstr("does not support Sign in with Apple"));

    const auto apple = MakeShared<ScriptedApple>();
    AppleSignIn::service = apple;
    Launch();
    Settle();
    // Clears what the start itself has sent, so that the check below sees only the login's
    // requests.
    backend.ClearRequests();
    EXPECT_FALSE(logIn());
    EXPECT_TRUE(backend.Requests().empty()) << "a cancelled login neither links nor unlinks";

    apple->accepts = true;
    // A token in three parts, of which the middle one holds the expiry. It is set to the current
    // second, so the token is still good now and out of date after a wait of one second.
    apple->token = "head." + EncodeBase64(Format(R"({{"exp":{0}}})", TrustedTime::Timestamp())) + ".tail";
    secrets.insert(apple->token);
    // Each row is a change made before a login and the number of prompts that login needs. The
    // first has no token and prompts; the second reuses what the first stored. A revoked state, a
    // revocation callback, an unreadable stored token and an expired one each prompt again. The
    // order matters, since each row starts from the token that the one before it left.
    const std::vector<std::pair<Action, int>> promptsAfter = {
        {[] {}, 1},
        {[] {}, 0},
        {[&] { apple->state = AppleSignIn::CredentialState::Revoked; }, 1},
        {[&] { apple->state = AppleSignIn::CredentialState::Authorized; }, 0},
        {[&] { apple->onCredentialsRevoked("by the player"); }, 1},
        {[] { Credentials::Set("AppleTokenKey", "rubbish"); }, 1},
        {[this] { Wait(1); }, 1},
    };
    for (const auto& [change, prompts] : promptsAfter) {
        change();
        // Reset for each row, so the numbers don't add up.
        apple->prompts = 0;
        EXPECT_TRUE(logIn());
        EXPECT_EQ(apple->prompts, prompts);
    }

    // A sign-out unlinks the identity on this device, and leaves the Apple sign-in for the next login.
    EXPECT_TRUE(Finish(NakamaManager::Instance->LogOut()));
    // The provider's own mark is reset to -1, while the user id and the token stay for reuse.
    EXPECT_EQ(Prefs::GetInt("AppleAuthProvider"), -1);
    EXPECT_TRUE(Prefs::HasKey("AppleUserId"));
    EXPECT_TRUE(Credentials::HasKey("AppleTokenKey"));
    // The service is static and would otherwise carry over into later tests.
    AppleSignIn::service = nullptr;
}

}  // namespace
}  // namespace zolvane
