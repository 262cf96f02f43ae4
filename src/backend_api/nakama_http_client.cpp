/*
 * Generates the client's operations by defining three macros and then including `endpoints.inc`,
 * whose rows expand into method bodies. Every operation goes through `Call`, which sends the
 * request, parses the answer and stores the session if the answer is one. The callback forms wrap
 * the awaitable forms in `Report`. Session, cookies and timeout live in the shared `Connection`,
 * which calls in flight keep alive after the client is gone.
 */
#include "backend_api/nakama_http_client.h"

#include "backend_api/connection.h"
#include "backend_api/messages.h"
#include "engine/core/strings.h"

namespace nakama {
namespace {

using engine::Task;
using enum Endpoint::Authorization;
using enum Endpoint::Body;

// The `Session` constructor does not throw on a malformed token but leaves the user id empty, so
// that is what is tested here. The throw comes before `Call` assigns anything, so an earlier
// session stays in place.
Session SessionFrom(const api::Session& answer) {
    Session session(answer.Token.value_or(""), answer.RefreshToken.value_or(""), answer.Created);
    if (session.UserId().empty()) throw std::runtime_error("The answer holds no readable session token.");
    return session;
}

// The parameters are taken by value because a coroutine outlives the expression that starts it:
// references could dangle at the first suspension, and the `shared_ptr` copy keeps the connection
// alive.
template <class Answer>
Task<Answer> Call(std::shared_ptr<Connection> connection, Endpoint endpoint, engine::Json request) {
    const std::string text = co_await connection->Send(endpoint, std::move(request));
    // A success without content is a whole answer where there is nothing to say.
    if (std::derived_from<Answer, api::NoMembers> && text.empty()) co_return Answer{};

    Answer answer = api::ReadMessage<Answer>(text);
    // Happens before the answer is handed over, so a caller that resumes already finds the new
    // session on the client. `if constexpr` is required, as `SessionFrom` does not compile for
    // other answers.
    if constexpr (std::same_as<Answer, api::Session>) connection->session = SessionFrom(answer);
    co_return answer;
}

// What a callback throws reaches no other callback: it ends this task, which reports it as a fault.
template <class Answer>
Task<> Report(Task<Answer> call, OnSuccess<Answer> success, OnApiFail apiFail, OnGenericFail genericFail) {
    std::optional<Answer> answer;
    try {
        answer = co_await call;
    } catch (const ApiError& error) {
        if (apiFail) apiFail(error);
    } catch (const std::exception& error) {
        if (genericFail) genericFail(error);
    }
    if (answer && success) success(*answer);
}

std::string BaseUri(const std::string& scheme, const std::string& host, int port) {
    const bool isBareIpv6 = host.find(':') != std::string::npos && !host.starts_with('[');
    return fmt::format("{}://{}:{}", scheme, isBareIpv6 ? "[" + host + "]" : host, port);
}

}  // namespace

NakamaHttpClient::NakamaHttpClient(const std::string& scheme, const std::string& host, int port, std::string serverKey,
                                   std::weak_ptr<INakamaCallbacks> callbacks, int timeout, std::string version,
                                   std::string platform)
    : connection(new Connection{.host = host,
                                .baseUri = BaseUri(scheme, host, port),
                                .serverKey = std::move(serverKey),
                                .callbacks = std::move(callbacks),
                                .timeout = timeout,
                                .version = std::move(version),
                                .platform = std::move(platform)}) {}

// Refers to the connection's own optional, so a later sign-in changes what the caller sees. Copy
// it to keep the old one.
const std::optional<Session>& NakamaHttpClient::Session() const {
    return connection->session;
}

// `nakama::` is needed, since inside the class `Session` names the method.
void NakamaHttpClient::AssignSession(nakama::Session session) {
    connection->session = std::move(session);
}

int NakamaHttpClient::Timeout() const {
    return connection->timeout;
}

void NakamaHttpClient::SetTimeout(int seconds) {
    connection->timeout = seconds;
}

std::string NakamaHttpClient::GetCookieString() const {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : connection->cookies.CookiesFor(connection->host)) {
        pairs.push_back(name + "=" + value);
    }
    return engine::Join(pairs, ";");
}

// The method generated here is no coroutine: it serializes `req` before `Call` starts, so the
// caller's request need not outlive this call. `#name` and `#method` turn the row's bare words
// into strings.
#define AWAITABLE_ENDPOINT(name, Request, Answer, method, target, authorization, body)                               \
    Task<api::Answer> NakamaHttpClient::name##Async(const api::Request& req) {                                       \
        return Call<api::Answer>(connection, {#name, #method, target, authorization, body}, api::WriteMessage(req)); \
    }

#define ENDPOINT(name, Request, Answer, ...)                                                                \
    AWAITABLE_ENDPOINT(name, Request, Answer, __VA_ARGS__)                                                  \
    void NakamaHttpClient::name(const api::Request& req, OnSuccess<api::Answer> success, OnApiFail apiFail, \
                                OnGenericFail genericFail) {                                                \
        Report(name##Async(req), std::move(success), std::move(apiFail), std::move(genericFail));           \
    }

// For rows without a request: an empty JSON value is passed, and the body kind is fixed to `None`.
#define BARE_ENDPOINT(name, Answer, method, target, authorization)                                              \
    Task<api::Answer> NakamaHttpClient::name##Async() {                                                         \
        return Call<api::Answer>(connection, {#name, #method, target, authorization, None}, {});                \
    }                                                                                                           \
    void NakamaHttpClient::name(OnSuccess<api::Answer> success, OnApiFail apiFail, OnGenericFail genericFail) { \
        Report(name##Async(), std::move(success), std::move(apiFail), std::move(genericFail));                  \
    }

#include "backend_api/endpoints.inc"

}  // namespace nakama
