/*
 * Carries requests from the HTTP library's worker threads to an in-memory world, and lets a test
 * steer and inspect that world from its own thread. A request is recorded, matched against the
 * faults, held back if one says so, and then served by the world or given the fault's answer. One
 * mutex guards the world, the recorded requests and the faults, so calls are served one at a time,
 * but waiting out a delay releases it.
 */
#include "support/test_backend/test_backend.h"

#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "support/test_backend/world.h"

namespace test_backend {
namespace {

constexpr char kHost[] = "127.0.0.1";
constexpr char kCollection[] = "PlayerData";

// The game sends one request for each save record at once, and a test may hold them all back.
constexpr int kSimultaneousRequests = 32;

}  // namespace

struct Server::Implementation {
    // Binds in the caller's thread and only then starts the listener, so a port that cannot be
    // opened throws from the constructor, and the port is known once that returns.
    void Listen(int wantedPort) {
        const auto handler = [this](const auto& request, auto& response) { Handle(request, response); };
        http.Get(".*", handler).Post(".*", handler).Put(".*", handler).Delete(".*", handler);
        http.new_task_queue = [] { return new httplib::ThreadPool(kSimultaneousRequests); };
        // A connection that is kept alive occupies a worker while idle, so each one carries a
        // single request.
        http.set_keep_alive_max_count(1);
        http.set_tcp_nodelay(true);
        // Takes the place of the library's own socket options. It is also where the descriptor is
        // learned that the second `listen` call below needs.
        http.set_socket_options([this](int socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            listeningSocket = socket;
        });

        // One call returns the port or a negative number, the other only whether it worked; -1
        // makes failure look the same for both.
        port = wantedPort == 0 ? http.bind_to_any_port(kHost) : http.bind_to_port(kHost, wantedPort) ? wantedPort : -1;
        if (port < 0) throw std::runtime_error("The test backend cannot open its port.");
        // The library's own backlog is 5, and a connection that overflows it is only retried after a second.
        ::listen(listeningSocket, kSimultaneousRequests);

        listener = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::yield();  // Stopping has no effect before that.
    }

    void Handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before any delay, so a test can see that a request has arrived while it is
        // still held back.
        requests.push_back(
            {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});

        // This must be a copy: the wait below releases the lock, and ClearFaults may empty the
        // list meanwhile.
        const Fault fault = TakeFault(request);
        // A request compares the counter with its value on arrival, so one clearing frees all that
        // are waiting, and later requests can be held again. With no delay the wait ends at once.
        const int clearingsBefore = clearings;
        faultsCleared.wait_for(lock, fault.delay, [&] { return clearings != clearingsBefore; });

        // Clearing ends only the delay: the fault's answer and drop still apply to a request that
        // was held. One without a set answer meets the world as it is after the wait.
        const Answer answer = fault.answer ? *fault.answer
                                           : world.Serve({request.method, request.path, request.params,
                                                          request.get_header_value("Authorization"), request.body});
        response.status = answer.status;
        if (!answer.cookie.empty()) response.set_header("Set-Cookie", answer.cookie);
        // The length of the body is announced, but the provider fails before it sends anything. By
        // now the world may have changed, and the client cannot tell.
        if (fault.dropAnswer) {
            response.set_content_provider(answer.body.size(), "application/json",
                                          [](size_t, size_t, httplib::DataSink&) { return false; });
        } else {
            response.set_content(answer.body, "application/json");
        }
    }

    // Needs the lock. A fault without a count compares unequal to 0 and lasts until it is cleared.
    // One with a count of 2 applies twice, then stays in the list at 0 and lets later faults
    // match.
    Fault TakeFault(const httplib::Request& request) {
        const auto found = std::ranges::find_if(faults, [&](const Fault& fault) {
            return fault.times != 0 && (fault.method.empty() || fault.method == request.method) &&
                   request.path.starts_with(fault.path);
        });
        if (found == faults.end()) return {};
        if (found->times) --*found->times;
        return *found;
    }

