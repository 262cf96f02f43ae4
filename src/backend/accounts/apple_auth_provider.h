#pragma once

#include "backend/accounts/nakama_auth_provider.h"
#include "foundation/prelude.h"

namespace zolvane {

/// Links an Apple identity. It troubles the player as little as it can: first the stored token if that is still good,
/// then a login without a prompt, and only then the full one.
class AppleAuthProvider : public NakamaAuthProvider {
public:
    explicit AppleAuthProvider(Shared<NakamaServer> nakama);

    void Init() override;
    Task<LinkResult> Link() override;
    Task<bool> Unlink() override;
    Task<ApiClient> Authenticate() override;
};

}  // namespace zolvane
