#pragma once

#include <cstdint>
#include <string>

namespace nakama {

/// The proof of a sign-in. Its token is a JSON Web Token whose claims say whose it is ("uid") and until when ("exp").
class Session {
public:
    /// A token that cannot be read gives a session that belongs to nobody and has expired.
    explicit Session(std::string authToken, std::string refreshToken = "", bool created = false);

    const std::string& AuthToken() const { return authToken; }
    const std::string& RefreshToken() const { return refreshToken; }
    /// Whether the sign-in made a new account.
    bool Created() const { return created; }
    const std::string& UserId() const { return userId; }
    /// In Unix seconds.
    std::int64_t ExpireTime() const { return expireTime; }
    /// By the device's clock.
    bool IsExpired() const;

private:
    std::string authToken;
    std::string refreshToken;
    bool created;
    std::string userId;
    std::int64_t expireTime = 0;
};

}  // namespace nakama
