#include "backend_api/client_fixture.h"
#include "backend_api/endpoint.h"

namespace nakama {
namespace {

using engine::Json;
using enum Endpoint::Body;

// Read into any request, this fills every member that goes in a path or a query.
constexpr char kAnyRequest[] = R"({
    "account": {"id": "x", "token": "x", "email": "x", "signed_player_info": "x", "player_id": "x"},
    "create": false, "sync": true, "reset": true, "quorvan_id": "abc", "utc_offset": -5, "id": "a b/c",
    "leaderboard_id": "PVP", "owner_id": "me", "sort_order": "desc", "limit": 100, "owner_ids": ["u1", "u2"],
    "feature_id": "f", "round_id": "r", "channel_id": "a b/c", "forward": false, "cursor": "c"})";

// Its claims are {"uid":"u","exp":1}.
constexpr char kIssuedToken[] = "e30.eyJ1aWQiOiJ1IiwiZXhwIjoxfQ.s";

constexpr char kBasic[] = "Basic azo=";
constexpr char kBearer[] = "Bearer token";

class Wire : public ClientFixture {
protected:
    void SetUp() override {
        engine::Clock::Fix(engine::DateTime::FromUnixSeconds(1'700'000'000));
        backend.AddFault({.answer = test_backend::Answer{.body = Json::Object({{"token", kIssuedToken}}).Dump()}});
        client.AssignSession(Session("token"));
    }

    template <class Answer, class... Request>
    void Check(engine::Task<Answer> (Client::*operation)(const Request&...), const std::string& line,
               const std::string& authorization, Endpoint::Body body) {
        SCOPED_TRACE(line);
        client.AssignSession(Session("token"));
        backend.ClearRequests();
        Await((client.*operation)(api::ReadMessage<Request>(kAnyRequest)...));

        Json request;
        ((request = api::WriteMessage(api::ReadMessage<Request>(kAnyRequest))), ...);
        ExpectSent(line, authorization, body == None ? "" : (body == Whole ? request : request["account"]).Dump());
        EXPECT_EQ(client.Session()->AuthToken(), (std::same_as<Answer, api::Session> ? kIssuedToken : "token"));
    }

    void ExpectSent(const std::string& line, const std::string& authorization, const std::string& body) {
        test_backend::Request sent = LastRequest();
        EXPECT_EQ(sent.method + " " + sent.target, line);
        EXPECT_EQ(sent.body, body);
        EXPECT_EQ(sent.headers["Authorization"], authorization);
        EXPECT_EQ(sent.headers["Accept"], "application/json");
        EXPECT_EQ(sent.headers["Grpc-metadata-Version"], "2.1.0");
        EXPECT_EQ(sent.headers["Grpc-metadata-Platform"], "Desktop");
        EXPECT_EQ(sent.headers["Grpc-metadata-SentAt"], "1700000000");
        EXPECT_FALSE(sent.headers.contains("Content-Type"));
        EXPECT_FALSE(sent.headers.contains("Accept-Encoding"));
    }
};

TEST_F(Wire, EveryEndpointSendsWhatTheBackendExpects) {
    Check(&Client::AddRewardItemsDebugAsync, "POST /v2/reward_items/add/debug", kBearer, Whole);
    Check(&Client::AddUpdateCheckRuleAsync, "POST /v2/updatecheck/add_rule", kBearer, Whole);
    Check(&Client::AssociateQuorvanIdAsync, "PUT /v2/account/associate_quorvan_id/a%20b%2Fc", kBearer, None);
    Check(&Client::AuthenticateAppleAsync, "POST /v2/account/authenticate/apple?create=false&", kBasic, Account);
    Check(&Client::AuthenticateDeviceAsync,
          "POST /v2/account/authenticate/device?create=false&quorvan_id=abc&utc_offset=-5&", kBasic, Account);
    Check(&Client::AuthenticateEmailAsync, "POST /v2/account/authenticate/email?create=false&", kBasic, Account);
    Check(&Client::AuthenticateEmailRequestCodeAsync, "POST /v2/login/email/get_code", kBasic, Whole);
    Check(&Client::AuthenticateEmailVerifyCodeAsync, "POST /v2/login/email/verify_code", kBasic, Whole);
    Check(&Client::AuthenticateFacebookAsync, "POST /v2/account/authenticate/facebook?create=false&sync=true&", kBasic,
          Account);
    Check(&Client::AuthenticateFacebookInstantGameAsync,
          "POST /v2/account/authenticate/facebookinstantgame?create=false&", kBasic, Account);
    Check(&Client::AuthenticateGameCenterAsync, "POST /v2/account/authenticate/gamecenter?create=false&", kBasic,
          Account);
    Check(&Client::AuthenticateGoogleAsync, "POST /v2/account/authenticate/google?create=false&", kBasic, Account);
    Check(&Client::ClaimGiftsAsync, "POST /v2/gifts/claim", kBearer, Whole);
    Check(&Client::ClearAllUpdateCheckRulesAsync, "DELETE /v2/updatecheck", kBearer, None);
    Check(&Client::CodeGenEchoAsync, "POST /v2/codegen/echo", kBearer, Whole);
    Check(&Client::CodegenAsync, "POST /v2/codegen/ignore", kBearer, Whole);
    Check(&Client::CollectListAsync, "POST /v2/collect/list", kBearer, Whole);
    Check(&Client::DebugCreateLeaderboardAsync, "POST /v2/debug/leaderboard/create", kBearer, Whole);
    Check(&Client::DeleteAccountAsync, "POST /v2/account/delete", kBearer, Whole);
    Check(&Client::DeleteFeatureRoundAsync, "DELETE /v2/feature_rounds?feature_id=f&round_id=r&", kBearer, None);
    Check(&Client::DeleteFeatureRoundsAsync, "DELETE /v2/feature_rounds/feature?id=a%20b%2Fc&", kBearer, None);
    Check(&Client::DeleteLeaderboardRecordAsync, "DELETE /v2/leaderboard/PVP", kBearer, None);
    Check(&Client::DeleteRewardItemsDebugAsync, "POST /v2/reward_items/delete/debug", kBearer, Whole);
    Check(&Client::DeleteStorageObjectsAsync, "PUT /v2/storage/delete", kBearer, Whole);
    Check(&Client::EchoAsync, "GET /v2/echo", kBasic, None);
    Check(&Client::GetAccountAsync, "GET /v2/account", kBearer, None);
    Check(&Client::GetCompetitiveEventsMinVersionAsync, "POST /v2/competitive_events/min_version", kBearer, Whole);
    Check(&Client::GetNotFinishedFeatureRoundsAsync, "GET /v2/feature_rounds/not_finished", kBearer, None);
    Check(&Client::GetOrvellConfigAsync, "POST /v2/orvellconfig/get", kBearer, Whole);
    Check(&Client::GetOrvellConfigWithFallbackAsync, "POST /v2/orvellconfig/get/fallback", kBearer, Whole);
    Check(&Client::GetPendingGiftsAsync, "POST /v2/gifts", kBearer, Whole);
    Check(&Client::GetPlayerProfileAsync, "POST /v2/player_profile", kBearer, Whole);
    Check(&Client::GetPlayerProfilesAsync, "POST /v2/player_profiles", kBearer, Whole);
    Check(&Client::GetPlayerProfilesWithFallbackAsync, "POST /v2/player_profiles/fallback", kBearer, Whole);
    Check(&Client::GetScheduledFeatureRoundsAsync, "GET /v2/feature_rounds", kBearer, None);
    Check(&Client::GetUserClientAttributesAsync, "POST /v2/user/client/attributes", kBearer, Whole);
    Check(&Client::ImportFacebookFriendsAsync, "POST /v2/friend/facebook?reset=true&", kBearer, Account);
    Check(&Client::InvitationsAcceptAsync, "POST /v2/invitations/accept", kBearer, Whole);
    Check(&Client::InvitationsAcceptDebugAsync, "POST /v2/invitations/accept/debug", kBearer, Whole);
    Check(&Client::InvitationsSyncAsync, "POST /v2/invitations", kBearer, Whole);
    Check(&Client::LeaderboardDeleteOwnersOlderThanAsync, "POST /v2/leaderboard/cleanup/delete", kBearer, Whole);
    Check(&Client::LinkAppleAsync, "POST /v2/account/link/apple", kBearer, Whole);
    Check(&Client::LinkDeviceAsync, "POST /v2/account/link/device", kBearer, Whole);
    Check(&Client::LinkEmailAsync, "POST /v2/account/link/email", kBearer, Whole);
    Check(&Client::LinkEmailRequestCodeAsync, "POST /v2/link/email/get_code", kBearer, Whole);
    Check(&Client::LinkEmailVerifyCodeAsync, "POST /v2/link/email/verify_code", kBearer, Whole);
    Check(&Client::LinkFacebookAsync, "POST /v2/account/link/facebook?sync=true&", kBearer, Account);
    Check(&Client::LinkFacebookInstantGameAsync, "POST /v2/account/link/facebookinstantgame", kBearer, Whole);
    Check(&Client::LinkGameCenterAsync, "POST /v2/account/link/gamecenter", kBearer, Whole);
    Check(&Client::LinkGoogleAsync, "POST /v2/account/link/google", kBearer, Whole);
    Check(&Client::ListChannelMessagesAsync, "GET /v2/channel/a%20b%2Fc?limit=100&forward=false&cursor=c&", kBearer,
          None);
    Check(&Client::ListLeaderboardPlayerDataRecordsAsync,
          "GET /v2/leaderboard/player_data/PVP?sort_order=desc&limit=100&offset=0&owner_ids=u1&owner_ids=u2&", kBearer,
          None);
    Check(&Client::ListLeaderboardPlayerDataRecordsAroundOwnerAsync,
          "GET /v2/leaderboard/player_data/PVP/owner/me?limit=100&", kBearer, None);
    Check(&Client::ListLeaderboardRecordsAsync,
          "GET /v2/leaderboard/PVP?sort_order=desc&limit=100&offset=0&owner_ids=u1&owner_ids=u2&", kBearer, None);
    Check(&Client::ListLeaderboardRecordsAroundOwnerAsync, "GET /v2/leaderboard/PVP/owner/me?limit=100&", kBearer,
          None);
    Check(&Client::MergeAccountAsync, "POST /v2/account/merge", kBearer, Whole);
    Check(&Client::OneSignalSendStringNotificationDebugAsync, "POST /v2/one_signal/send_string", kBearer, Whole);
    Check(&Client::OneSignalSendTemplateNotificationDebugAsync, "POST /v2/one_signal/send_template", kBearer, Whole);
    Check(&Client::ReadStorageObjectsAsync, "POST /v2/storage", kBearer, Whole);
    Check(&Client::ReadinessAsync, "GET /readiness", kBearer, None);
    Check(&Client::RemoveUpdateCheckRuleAsync, "POST /v2/updatecheck/remove_rule", kBearer, Whole);
    Check(&Client::ResetCompetitiveEventsMinVersionAsync, "POST /v2/competitive_events/min_version/reset", kBearer,
          Whole);
    Check(&Client::ScheduleFeatureRoundAsync, "PUT /v2/feature_rounds", kBearer, Whole);
    Check(&Client::SendGiftsDebugAsync, "POST /v2/gifts/send/debug", kBearer, Whole);
    Check(&Client::ServerTimeAsync, "GET /v2/server_time", kBearer, None);
    Check(&Client::SessionRefreshAsync, "POST /v2/account/session/refresh", kBasic, Whole);
    Check(&Client::SetOrvellConfigDebugAsync, "POST /v2/orvellconfig", kBearer, Whole);
    Check(&Client::SleepAsync, "GET /v2/debug/sleep?duration=0&", kBearer, None);
    Check(&Client::StopHammertimeAsync, "GET /v2/hammertime", kBearer, None);
    Check(&Client::StoryEventListAsync, "POST /v2/story_event/list", kBearer, Whole);
    Check(&Client::StoryEventSyncAsync, "POST /v2/story_event/sync", kBearer, Whole);
    Check(&Client::StoryEventVoteAsync, "POST /v2/story_event/vote", kBearer, Whole);
    Check(&Client::UnlinkAppleAsync, "POST /v2/account/unlink/apple", kBearer, Whole);
    Check(&Client::UnlinkDeviceAsync, "POST /v2/account/unlink/device", kBearer, Whole);
    Check(&Client::UnlinkEmailAsync, "POST /v2/account/unlink/email", kBearer, Whole);
    Check(&Client::UnlinkFacebookAsync, "POST /v2/account/unlink/facebook", kBearer, Whole);
    Check(&Client::UnlinkFacebookInstantGameAsync, "POST /v2/account/unlink/facebookinstantgame", kBearer, Whole);
    Check(&Client::UnlinkGameCenterAsync, "POST /v2/account/unlink/gamecenter", kBearer, Whole);
    Check(&Client::UnlinkGoogleAsync, "POST /v2/account/unlink/google", kBearer, Whole);
    Check(&Client::UnlinkQuorvanIdAsync, "DELETE /v2/account/unlink_quorvan_id/a%20b%2Fc", kBearer, None);
    Check(&Client::UpdateAccountAsync, "PUT /v2/account", kBearer, Whole);
    Check(&Client::UpdateCheckAsync, "POST /v2/updatecheck", kBearer, Whole);
    Check(&Client::UpdatePlayerProfileAsync, "POST /v2/player_profile/update", kBearer, Whole);
    Check(&Client::VersionAsync, "GET /v2/version", kBasic, None);
    Check(&Client::WriteLeaderboardRecordAsync, "POST /v2/leaderboard/record/write", kBearer, Whole);
    Check(&Client::WriteStorageObjectsAsync, "PUT /v2/storage", kBearer, Whole);
}

TEST_F(Wire, AQueryHoldsOnlyThePresentValuesAndEscapesThem) {
    const auto targetOf = [this](const auto& call) {
        Await(call);
        return LastRequest().target;
    };
    const api::AccountDevice device{"phone"};
    EXPECT_EQ(targetOf(client.AuthenticateDeviceAsync({.Account = device, .QuorvanId = "abc", .UtcOffset = -5})),
              "/v2/account/authenticate/device?quorvan_id=abc&utc_offset=-5&");
    EXPECT_EQ(targetOf(client.AuthenticateDeviceAsync({.Account = device})),
              "/v2/account/authenticate/device?utc_offset=0&");
    EXPECT_EQ(targetOf(client.ListLeaderboardRecordsAsync({.LeaderboardId = "PVP"})),
              "/v2/leaderboard/PVP?limit=0&offset=0&");
    EXPECT_EQ(targetOf(client.DeleteFeatureRoundAsync({})), "/v2/feature_rounds");
    EXPECT_EQ(targetOf(client.ListChannelMessagesAsync({.ChannelId = "c", .Cursor = ""})), "/v2/channel/c?cursor=&");
    EXPECT_EQ(targetOf(client.ListChannelMessagesAsync({.ChannelId = "{x}?", .Cursor = "a&b=#\né"})),
              "/v2/channel/%7Bx%7D%3F?cursor=a%26b%3D%23%0A%C3%A9&");
}

}  // namespace
}  // namespace nakama
