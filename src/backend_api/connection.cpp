/*
 * Turns an endpoint and a request message into one HTTP exchange, and its outcome into either the
 * body text or an exception. Send has Build put the request together from the connection's
 * address, the endpoint's target and body, and the credential. A call refused as unauthenticated
 * also asks the client to sign in again.
 */
#include "backend_api/connection.h"

#include "engine/core/date_time.h"
#include "engine/core/fault.h"
#include "engine/core/strings.h"

namespace nakama {
namespace {

// Re-authenticating is a device sign-in, so answering a refused one with another would loop without a pause.
constexpr std::string_view kReAuthenticationEndpoint = "AuthenticateDevice";

}  // namespace

// Both arguments are taken by value, since references could dangle while the coroutine is
// suspended.
engine::Task<std::string> Connection::Send(Endpoint endpoint, engine::Json request) const {
    const engine::HttpResponse response = co_await engine::Http::Send(Build(endpoint, request));
    // Status 0 means that no answer came, so there is no body to read an ApiError from.
    if (response.status == 0) throw TransportError(response.error, response.timedOut);
    if (response.IsSuccess()) co_return response.body;

    const ApiError error = ApiError::FromAnswer(response.status, response.body);
    if (error.IsUnauthenticated() && endpoint.name != kReAuthenticationEndpoint) {
        if (const auto owner = callbacks.lock()) engine::Guard("Re-authentication", [&] { owner->ReAuthenticate(); });
    }
    // Thrown even after a new sign-in was asked for: the request is not sent again here.
    throw error;
}

engine::HttpRequest Connection::Build(const Endpoint& endpoint, const engine::Json& request) const {
    return {.method = std::string(endpoint.method),
            .url = baseUri + endpoint.TargetFor(request),
            .headers = {{"Accept", "application/json"},
                        {"Grpc-metadata-Version", version},
                        {"Grpc-metadata-Platform", platform},
                        {"Grpc-metadata-SentAt", std::to_string(engine::Clock::UtcNow().ToUnixSeconds())},
                        {"Authorization", Credential(endpoint.authorization)}},
            .body = endpoint.BodyFor(request),
            .timeoutSeconds = static_cast<double>(timeout),
            .cookies = cookies};
}

std::string Connection::Credential(Endpoint::Authorization authorization) const {
    // The server key is the user name and the password is empty, hence the colon: "abc" gives
    // "Basic YWJjOg==". This comes before the session check, so such a call needs no session.
    if (authorization == Endpoint::Authorization::Basic) return "Basic " + engine::EncodeBase64(serverKey + ":");
    if (!session) throw std::runtime_error("The call needs a session, and the client has none.");
    return "Bearer " + session->AuthToken();
}

}  // namespace nakama