    httplib::Server http;
    std::thread listener;
    int listeningSocket = -1;
    int port = 0;

    std::mutex mutex;  // Guards all that follows.
    World world;
    std::vector<Request> requests;
    std::vector<Fault> faults;
    int clearings = 0;
    std::condition_variable faultsCleared;
};

// The key is set before Listen starts the threads that read it, so this needs no lock.
Server::Server(Options options) : self(std::make_unique<Implementation>()) {
    self->world.serverKey = std::move(options.serverKey);
    self->Listen(options.port);
}

// Held requests are freed first, as the listener ends only after its workers have, and a long
// delay would keep `join` waiting.
Server::~Server() {
    ClearFaults();
    self->http.stop();
    self->listener.join();
}

int Server::Port() const {
    return self->port;
}

const std::string& Server::ServerKey() const {
    return self->world.serverKey;
}

void Server::AddFault(Fault fault) {
    const std::lock_guard lock(self->mutex);
    self->faults.push_back(std::move(fault));
}

// Emptying the list does not reach requests that already hold a copy of their fault; the counter
// and the notification do.
void Server::ClearFaults() {
    const std::lock_guard lock(self->mutex);
    self->faults.clear();
    ++self->clearings;
    self->faultsCleared.notify_all();
}

void Server::SetTime(std::int64_t unixSeconds) {
    const std::lock_guard lock(self->mutex);
    self->world.fixedTime = unixSeconds;
}

// Applies to tokens issued from now on; earlier ones keep their expiry.
void Server::SetSessionLifetime(std::chrono::seconds lifetime) {
    const std::lock_guard lock(self->mutex);
    self->world.sessionSeconds = lifetime.count();
}

// Accounts and identities stay, so a client can sign in again and find its data.
void Server::RevokeSessions() {
    const std::lock_guard lock(self->mutex);
    self->world.sessions.clear();
}

// Returns copies, because workers may add requests while the test looks at the result.
std::vector<Request> Server::Requests(const std::string& path) const {
    const std::lock_guard lock(self->mutex);
    std::vector<Request> matching = self->requests;
    std::erase_if(matching, [&](const Request& request) { return !request.target.starts_with(path); });
    return matching;
}

void Server::ClearRequests() {
    const std::lock_guard lock(self->mutex);
    self->requests.clear();
}

std::string Server::CreateAccount(const std::string& provider, const std::string& identity,
                                  const std::string& password) {
    const std::lock_guard lock(self->mutex);
    return self->world.CreateAccount(provider, identity, password);
}

std::optional<std::string> Server::AccountOf(const std::string& provider, const std::string& identity) const {
    const std::lock_guard lock(self->mutex);
    const auto found = self->world.identities.find({provider, identity});
    if (found == self->world.identities.end()) return std::nullopt;
    return found->second.userId;
}

void Server::Store(const std::string& userId, const std::string& key, const std::string& value) {
    const std::lock_guard lock(self->mutex);
    self->world.Store(userId, kCollection, key, value);
}

// An unknown user gives no value, just as a missing key does, whereas the score and profile
// methods below throw for one.
std::optional<std::string> Server::Stored(const std::string& userId, const std::string& key) const {
    const std::lock_guard lock(self->mutex);
    const auto account = self->world.accounts.find(userId);
    if (account == self->world.accounts.end()) return std::nullopt;
    const auto object = account->second.objects.find({kCollection, key});
    if (object == account->second.objects.end()) return std::nullopt;
    return object->second.value;
}

void Server::SetScore(const std::string& userId, int score) {
    const std::lock_guard lock(self->mutex);
    self->world.accounts.at(userId).score = score;
}

std::optional<int> Server::Score(const std::string& userId) const {
    const std::lock_guard lock(self->mutex);
    return self->world.accounts.at(userId).score;
}

void Server::SetProfile(const std::string& userId, const std::string& displayName, const std::string& details) {
    const std::lock_guard lock(self->mutex);
    Account& account = self->world.accounts.at(userId);
    account.displayName = displayName;
    account.details = details;
}

}  // namespace test_backend
