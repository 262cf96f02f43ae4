#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test_backend {

/// A request as it came off the socket.
struct Request {
    std::string method;
    std::string target;  // Path and query, not decoded.
    std::map<std::string, std::string> headers;
    std::string body;
};

struct Answer {
    int status = 200;
    std::string body = "{}";
    std::string cookie;  // Sent as Set-Cookie unless empty.
};

/// The backend's usual error answer.
Answer Refusal(int status, int grpcCode, const std::string& message = "Refused.");

/// A successful status with a body that is no JSON.
Answer Garbage();

/// Misbehaviour that a test asks for. The oldest fault that matches a request applies to it.
struct Fault {
    std::string method;  // Empty for any.
    std::string path;    // The start of the path; empty for any.
    std::optional<int> times;
    std::chrono::milliseconds delay{0};  // Cut short by ClearFaults, so a long one holds a request back.
    std::optional<Answer> answer;        // Given instead of carrying the request out.
    bool dropAnswer = false;             // The request is carried out, but the connection breaks in mid-answer.
};

struct Options {
    int port = 0;  // 0 takes a free one.
    std::string serverKey = "test-key";
};

/// A game backend for tests, on the loopback interface: accounts, versioned storage, leaderboards, profiles and the
/// time. It serves from its own threads for as long as it lives and keeps everything in memory.
class Server {
public:
    explicit Server(Options options = {});
    ~Server();

    int Port() const;
    const std::string& ServerKey() const;

    void AddFault(Fault fault);
    void ClearFaults();

    /// Stops the backend's clock at a Unix time. Until then it follows the machine's.
    void SetTime(std::int64_t unixSeconds);
    void SetSessionLifetime(std::chrono::seconds lifetime);
    /// Makes every token given out so far be refused.
    void RevokeSessions();

    /// The requests received so far whose target starts with `path`, oldest first.
    std::vector<Request> Requests(const std::string& path = "") const;
    void ClearRequests();

    /// Makes an account for an identity of "device", "apple", "google" or "email", and returns its user id.
    std::string CreateAccount(const std::string& provider, const std::string& identity,
                              const std::string& password = "");
    std::optional<std::string> AccountOf(const std::string& provider, const std::string& identity) const;

    /// Writes to the collection "PlayerData" as another device of that user would, under a new version.
    void Store(const std::string& userId, const std::string& key, const std::string& value);
    std::optional<std::string> Stored(const std::string& userId, const std::string& key) const;

    void SetScore(const std::string& userId, int score);
    std::optional<int> Score(const std::string& userId) const;
    void SetProfile(const std::string& userId, const std::string& displayName, const std::string& details);

private:
    struct Implementation;
    std::unique_ptr<Implementation> self;
};

}  // namespace test_backend
