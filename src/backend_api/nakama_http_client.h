#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend_api/errors.h"
#include "backend_api/session.h"
#include "engine/core/task.h"

// Only declared here: a caller includes the messages that it uses, from backend_api/messages/.
namespace nakama::api {
#define ENDPOINT(name, Request, Answer, ...) \
    struct Request;                          \
    struct Answer;
#define AWAITABLE_ENDPOINT ENDPOINT
#define BARE_ENDPOINT(name, Answer, ...) struct Answer;
#include "backend_api/endpoints.inc"
}  // namespace nakama::api

namespace nakama {

class Connection;

class INakamaCallbacks {
public:
    virtual ~INakamaCallbacks() = default;
    /// The backend refused a call as unauthenticated. That call fails all the same and is not repeated.
    virtual void ReAuthenticate() = 0;
};

template <class Answer>
using OnSuccess = std::function<void(const Answer&)>;
using OnApiFail = std::function<void(const ApiError&)>;
using OnGenericFail = std::function<void(const std::exception&)>;

/// The typed client of the backend's HTTP API, for one account. Each row of endpoints.inc gives it two operations:
///
///     api::StorageObjects objects = co_await client.ReadStorageObjectsAsync(request);
///     client.ReadStorageObjects(request, success, apiFail, genericFail);
///
/// A call is sent before it returns, is never repeated, and ends in exactly one way: with the answer, with an ApiError,
/// or with any other error. A callback may be left empty. Calls in flight outlive the client.
class NakamaHttpClient {
public:
    NakamaHttpClient(const std::string& scheme, const std::string& host, int port, std::string serverKey,
                     std::weak_ptr<INakamaCallbacks> callbacks, int timeout, std::string version, std::string platform);
    NakamaHttpClient(const NakamaHttpClient&) = delete;
    NakamaHttpClient& operator=(const NakamaHttpClient&) = delete;

    /// Absent until one is assigned or a sign-in succeeds. The client never renews it by itself.
    const std::optional<nakama::Session>& Session() const;
    void AssignSession(nakama::Session session);

    /// In seconds.
    int Timeout() const;
    void SetTimeout(int seconds);

    /// The cookies that the backend has set, as "name=value;name=value".
    std::string GetCookieString() const;

#define AWAITABLE_ENDPOINT(name, Request, Answer, ...) engine::Task<api::Answer> name##Async(const api::Request& req);
#define ENDPOINT(name, Request, Answer, ...)                                                   \
    AWAITABLE_ENDPOINT(name, Request, Answer, )                                                \
    void name(const api::Request& req, OnSuccess<api::Answer> success, OnApiFail apiFail = {}, \
              OnGenericFail genericFail = {});
#define BARE_ENDPOINT(name, Answer, ...)     \
    engine::Task<api::Answer> name##Async(); \
    void name(OnSuccess<api::Answer> success, OnApiFail apiFail = {}, OnGenericFail genericFail = {});
#include "backend_api/endpoints.inc"

private:
    std::shared_ptr<Connection> connection;
};

}  // namespace nakama
