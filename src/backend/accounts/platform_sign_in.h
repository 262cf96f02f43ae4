#pragma once

#include "foundation/prelude.h"

// What the sign-in providers ask of the platform's own sign-in services.

namespace zolvane {

/// The platform's sign-in for games. On the desktop it gives the "platformIdentity" of the settings as its id token,
/// and fails without one.
class GamesSignIn {
public:
    /// Other values stand for other conditions.
    enum class Status { Success = 0, Canceled = 5, Failed = 7 };

    static Shared<GamesSignIn> service;

    virtual ~GamesSignIn() = default;
    virtual bool IsAuthenticated() const = 0;
    /// May prompt the player.
    virtual Task<Status> SignIn() = 0;
    virtual std::string GetIdToken() const = 0;
    virtual void SignOut() = 0;
};

/// Sign in with Apple. Its answers arrive inside Update; a failure is thrown as an Error.
class AppleSignIn {
public:
    enum class CredentialState { Revoked, Authorized, NotFound, Transferred };

    struct IdCredential {
        std::string user;
        std::string identityToken;
    };

    struct Error : std::runtime_error {
        static constexpr int kCanceled = 1001;

        Error(int code, const std::string& codeName, const std::string& text)
            : std::runtime_error(codeName + " " + text), code(code) {}

        int code;
    };

    /// Empty where the platform does not support it, as on the desktop.
    static inline Shared<AppleSignIn> service;

    virtual ~AppleSignIn() = default;
    virtual void Update() = 0;
    virtual Task<CredentialState> GetCredentialState(std::string user) = 0;
    /// Uses an existing credential without asking the player. Both logins give none for a credential of another kind.
    virtual Task<std::optional<IdCredential>> QuickLogin() = 0;
    virtual Task<std::optional<IdCredential>> LoginWithEmailRequested() = 0;

    std::function<void(const std::string& reason)> onCredentialsRevoked;
};

}  // namespace zolvane
