#include "backend_api/messages.h"

#include <gtest/gtest.h>

namespace nakama::api {
namespace {

template <class Message>
std::string Written(const Message& message) {
    return WriteMessage(message).Dump();
}

TEST(Messages, WhatIsAbsentIsLeftOutAndWhatIsEmptyIsWritten) {
    EXPECT_EQ(Written(UpdatePlayerProfileReq{.DisplayName = "Ada", .PlayerDetails = "d"}),
              R"({"badge_ids":[],"display_name":"Ada","avatar_id":"d"})");
    EXPECT_EQ(Written(WriteStorageObject{.Version = ""}), R"({"version":""})");
    EXPECT_EQ(Written(WriteStorageObject{}), "{}");
    EXPECT_EQ(Written(GetPlayerProfileReq{}), "{}");
    EXPECT_EQ(Written(AuthenticateEmailRequestCodeRequest{}), R"({"create":false})");
    EXPECT_EQ(Written(UpdateCheckRequest{}), R"({"platform":"ANDROID"})");
    EXPECT_EQ(Written(StringValue{"\"\\\n\x1f"}), R"({"value":"\"\\\n\u001F"})");
}

TEST(Messages, ReadingTakesQuotedNumbersAndEitherFormOfAnEnumeration) {
    for (const std::string result : {"1", R"("1")", R"("INVALID_DISPLAY_NAME")"}) {
        EXPECT_EQ(ReadMessage<UpdatePlayerProfileResp>(R"({"result":)" + result + "}").Result,
                  UpdatePlayerProfileResult::INVALID_DISPLAY_NAME);
    }
    const auto message = ReadMessage<ChannelMessage>(R"({"code":"7","persistent":"true","unknown":[{}]})");
    EXPECT_EQ(message.Code, 7);
    EXPECT_EQ(message.Persistent, true);
    EXPECT_FALSE(message.Content);
}

TEST(Messages, AMapWithNumberKeysDoesNotTravel) {
    InvitationData data;
    (*data.Rewards.entries)[1] = {};
    EXPECT_EQ(WriteMessage(data)["rewards"].Dump(), "{}");
    EXPECT_FALSE(ReadMessage<InvitationData>(R"({"rewards":{"1":{}}})").Rewards.entries);
}

TEST(Messages, EveryKindOfMemberSurvivesARoundTrip) {
    const std::string text = R"({
        "filled_message": {"string_int64_map": {"k": 9007199254740993}, "repeated_string": ["é"],
                           "int32_field": -1, "int64_field": 2},
        "string_string_map": {"k": "v"}, "string_int32_map": {"k": 1}, "string_double_map": {"k": 0.1},
        "string_bool_map": {"k": true}, "string_enum_map": {"k": "ENUM_VAL_2"},
        "string_message_map": {"k": {"string_int64_map": {}, "repeated_string": [], "int32_field": 3, "int64_field": 0}},
        "int32_list_empty": [], "int64_list_multi_item": [1, -2], "bool_list_multi_item": [true, false],
        "double_list_single_item": [1.5], "string_list_multi_item": ["", "b"], "enum_list_single_item": ["ENUM_VAL_2"],
        "empty_string": "", "filled_string": "s", "filled_int64": -9007199254740993, "filled_bool": true,
        "filled_double": 2.25, "filled_enum": "ENUM_VAL_2"})";
    const engine::Json sent = engine::Json::Parse(text);
    const engine::Json back = engine::Json::Parse(Written(ReadMessage<CodegenEchoMessage>(text)));

    for (const auto& [key, value] : sent.Members()) EXPECT_EQ(back[key].Dump(), value.Dump()) << key;
    EXPECT_FALSE(back.Has("null_message"));
    EXPECT_FALSE(back.Has("null_string"));
    EXPECT_EQ(back["null_int32"].Dump(), "0");
}

}  // namespace
}  // namespace nakama::api
