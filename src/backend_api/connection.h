#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend_api/endpoint.h"
#include "backend_api/nakama_http_client.h"
#include "engine/net/http.h"

namespace nakama {

/// The half of a client that knows no message types: where the backend is, who is calling, and the one way that every
/// request is sent. It is shared with the calls in flight.
class Connection {
public:
    /// Gives the text of a successful answer. The caller keeps the connection alive until then.
    engine::Task<std::string> Send(Endpoint endpoint, engine::Json request) const;

    std::string host;
    std::string baseUri;
    std::string serverKey;
    std::weak_ptr<INakamaCallbacks> callbacks;
    int timeout = 0;
    std::string version;
    std::string platform;
    std::optional<Session> session;
    engine::CookieJar cookies;

private:
    engine::HttpRequest Build(const Endpoint& endpoint, const engine::Json& request) const;
    std::string Credential(Endpoint::Authorization authorization) const;
};

}  // namespace nakama
