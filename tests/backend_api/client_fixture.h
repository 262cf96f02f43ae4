#pragma once

#include <gtest/gtest.h>

#include "backend_api/messages.h"
#include "backend_api/nakama_http_client.h"
#include "engine/core/fault.h"
#include "engine/net/http.h"
#include "support/test_backend/test_backend.h"

namespace nakama {

/// A client on a test backend of its own, and a count of the re-authentications that it asks for.
class ClientFixture : public testing::Test {
protected:
    using Client = NakamaHttpClient;

    struct Owner : INakamaCallbacks {
        void ReAuthenticate() override { ++reAuthentications; }
        int reAuthentications = 0;
    };

    void TearDown() override {
        EXPECT_EQ(engine::FaultCount(), 0);
        engine::ResetFaultCount();
        engine::Clock::UseSystemTime();
    }

    Client NewClient(const std::string& key = "k") {
        return {"http", "127.0.0.1", backend.Port(), key, owner, 15, "2.1.0", "Desktop"};
    }

    static void Settle() {
        while (engine::Http::Pending() > 0) engine::Http::Poll(50);
    }

    template <class Answer>
    static Answer Await(const engine::Task<Answer>& task) {
        Settle();
        return task.Result();
    }

    static api::Session SignIn(Client& who, const std::string& device = "phone") {
        return Await(who.AuthenticateDeviceAsync({.Account = api::AccountDevice{device}}));
    }

    test_backend::Request LastRequest() const { return backend.Requests().at(backend.Requests().size() - 1); }

    test_backend::Server backend{{.serverKey = "k"}};
    std::shared_ptr<Owner> owner = std::make_shared<Owner>();
    Client client = NewClient();
};

}  // namespace nakama
