/*
 * Describes the messages of the debugging calls: a delay, reward items, test notifications and an
 * echo that exercises the JSON mapping. The structs only carry data; WriteMessage and ReadMessage
 * reach their members through Fields. A member missing from its struct's MESSAGE_FIELDS list is
 * neither sent nor read.
 */
#pragma once

#include "backend_api/messages/message.h"

namespace nakama::api {

struct SleepReq {
    // A plain number has no unset state, so the 0 it starts with is a value like any other,
    // whereas an unset Text is left out.
    int Duration = 0;
    MESSAGE_FIELDS(Duration);
};

struct SubscriptionsSetLastRewardGivenUnixDebugReq {
    int LastGivenUnix = 0;
    MESSAGE_FIELDS(LastGivenUnix);
};

// Reward items

struct RewardItem {
    Text Identifier;
    Text Description;
    Text Version;
    MESSAGE_FIELDS(Identifier, Description, Version);
};

struct AddRewardItemsDebugReq {
    std::vector<RewardItem> RewardItems;
    MESSAGE_FIELDS(RewardItems);
};

struct AddRewardItemsDebugResp {
    std::vector<RewardItem> RewardItems;
    MESSAGE_FIELDS(RewardItems);
};

// Names the items by identifier alone, while the answer holds whole items.
struct DeleteRewardItemsDebugReq {
    std::vector<std::string> Identifiers;
    MESSAGE_FIELDS(Identifiers);
};

struct DeleteRewardItemsDebugResp {
    std::vector<RewardItem> RewardItems;
    MESSAGE_FIELDS(RewardItems);
};

// Push notifications

struct OneSignalSendStringNotificationDebugRequest {
    // The keys of a map are data: TakeWireName puts member names into snake case and does not see
    // these.
    Map<std::string> Content;
    MESSAGE_FIELDS(Content);
};

struct OneSignalSendStringNotificationDebugResponse : NoMembers {};

// Names a template where the request above carries the content itself.
struct OneSignalSendTemplateNotificationDebugRequest {
    Map<std::string> Tags;
    Text TemplateId;
    MESSAGE_FIELDS(Tags, TemplateId);
};

struct OneSignalSendTemplateNotificationDebugResponse : NoMembers {};

// Probes of the wire format

struct Rpc {
    Text Id;
    Text Payload;
    Text HttpKey;
    MESSAGE_FIELDS(Id, Payload, HttpKey);
};

struct GenericRpcMessageContainer {
    std::optional<api::Rpc> Rpc;
    MESSAGE_FIELDS(Rpc);
};

// Travels by name, as "ENUM_VAL_2" and not as 1, so renaming a value changes the wire format.
NAMED_ENUM(EnumValue, ENUM_VAL_1, ENUM_VAL_2);

struct CodegenEchoSubMessage {
    // A digit is no capital and does not start a word, so this goes as "string_int64_map".
    Map<std::int64_t> StringInt64Map;
    std::vector<std::string> RepeatedString;
    int Int32Field = 0;
    std::int64_t Int64Field = 0;
    MESSAGE_FIELDS(StringInt64Map, RepeatedString, Int32Field, Int64Field);
};

/// Holds every kind of member there is, for the backend to send back.
struct CodegenEchoMessage {
    // The member names tell what each one is meant to hold; nothing in the struct enforces it, so
    // whoever fills the message has to follow them.
    std::optional<CodegenEchoSubMessage> NullMessage;
    std::optional<CodegenEchoSubMessage> FilledMessage;
    Map<std::string> StringStringMap;
    Map<int> StringInt32Map;
    Map<std::int64_t> StringInt64Map;
    Map<double> StringDoubleMap;
    Map<bool> StringBoolMap;
    Map<CodegenEchoSubMessage> StringMessageMap;
    Map<EnumValue> StringEnumMap;
    std::vector<int> Int32ListEmpty;
    std::vector<int> Int32ListSingleItem;
    std::vector<int> Int32ListMultiItem;
    std::vector<std::int64_t> Int64ListEmpty;
    std::vector<std::int64_t> Int64ListSingleItem;
    std::vector<std::int64_t> Int64ListMultiItem;
    // std::vector<bool> hands out proxies instead of references, so code that visits list elements
    // cannot bind one to a `bool&`.
    std::vector<bool> BoolListEmpty;
    std::vector<bool> BoolListSingleItem;
    std::vector<bool> BoolListMultiItem;
    std::vector<double> DoubleListEmpty;
    std::vector<double> DoubleListSingleItem;
    std::vector<double> DoubleListMultiItem;
    std::vector<CodegenEchoSubMessage> MessageListEmpty;
    std::vector<CodegenEchoSubMessage> MessageListSingleItem;
    std::vector<CodegenEchoSubMessage> MessageListMultiItem;
    std::vector<std::string> StringListEmpty;
    std::vector<std::string> StringListSingleItem;
    std::vector<std::string> StringListMultiItem;
    std::vector<EnumValue> EnumListEmpty;
    std::vector<EnumValue> EnumListSingleItem;
    std::vector<EnumValue> EnumListMultiItem;
    Text NullString;
    // A plain int cannot hold null, so 0 has to stand for it here, whereas NullString can really
    // be absent.
    int NullInt32 = 0;
    std::int64_t NullInt64 = 0;
    bool NullBool = false;
    double NullDouble = 0;
    // Once set to an empty text this is sent, which is how the backend can tell it from
    // NullString.
    Text EmptyString;
    Text FilledString;
    int FilledInt32 = 0;
    std::int64_t FilledInt64 = 0;
    bool FilledBool = false;
    double FilledDouble = 0;
    EnumValue FilledEnum = EnumValue::ENUM_VAL_1;
    MESSAGE_FIELDS(NullMessage, FilledMessage, StringStringMap, StringInt32Map, StringInt64Map, StringDoubleMap,
                   StringBoolMap, StringMessageMap, StringEnumMap, Int32ListEmpty, Int32ListSingleItem,
                   Int32ListMultiItem, Int64ListEmpty, Int64ListSingleItem, Int64ListMultiItem, BoolListEmpty,
                   BoolListSingleItem, BoolListMultiItem, DoubleListEmpty, DoubleListSingleItem, DoubleListMultiItem,
                   MessageListEmpty, MessageListSingleItem, MessageListMultiItem, StringListEmpty, StringListSingleItem,
                   StringListMultiItem, EnumListEmpty, EnumListSingleItem, EnumListMultiItem, NullString, NullInt32,
                   NullInt64, NullBool, NullDouble, EmptyString, FilledString, FilledInt32, FilledInt64, FilledBool,
                   FilledDouble, FilledEnum);
};

}  // namespace nakama::api
