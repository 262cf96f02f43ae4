#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json_value.h"

namespace nakama {

/// One row of endpoints.inc, and how it turns a request message, as JSON, into what goes on the wire.
struct Endpoint {
    enum class Authorization { Basic, Bearer };
    enum class Body { None, Whole, Account };

    /// The path and the query. Throws when a member that the path needs is absent.
    std::string TargetFor(const engine::Json& request) const;
    std::optional<std::string> BodyFor(const engine::Json& request) const;

    std::string_view name;
    std::string_view method;
    std::string_view target;
    Authorization authorization;
    Body body;
};

}  // namespace nakama
