#pragma once

#include "support/saved_game.h"
#include "support/test_backend/test_backend.h"

namespace zolvane {

/// The server key, and every token and device id that the backend has been given.
inline std::set<std::string> SecretsSentTo(const test_backend::Server& backend) {
    std::set<std::string> secrets = {backend.ServerKey()};
    for (const test_backend::Request& request : backend.Requests()) {
        if (const auto header = request.headers.find("Authorization"); header != request.headers.end()) {
            secrets.insert(Split(header->second, ' ').back());
        }
        if (request.target.starts_with("/v2/account/authenticate/device")) {
            secrets.insert(Json::Parse(request.body)["id"].Text());
        }
    }
    return secrets;
}

/// A SavedGame with a backend, and a second device's data folder. No secret may reach the log in any such test.
class OnlineGame : public SavedGame {
protected:
    static constexpr const char* kIdentity = "secret-platform-token";
    static constexpr float kCooldown = 15;

    OnlineGame() {
        Settings::Get().environments = {{"Prod", "http", "127.0.0.1", backend.Port(), backend.ServerKey()}};
        Settings::Get().platformIdentity = kIdentity;
    }

    void TearDown() override {
        Close();
        backend.ClearFaults();
        secrets.merge(SecretsSentTo(backend));
        for (const std::string& secret : secrets) EXPECT_FALSE(ContainsText(LogSoFar(), secret)) << secret;
    }

    static std::string UserId() { return NakamaManager::Instance->UserId(); }

    /// Launches, plays, and lets everything reach the cloud.
    void PlayAndUpload(const TempFolder& device, int amount) {
        Launch(device.Path());
        Settle();
        Play(amount);
        Wait(kCooldown);
    }

    Json Cloud(const std::string& name) { return Json::Parse(backend.Stored(UserId(), name).value_or("null")); }
    int CloudCoins() { return Cloud("CurrenciesSaveData")["values"]["Coins"].AsInt(); }
    int Sent(const std::string& method, const std::string& path) {
        return CountIf(backend.Requests(path), [&](const auto& request) { return request.method == method; });
    }
    int Writes() { return Sent("PUT", "/v2/storage"); }

    /// From now on nothing is carried out.
    void TakeBackendDown() { backend.AddFault({.answer = test_backend::Refusal(503, 14)}); }

    test_backend::Server backend;
    TempFolder secondFolder;
    std::set<std::string> secrets = {kIdentity};
};

}  // namespace zolvane
