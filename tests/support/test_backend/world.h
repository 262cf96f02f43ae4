#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/test_backend/test_backend.h"

namespace test_backend {

/// A request, decoded as far as the backend's rules need.
struct Call {
    std::string method;
    std::string path;
    std::multimap<std::string, std::string> query;
    std::string authorization;
    std::string body;
};

struct StoredObject {
    std::string value;
    std::string version;
};

struct Account {
    std::string displayName;
    std::string details;
    std::optional<int> score;
    std::map<std::pair<std::string, std::string>, StoredObject> objects;  // By collection and key.
};

struct Identity {
    std::string userId;
    std::string password;
};

struct IssuedSession {
    std::string userId;
    std::int64_t expiry = 0;
};

/// Everything the test backend knows, and its rules. It knows nothing of sockets or threads.
struct World {
    std::string serverKey;
    std::optional<std::int64_t> fixedTime;
    std::int64_t sessionSeconds = 3600;
    std::map<std::string, Account> accounts;                             // By user id.
    std::map<std::pair<std::string, std::string>, Identity> identities;  // By provider and identity.
    std::map<std::string, IssuedSession> sessions;                       // By token.
    int serial = 0;

    Answer Serve(const Call& call);

    std::string CreateAccount(const std::string& provider, const std::string& identity, const std::string& password);
    /// Returns the object's new version.
    std::string Store(const std::string& userId, const std::string& collection, const std::string& key,
                      const std::string& value);
};

}  // namespace test_backend
