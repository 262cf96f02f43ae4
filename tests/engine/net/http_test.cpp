/*
 * Checks the HTTP client against a real server on the loopback address. The server answers on
 * threads of its own, while requests move forward only as the test calls Http::Poll, which Await
 * does until none is pending. The rest checks that cookies keep to their jar, that failures come
 * back as responses and that abandoned requests free their waiting coroutines.
 */
#include "engine/net/http.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

namespace engine {
namespace {

class HttpTest : public testing::Test {
protected:
    HttpTest() {
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.status = 418;
            response.body = request.get_param_value("q") + "|" + request.get_header_value("X-Note") + "|" +
                            request.get_header_value("Content-Type") + "|" + request.body;
        });
        server.Get("/cookie", [](const httplib::Request& request, httplib::Response& response) {
            response.set_header("Set-Cookie", "id=7; HttpOnly");
            response.body = request.get_header_value("Cookie");
        });
        // Holds its answer until the destructor fulfils the promise. The future is shared so that
        // more than one request can wait on it.
        server.Get("/never", [over = testOver.get_future().share()](const auto&, auto&) { over.wait(); });
        server.set_keep_alive_max_count(1);
        base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~HttpTest() override {
        // Has to come first: a handler still waiting in /never would keep the server thread from
        // ending, and join would hang.
        testOver.set_value();
        server.stop();
        thread.join();
    }

    template <class T>
    static T Await(const Task<T>& task) {
        // Even a request that fails at once must not finish inside Send, so callers can count on
        // the answer coming from a poll.
        EXPECT_FALSE(task.IsDone());
        while (Http::Pending() > 0) Http::Poll(10);
        return task.Result();
    }

    httplib::Server server;
    std::promise<void> testOver;
    std::thread thread;
    std::string base;
};

TEST_F(HttpTest, SendsExactlyWhatItIsGivenAndHandsBackAnyStatus) {
    // The length is given because the body holds a zero byte, at which a plain literal would end.
    const std::string body("a\0b", 3);
    const HttpResponse response =
        Await(Http::Send({.method = "POST", .url = base + "/echo?q=é b", .headers = {{"X-Note", "n"}}, .body = body}));
    EXPECT_EQ(response.status, 418);
    // The raw é and space arrive intact, and the empty third part shows that no Content-Type was
    // added.
    EXPECT_EQ(response.body, "é b|n||" + body);
    EXPECT_EQ(response.error, "");
}

// The request is taken by value so that it lives in the coroutine across both waits. The second
// body is the Cookie header that the server saw.
Task<std::string> VisitTwice(HttpRequest request) {
    co_await Http::Send(request);
    co_return (co_await Http::Send(request)).body;
}

TEST_F(HttpTest, CookiesStayInTheirJar) {
    const CookieJar jar;
    EXPECT_EQ(Await(VisitTwice({.url = base + "/cookie", .cookies = jar})), "id=7");
    EXPECT_THAT(jar.CookiesFor("127.0.0.1"), testing::ElementsAre(testing::Pair("id", "7")));
    EXPECT_THAT(jar.CookiesFor("example.org"), testing::IsEmpty());
    EXPECT_EQ(Await(Http::Send({.url = base + "/cookie", .cookies = CookieJar()})).body, "");
    EXPECT_EQ(Await(VisitTwice({.url = base + "/cookie"})), "");
}

TEST_F(HttpTest, EveryFailureEndsTheTaskOnALaterPoll) {
    // In turn: a server that does not answer in time, a refused connection, a scheme that is not
    // HTTP, no address, and a header whose line break would make it two.
    const HttpRequest requests[] = {
        {.url = base + "/never", .timeoutSeconds = 0.05},
        {.url = "http://127.0.0.1:1/"},
        {.url = "file:///etc/passwd"},
        {.url = ""},
        {.url = base + "/cookie", .headers = {{"X-Note", "a\r\nX-Injected: b"}}},
    };
    for (const HttpRequest& request : requests) {
        const HttpResponse response = Await(Http::Send(request));
        EXPECT_EQ(response.status, 0) << request.url;
        EXPECT_NE(response.error, "") << request.url;
        EXPECT_EQ(response.timedOut, request.url.ends_with("/never")) << request.url;
    }
}

// Both parameters are copied into the coroutine, so the count of held tells whether it still
// exists.
Task<> HoldWhileWaiting(std::string url, [[maybe_unused]] std::shared_ptr<int> held) {
    co_await Http::Send({.url = url});
    ADD_FAILURE() << "An abandoned request was answered";
}

TEST_F(HttpTest, AbandoningFreesThoseWhoWait) {
    const auto held = std::make_shared<int>();
    // The returned task is dropped at once, yet the coroutine must stay alive while its request is
    // pending: one reference here and one in its frame make 2.
    HoldWhileWaiting(base + "/never", held);
    Http::Poll();
    EXPECT_EQ(held.use_count(), 2);
    // Destroys the waiting coroutine without resuming it, so the line after its co_await must not
    // run.
    Http::AbandonAll();
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(Http::Pending(), 0);
}

}  // namespace
}  // namespace engine
