#pragma once

#include "backend/accounts/nakama_auth_provider.h"
#include "foundation/prelude.h"

namespace zolvane {

/// Links the identity of the platform's games sign-in. The service keeps the player signed in; its token is asked for
/// at each use and never stored.
class GooglePlayAuthProvider : public NakamaAuthProvider {
public:
    explicit GooglePlayAuthProvider(Shared<NakamaServer> nakama);

    Task<LinkResult> Link() override;
    Task<bool> Unlink() override;
    Task<ApiClient> Authenticate() override;
};

}  // namespace zolvane
