/*
 * Provides the default games sign-in service, which remembers only in memory whether the player is
 * signed in.
 */
#include "backend/accounts/platform_sign_in.h"

#include "engine/platform/settings.h"

namespace zolvane {
namespace {

class DesktopGamesSignIn : public GamesSignIn {
public:
    // The identity is looked at again on each call, so emptying the setting ends the sign-in
    // without a SignOut.
    bool IsAuthenticated() const override { return signedIn && !GetIdToken().empty(); }
    std::string GetIdToken() const override { return Settings::Get().platformIdentity; }
    void SignOut() override { signedIn = false; }

    Task<Status> SignIn() override {
        signedIn = !GetIdToken().empty();
        co_return signedIn ? Status::Success : Status::Failed;
    }

private:
    bool signedIn = false;
};

}  // namespace

Shared<GamesSignIn> GamesSignIn::service = MakeShared<DesktopGamesSignIn>();

}  // namespace zolvane
