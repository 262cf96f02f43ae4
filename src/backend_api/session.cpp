/*
 * Reads the user id and expiry out of a token's claims once, at construction, and later compares
 * that expiry with the clock. The signature is not verified here.
 */
#include "backend_api/session.h"

#include "engine/core/date_time.h"
#include "engine/core/json_value.h"
#include "engine/core/strings.h"

namespace nakama {

Session::Session(std::string authToken, std::string refreshToken, bool created)
    : authToken(std::move(authToken)), refreshToken(std::move(refreshToken)), created(created) {
    // Uses the member, as the parameter of the same name has been moved from.
    const std::vector<std::string> segments = engine::Split(this->authToken, '.');
    if (segments.size() < 2) return;
    try {
        const engine::Json claims = engine::Json::Parse(engine::DecodeBase64(segments[1]).value_or(""));
        // Held in a local until "uid" is read too, so a token lacking either claim leaves both
        // members at their defaults.
        const std::int64_t expiry = claims.At("exp").AsLong();
        userId = claims.At("uid").AsString();
        expireTime = expiry;
    } catch (const engine::JsonError&) {
        // Expired, so that whoever holds it signs in again.
    }
}

bool Session::IsExpired() const {
    // The second named by the expiry still counts as valid.
    return engine::Clock::UtcNow().ToUnixSeconds() > expireTime;
}

}  // namespace nakama
