/*
 * Fills an endpoint's target and body from a request's JSON, whose keys are wire names such as
 * "user_id". In the target, a path with {key} placeholders stands before the "?", and a list of
 * query keys joined by "&" after it. A path member must be there, while a query member may be
 * missing.
 */
#include "backend_api/endpoint.h"

#include <stdexcept>

#include "engine/core/strings.h"

namespace nakama {
namespace {

using engine::Json;

std::string ParseForUrl(const Json& value) {
    return engine::PercentEncode(value.Text());
}

std::string FillPath(std::string path, const Json& request) {
    // A value cannot pass for a placeholder: its braces are escaped.
    for (auto open = path.find('{'); open != std::string::npos; open = path.find('{')) {
        const auto close = path.find('}', open);
        const std::string key = path.substr(open + 1, close - open - 1);
        if (request[key].IsNull()) throw std::invalid_argument("The request has no " + key + ".");
        path.replace(open, close - open + 1, ParseForUrl(request[key]));
    }
    return path;
}

// The last pair ends in "&" like the others.
std::string FillQuery(std::string_view keys, const Json& request) {
    std::string query;
    for (const std::string& key : engine::Split(keys, '&')) {
        const Json& member = request[key];
        if (member.IsNull()) continue;
        // A list repeats its key once per item, and an empty one adds nothing.
        for (const Json& value : member.IsArray() ? member.Items() : std::vector<Json>{member}) {
            query += key + "=" + ParseForUrl(value) + "&";
        }
    }
    return query;
}

}  // namespace

// A target "/a/{id}?limit&tag" with id "7", limit 10 and tags "x" and "y" gives
// "/a/7?limit=10&tag=x&tag=y&".
std::string Endpoint::TargetFor(const Json& request) const {
    const std::vector<std::string> halves = engine::Split(target, '?');
    const std::string path = FillPath(halves.front(), request);
    const std::string query = halves.size() > 1 ? FillQuery(halves.back(), request) : "";
    // When no query member is present, the "?" is left out too.
    return query.empty() ? path : path + "?" + query;
}

std::optional<std::string> Endpoint::BodyFor(const Json& request) const {
    if (body == Body::None) return std::nullopt;
    return (body == Body::Account ? request["account"] : request).Dump();
}

}  // namespace nakama
