#include <gmock/gmock.h>

#include "backend_api/client_fixture.h"

namespace nakama {
namespace {

using namespace std::chrono_literals;
using test_backend::Answer;
using test_backend::Garbage;
using test_backend::Refusal;
using testing::ElementsAre;

class ClientTest : public ClientFixture {
protected:
    void ReadProfile() {
        client.GetPlayerProfile(
            {}, [this](const auto&) { outcomes.push_back("success"); },
            [this](const ApiError& error) {
                outcomes.push_back(fmt::format("{} after {}", error.ToString(), owner->reAuthentications));
            },
            [this](const std::exception&) { outcomes.push_back("generic"); });
    }

    template <class T>
    static GrpcStatus RefusalOf(const engine::Task<T>& call) {
        try {
            Await(call);
        } catch (const ApiError& error) {
            return error.grpcStatusCode;
        }
        return GrpcStatus::OK;
    }

    std::vector<std::string> outcomes;
};

TEST_F(ClientTest, ASignInStoresTheSessionThatItsTokenDescribes) {
    backend.SetTime(1'700'000'000);
    backend.SetSessionLifetime(60s);
    SignIn(client);

    const Session session = client.Session().value();
    EXPECT_EQ(session.UserId(), backend.AccountOf("device", "phone"));
    EXPECT_TRUE(session.Created());
    EXPECT_EQ(session.ExpireTime(), 1'700'000'060);
    engine::Clock::Fix(engine::DateTime::FromUnixSeconds(1'700'000'059));
    EXPECT_FALSE(session.IsExpired());
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(2));
    EXPECT_TRUE(session.IsExpired());

    for (const char* token : {"", "no dots", "a.!!!.c", "e30.e30.s", "e30.WzFd.s"}) {
        EXPECT_TRUE(Session(token).IsExpired()) << token;
    }
}

TEST_F(ClientTest, ACallThatCannotBeBuiltFailsBeforeItReturnsAndSendsNothing) {
    ReadProfile();
    EXPECT_THAT(outcomes, ElementsAre("generic"));

    client.AssignSession(Session("token"));
    EXPECT_THROW(client.ListChannelMessagesAsync({}).Result(), std::invalid_argument);
    Settle();
    EXPECT_TRUE(backend.Requests().empty());
}

TEST_F(ClientTest, EachKindOfAnswerReachesExactlyOneCallback) {
    const std::vector<std::pair<test_backend::Fault, std::string>> cases = {
        {{}, "success"},
        {{.answer = Refusal(400, 3, "No.")}, "HTTP 400, gRPC INVALID_ARGUMENT: No. after 0"},
        {{.answer = Answer{500, R"({"error":"Boom"})"}}, "HTTP 500, gRPC OK:  (Boom) after 0"},
        {{.answer = Answer{502, "<html>"}}, "HTTP 502, gRPC OK:  after 0"},
        {{.answer = Answer{401, "<html>"}}, "HTTP 401, gRPC OK:  after 1"},
        {{.answer = Refusal(403, 16, "Who?")}, "HTTP 403, gRPC UNAUTHENTICATED: Who? after 1"},
        {{.answer = Garbage()}, "generic"},
        {{.answer = Answer{200, R"({"player_profile":[1]})"}}, "generic"},
        {{.dropAnswer = true}, "generic"},
    };
    SignIn(client);
    for (const auto& [fault, expected] : cases) {
        outcomes.clear();
        owner->reAuthentications = 0;
        backend.ClearFaults();
        backend.AddFault(fault);
        ReadProfile();
        Settle();
        EXPECT_THAT(outcomes, ElementsAre(expected));
    }
}

TEST_F(ClientTest, AnAnswerThatNeverComesTimesOut) {
    SignIn(client);
    client.SetTimeout(1);
    backend.AddFault({.delay = 1h});
    ReadProfile();
    Settle();
    EXPECT_THAT(outcomes, ElementsAre("generic"));
}

TEST_F(ClientTest, ARefusedDeviceSignInDoesNotAskForAnother) {
    Client stranger = NewClient("wrong key");
    EXPECT_EQ(RefusalOf(stranger.AuthenticateDeviceAsync({})), GrpcStatus::UNAUTHENTICATED);
    EXPECT_EQ(owner->reAuthentications, 0);
    EXPECT_EQ(RefusalOf(stranger.AuthenticateEmailAsync({})), GrpcStatus::UNAUTHENTICATED);
    EXPECT_EQ(owner->reAuthentications, 1);
}

TEST_F(ClientTest, AFailedSignInKeepsTheOldSession) {
    const api::Session first = SignIn(client);
    for (const Answer& answer : {Garbage(), Answer{}, Answer{200, R"({"token":"unreadable"})"}, Refusal(503, 14)}) {
        backend.AddFault({.times = 1, .answer = answer});
        EXPECT_ANY_THROW(SignIn(client)) << answer.body;
        EXPECT_EQ(client.Session()->AuthToken(), first.Token);
    }
}

TEST_F(ClientTest, EmptyCallbacksAreSkippedAndAThrowingOneReachesNoOther) {
    client.GetPlayerProfile({}, {});
    SignIn(client);
    client.WriteLeaderboardRecord({.LeaderboardId = "unknown"}, {});
    client.GetPlayerProfile({}, {});
    Settle();
    EXPECT_EQ(engine::FaultCount(), 0);

    const auto fail = [](const auto&) { ADD_FAILURE(); };
    client.GetPlayerProfile({}, [](const auto&) { throw ApiError(500, GrpcStatus::INTERNAL, "mine"); }, fail, fail);
    Settle();
    EXPECT_EQ(engine::FaultCount(), 1);
    engine::ResetFaultCount();
}

TEST_F(ClientTest, ACallOutlivesItsClientAndTheClientsOwner) {
    const auto signIn = NewClient().AuthenticateDeviceAsync({.Account = api::AccountDevice{"phone"}});
    const auto refused = NewClient("wrong key").AuthenticateGoogleAsync({});
    owner.reset();
    EXPECT_TRUE(Await(signIn).Created);
    EXPECT_EQ(RefusalOf(refused), GrpcStatus::UNAUTHENTICATED);
}

TEST_F(ClientTest, CookiesGoBackWithTheSameClientOnly) {
    for (const char* cookie : {"a=1; Path=/", "b=2; Path=/"}) {
        backend.AddFault({.times = 1, .answer = Answer{.cookie = cookie}});
        Await(client.EchoAsync());
    }
    EXPECT_THAT(client.GetCookieString(), testing::AnyOf("a=1;b=2", "b=2;a=1"));
    SignIn(client);
    EXPECT_THAT(LastRequest().headers["Cookie"], testing::AnyOf("a=1; b=2", "b=2; a=1"));

    Client other = NewClient();
    SignIn(other);
    EXPECT_FALSE(LastRequest().headers.contains("Cookie"));
}

TEST_F(ClientTest, StorageRefusesAWriteOverAVersionNotSeen) {
    const std::string user = SignIn(client).UserId.value();
    const auto write = [this](const std::string& value, const api::Text& version) {
        return client.WriteStorageObjectsAsync({{{"PlayerData", "Bag", value, version}}});
    };
    const api::Text firstVersion = Await(write("{}", "")).Acks.at(0).Version;
    backend.Store(user, "Bag", R"({"from":"tablet"})");
    EXPECT_EQ(RefusalOf(write("{}", firstVersion)), GrpcStatus::INVALID_ARGUMENT);

    const auto read =
        Await(client.ReadStorageObjectsAsync({{{"PlayerData", "Bag", user}, {"PlayerData", "No", user}}}));
    ASSERT_EQ(read.Objects.size(), 1u);
    EXPECT_EQ(read.Objects[0].Value, R"({"from":"tablet"})");
    const std::string large(100'000, 'x');
    Await(write(large, read.Objects[0].Version));
    EXPECT_EQ(backend.Stored(user, "Bag"), large);
}

TEST_F(ClientTest, ALinkConflictIsResolvedByAMergeAndTheAccountCanBeDeleted) {
    const std::string owned = backend.CreateAccount("google", "identity");
    const api::Session current = SignIn(client);
    EXPECT_EQ(RefusalOf(client.LinkGoogleAsync({"identity"})), GrpcStatus::ALREADY_EXISTS);

    Client other = NewClient();
    Await(other.AuthenticateGoogleAsync({.Account = api::AccountGoogle{"identity"}}));
    Await(other.MergeAccountAsync({current.Token}));
    EXPECT_EQ(SignIn(client).UserId, owned);

    Await(client.DeleteAccountAsync({}));
    EXPECT_EQ(RefusalOf(other.GetPlayerProfileAsync({})), GrpcStatus::UNAUTHENTICATED);
}

TEST_F(ClientTest, TheLeaderboardCarriesScoresAndProfiles) {
    backend.SetScore(backend.CreateAccount("device", "rival"), 90);
    const std::string user = SignIn(client).UserId.value();
    Await(client.UpdatePlayerProfileAsync({.DisplayName = "Ada", .PlayerDetails = "{}"}));
    EXPECT_EQ(Await(client.WriteLeaderboardRecordAsync({"PVP", 40})).Rank, 2);

    const auto top = Await(client.ListLeaderboardPlayerDataRecordsAsync({{user}, "PVP", "desc", 1}));
    ASSERT_EQ(top.Records.size(), 1u);
    EXPECT_EQ(top.Records[0].PlayerData.value().Points, 90);
    const api::PlayerData own = top.OwnerRecords.at(0).PlayerData.value();
    EXPECT_EQ(own.DisplayName, "Ada");
    EXPECT_EQ(own.PlayerDetails, "{}");
    EXPECT_EQ(own.PositionInRanking, 2);
}

}  // namespace
}  // namespace nakama
