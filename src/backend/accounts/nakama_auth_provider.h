#pragma once

#include "backend/accounts/account_types.h"
#include "backend/session/nakama_server.h"
#include "foundation/prelude.h"

namespace zolvane {

/// A way to attach an identity to the device's account, so that its save can be reached from another device. A provider
/// keeps its state on the device, not in the object; its own tasks need the object kept alive until they end.
class NakamaAuthProvider {
public:
    using ApiClient = NakamaServer::ApiClient;

    /// Throws std::out_of_range for a value that is no login type.
    static Shared<NakamaAuthProvider> ToNakamaAuthProvider(ELoginType loginType, Shared<NakamaServer> server);
    /// The provider's class name, which is also the key of its linked flag.
    static std::string NameOf(ELoginType type);

    virtual ~NakamaAuthProvider() = default;

    virtual void Init() {}
    virtual Task<LinkResult> Link() = 0;
    virtual Task<bool> Unlink() = 0;
    /// A new client, signed in to the account that the identity belongs to; none when that fails.
    virtual Task<ApiClient> Authenticate() = 0;
    /// Drops what the device knows of the player, at a sign-out.
    virtual void Forget() { SetUnlinked(); }

    ELoginType Type() const { return type; }
    /// The device's note of the link; the backend keeps the real one.
    bool IsLinked() const;
    void SetLinked();
    void SetUnlinked();

protected:
    using Request = std::function<Task<nakama::api::Empty>(nakama::NakamaHttpClient&)>;
    using SignInRequest = std::function<Task<nakama::api::Session>(nakama::NakamaHttpClient&)>;

    /// How the log speaks of the provider.
    struct Wording {
        const char* identity;
        const char* linked;
        const char* linkFailed;
        const char* unlinked;
    };

    NakamaAuthProvider(ELoginType type, Wording wording, Shared<NakamaServer> nakama);

    // Each sends the request, and logs and notes its outcome.
    Task<LinkResult> SendLink(Request request);
    Task<bool> SendUnlink(Request request);
    Task<ApiClient> SendSignIn(SignInRequest request);

    Shared<NakamaServer> Nakama;

private:
    ELoginType type;
    Wording wording;
};

}  // namespace zolvane
