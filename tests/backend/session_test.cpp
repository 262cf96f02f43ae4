/*
 * Checks how the game signs in, renews its session and retries, and how its clock takes the time
 * from the backend. The session tests launch against a test server, cause a fault or change the
 * stored token, move the game's time forward and count the sign-in requests that arrived. Such
 * counts include the sign-in made at launch. The clock tests replace the answer to the time
 * request, and the last two tests cover plain web requests and the parsing of deep links.
 */
#include "backend/online_game.h"
#include "backend/session/nakama_environment.h"
#include "backend/time/trusted_time.h"
#include "backend/time/web_request.h"
#include "backend_api/messages/profiles.h"

namespace zolvane {
namespace {

using test_backend::Refusal;
using testing::HasSubstr;

class Session : public OnlineGame {
protected:
    static constexpr const char* kSignIn = "/v2/account/authenticate/device";

    int SignIns() { return Sent("POST", kSignIn); }

    // Looks half a second before the due time and again at it: for 4 seconds, nothing new may have
    // arrived after 3.5 and exactly one sign-in after 4. The call ends at that sign-in, so calls
    // in a row measure successive waits.
    void ExpectNextSignInAfter(int seconds) {
        const int before = SignIns();
        Wait(static_cast<float>(seconds) - 0.5f);
        EXPECT_EQ(SignIns(), before) << "before " << seconds;
        Wait(0.5f);
        EXPECT_EQ(SignIns(), before + 1) << "after " << seconds;
    }
};

TEST_F(Session, ADeadPortLeavesAGameThatPlaysAndSaves) {
    Settings::Get().environments[0].port = 1;
    Launch();
    Play(3);
    Launch();
    EXPECT_EQ(Coins(), 3);
    EXPECT_EQ(StoredRecords().size(), 17);
}

TEST_F(Session, WithoutItsEnvironmentTheGameStartsLocallyAndAsksNobody) {
    // The game looks for the type Prod, so renaming the single entry leaves it without a backend
    // to ask.
    Settings::Get().environments[0].type = "Staging";
    Launch();
    Wait(1000);
    EXPECT_FALSE(NakamaManager::Instance->HasBackend());
    EXPECT_TRUE(backend.Requests().empty());
    EXPECT_EQ(errors.size(), 2);
    EXPECT_THAT(LogSoFar(), HasSubstr("[Nakama] No environment found for the type of Prod"));
}

TEST_F(Session, RetriesWaitLongerEachTimeAndTwoSecondsWhileUnreachable) {
    TakeBackendDown();
    Launch();
    // The wait doubles from 4 to 64 seconds. The next would be 128, but it stops growing at 120,
    // which the loop below holds for forty attempts.
    for (const int seconds : {4, 8, 16, 32, 64}) ExpectNextSignInAfter(seconds);
    for (int attempt = 0; attempt < 40; ++attempt) ExpectNextSignInAfter(120);

    Settings::Get().reachable = false;
    errors.clear();
    // The wait of 120 seconds that is already running is not cut short when the network goes. The
    // short pace begins after it.
    for (const int seconds : {120, 2, 2}) ExpectNextSignInAfter(seconds);
    EXPECT_TRUE(errors.empty());

    Settings::Get().reachable = true;
    // Again the running wait of 2 seconds ends first, and then the series starts over at 4 instead
    // of going on from where it had been.
    for (const int seconds : {2, 4}) ExpectNextSignInAfter(seconds);
    backend.ClearFaults();
    ExpectNextSignInAfter(8);
    // One PUT goes up for each of the 17 records.
    EXPECT_EQ(Writes(), 17) << "what was saved meanwhile goes up";
}

TEST_F(Session, AStoredSessionIsResumedAndRenewedWhenItExpires) {
    Launch();
    const std::string user = UserId();
    Launch();
    EXPECT_EQ(UserId(), user);
    EXPECT_EQ(SignIns(), 1);
    Wait(3400);
    EXPECT_EQ(SignIns(), 1);
    // The renewal has to fall between 3400 and 3601 seconds of waiting.
    Wait(201);
    EXPECT_EQ(SignIns(), 2);
    Wait(1);
    EXPECT_EQ(SignIns(), 2) << "a session that seems to have expired already is not renewed at once";
}

TEST_F(Session, ATokenOfAnOlderInstallMovesToTheCredentialsAndAnUnreadableOneIsReplaced) {
    Launch();
    EditPrefs([] {
        // Puts the token where an older install kept it and removes it from the credentials. If it
        // were not picked up from there, the next launch would need a second sign-in.
        Prefs::SetString("nakama.token", Credentials::Get("nakama.token"));
        Credentials::DeleteKey("nakama.token");
    });
    Launch();
    EXPECT_EQ(SignIns(), 1);
    EXPECT_FALSE(Prefs::HasKey("nakama.token"));

    EditPrefs([] { Credentials::Set("nakama.token", "rubbish"); });
    Launch();
    EXPECT_EQ(SignIns(), 2);
}

TEST_F(Session, AWrongServerKeyIsRetriedAtTheSamePace) {
    Settings::Get().environments[0].serverKey = "wrong-server-key";
    Launch();
    for (const int seconds : {4, 8}) ExpectNextSignInAfter(seconds);
    // One sign-in at launch and two retries.
    EXPECT_EQ(SignIns(), 3);
}

TEST_F(Session, ARefusedTokenSignsInAgainAndThatCallStillFails) {
    Launch();
    Settle();
    // The game is not told of this, so it goes on using its token until a call is refused. That
    // first call fails but brings about the second sign-in, and the next call is answered with the
    // new token.
    backend.RevokeSessions();
    std::string outcomes;
    for (int call = 0; call < 2; ++call) {
        NakamaManager::Instance->GetPlayerProfile([&](const auto&) { outcomes += "answered "; },
                                                  [&] { outcomes += "failed "; });
        Settle();
    }
    EXPECT_EQ(outcomes, "failed answered ");
    EXPECT_EQ(SignIns(), 2);
}

TEST_F(Session, TheClockTakesTheBackendsTimeAndCountsTheTravel) {
    constexpr std::int64_t kThen = 1'900'000'000;
    Launch();
    Settle();
    backend.SetTime(kThen);
    // The time answer is held back while the game's time moves on by about 2.5 seconds, until
    // ClearFaults lets it go. The clock must add that travel to the backend's time, and in whole
    // seconds this gives kThen + 2.
    backend.AddFault({.path = "/v2/server_time", .times = 1, .delay = std::chrono::seconds(60)});
    TrustedTime::ResetTime();
    loop->Step(kFrame);
    loop->Step(2.5f);
    EXPECT_FALSE(TrustedTime::Trusted);
    backend.ClearFaults();
    Settle();
    EXPECT_TRUE(TrustedTime::Trusted);
    EXPECT_EQ(TrustedTime::Timestamp(), kThen + 2);
    EXPECT_FALSE(backend.Requests("/v2/server_time").at(0).headers.contains("Authorization"));

    // A moment equal to the present has not expired yet; one second earlier has.
    EXPECT_FALSE(TrustedTime::IsExpired(kThen + 2));
    EXPECT_TRUE(TrustedTime::IsExpired(kThen + 1));
    // The clock stands at kThen + 2, so 3723 seconds remain: 3600 + 120 + 3, which is 01:02:03. A
    // moment long past gives zeros and not a negative time.
    EXPECT_EQ(TrustedTime::GetRemainingTimeFormatted(kThen + 3725, "HH:mm:ss"), "01:02:03");
    EXPECT_EQ(TrustedTime::GetRemainingTimeFormatted(0, "HH:mm:ss"), "00:00:00");
}

TEST_F(Session, ABadTimeAnswerLeavesTheClockAsItIs) {
    Launch();
    Settle();
    const std::vector<test_backend::Answer> answers = {
        Refusal(500, 13),
        test_backend::Garbage(),
        test_backend::Answer{},
        // Times that no backend keeps: they would put every session's renewal decades away or make it due at once.
        {.body = R"({"epoch_seconds": 0})"},
        {.body = R"({"epoch_seconds": -5})"},
        {.body = R"({"epoch_seconds": 999999999999})"}};
    for (const test_backend::Answer& answer : answers) {
        // The fault serves one request, the one that ResetTime brings about, so every turn of the
        // loop gets its own answer.
        backend.AddFault({.path = "/v2/server_time", .times = 1, .answer = answer});
        TrustedTime::ResetTime();
        const std::int64_t deviceTime = TrustedTime::Timestamp();
        Wait(kFrame);
        EXPECT_FALSE(TrustedTime::Trusted);
        EXPECT_EQ(TrustedTime::Timestamp(), deviceTime);
        EXPECT_THAT(errors.back(), HasSubstr("ERROR in Trusted Time."));
    }
}

TEST_F(Session, WebRequestsSendJsonAndOnlyAPlainExtraHeader) {
    Launch();
    const std::string url = Format("http://127.0.0.1:{0}/probe", backend.Port());
    for (const std::string value : {"plain 1", "not: plain"}) {
        WebRequest::requestHeader = {"X-Extra", value};
        // The backend answers this path with an error, which does not matter here: the request has
        // arrived and its headers can be read.
        EXPECT_TRUE(WebRequest::HadErrors(Finish(WebRequest::PostAsync(url, "{}"))));
        const test_backend::Request sent = backend.Requests("/probe").back();
        EXPECT_EQ(sent.headers.at("Content-Type"), "application/json");
        EXPECT_EQ(sent.headers.contains("X-Extra"), value == "plain 1");
    }
    // The header is static and would otherwise go out with the web requests of later tests.
    WebRequest::requestHeader = {};
}

TEST(DeepLinks, NeedAKeyAndAKnownEnvironment) {
    DeepLinkHelper::Link link;
    EXPECT_TRUE(DeepLinkHelper::TryParseUrl("game://x?key=abc&environment=prod&variant=b", link));
    EXPECT_EQ(link.verificationKey, "abc");
    EXPECT_EQ(link.environment, NakamaEnvironmentType::Prod);
    EXPECT_EQ(link.variant, "b");
    EXPECT_TRUE(DeepLinkHelper::TryParseUrl("x?environment=1&key=k", link));
    // In turn: no query, no environment, an empty key, an unknown environment, and a parameter
    // without a value in place of the environment.
    for (const char* url : {"x", "x?key=abc", "x?key=&environment=Dev", "x?key=a&environment=moon", "x?key=a&b"}) {
        EXPECT_FALSE(DeepLinkHelper::TryParseUrl(url, link)) << url;
    }
}

}  // namespace
}  // namespace zolvane
