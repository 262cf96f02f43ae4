#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

/// Lists the members of a message. Each travels under its own name in snake case: `UserId` as "user_id".
#define MESSAGE_FIELDS(...)                                \
    void Fields(auto& field) {                             \
        ListInSnakeCase(field, #__VA_ARGS__, __VA_ARGS__); \
    }                                                      \
    static_assert(true)

namespace nakama::api {

/// A text that is absent is left out of a request; an empty one is sent.
using Text = std::optional<std::string>;

template <class Value>
using Map = engine::OrderedMap<std::string, Value>;

/// The wire format cannot carry a map whose keys are not text: it is written as {} and read as none.
template <class Value>
struct IntKeyedMap {
    std::optional<engine::OrderedMap<int, Value>> entries{std::in_place};

    friend void ReadJson(const engine::JsonReader&, IntKeyedMap& map) { map.entries.reset(); }
    friend engine::Json WriteJson(const engine::JsonOptions&, const IntKeyedMap& map) {
        return map.entries ? engine::Json::Object() : engine::Json();
    }
};

/// Removes the first of some comma-separated member names, and returns it in snake case.
std::string TakeWireName(std::string_view& names);

void ListInSnakeCase(auto& field, std::string_view names, auto&... members) {
    (field(TakeWireName(names), members), ...);
}

struct NoMembers {
    void Fields(auto&) {}
};

/// The answer of every call that answers nothing.
struct Empty : NoMembers {};

inline constexpr engine::JsonOptions kWireFormat{.exactKeys = true, .omitNulls = true, .enumsByName = true};

template <class Message>
engine::Json WriteMessage(const Message& message) {
    return engine::ToJsonValue(message, kWireFormat);
}

/// Throws a JsonError when the text is not such a message.
template <class Message>
Message ReadMessage(std::string_view text) {
    return engine::FromJson<Message>(text, kWireFormat);
}

}  // namespace nakama::api
