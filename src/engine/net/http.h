#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/task.h"

namespace engine {

/// The cookies of one client: what servers set in answer to its requests goes back with its later ones. Copies share
/// the same cookies.
class CookieJar {
public:
    CookieJar();

    /// The names and values held for a host.
    std::vector<std::pair<std::string, std::string>> CookiesFor(const std::string& host) const;

private:
    friend class HttpTransfer;
    struct Store;
    std::shared_ptr<Store> store;
};

struct HttpRequest {
    std::string method = "GET";
    /// http or https. Blanks and bytes beyond ASCII are percent-encoded on the way.
    std::string url;
    /// Sent as they are; no Content-Type is added.
    OrderedMap<std::string, std::string> headers;
    std::optional<std::string> body;
    /// For the whole exchange, in real time; 0 sets no limit.
    double timeoutSeconds = 30;
    std::optional<CookieJar> cookies;
};

struct HttpResponse {
    /// 0 when no whole answer came; `error` then says why.
    int status = 0;
    std::string body;
    std::string error;
    bool timedOut = false;

    bool IsSuccess() const { return status >= 200 && status <= 299; }
};

/// Web requests, on the main thread. Certificates are checked, and redirections are not followed.
class Http {
public:
    /// The task never throws and always ends within a later Poll, with the answer of any status or with the error.
    static Task<HttpResponse> Send(HttpRequest request);

    /// Moves the open requests on and resumes those who wait for the finished ones: once a frame. It may sleep up to
    /// `waitMilliseconds` for the network to have news.
    static void Poll(int waitMilliseconds = 0);
    static int Pending();

    /// Drops the open requests together with the coroutines that wait for them: for shutting down.
    static void AbandonAll();
};

}  // namespace engine
