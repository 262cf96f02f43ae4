#pragma once

#include "backend/accounts/nakama_auth_provider.h"
#include "foundation/prelude.h"

namespace zolvane {

/// Links an e-mail address and a password, which are held in memory only.
class EmailPasswordAuthProvider : public NakamaAuthProvider {
public:
    explicit EmailPasswordAuthProvider(Shared<NakamaServer> nakama);

    void SetEmailAndPassword(std::string newEmail, std::string newPassword);
    Task<LinkResult> Link() override;
    Task<bool> Unlink() override;
    Task<ApiClient> Authenticate() override;

private:
    bool CheckCredentials() const;

    std::string email;
    std::string password;
};

}  // namespace zolvane
