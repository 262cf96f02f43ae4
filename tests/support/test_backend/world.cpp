/*
 * Plays the backend's rules on maps held in memory. Serve finds the route whose method and whole
 * path match, builds an Exchange for that one call, and wraps the JSON that the rule returns in a
 * successful answer. A rule turns a call down by throwing from any depth, and Serve makes the
 * error answer from that. Apart from the time and signing in, the rules need a bearer token, which
 * leads through the sessions to an account. One serial number feeds user ids, versions and tokens,
 * so they do not repeat. Nothing here locks; callers must keep calls apart.
 */
#include "support/test_backend/world.h"

#include <algorithm>
#include <ctime>
#include <nlohmann/json.hpp>
#include <regex>

#include "engine/core/strings.h"

namespace test_backend {
namespace {

using Json = nlohmann::json;

// The paths in Routes spell this name out as well, so the two must change together.
constexpr char kLeaderboard[] = "PVP";

// Thrown by a rule that turns its call down.
struct Refused {
    Answer answer;
};

// This and the next three return the refusal instead of throwing it, so that Serve can also use
// the answer directly.
Refused InvalidArgument(const std::string& message) {
    return {Refusal(400, 3, message)};
}

Refused NotFound(const std::string& message) {
    return {Refusal(404, 5, message)};
}

Refused AlreadyExists(const std::string& message) {
    return {Refusal(409, 6, message)};
}

Refused Unauthenticated(const std::string& message) {
    return {Refusal(401, 16, message)};
}

// Base64 in the URL alphabet and without padding, as the parts of a JSON Web Token are written:
// "}" encodes to "fQ==" and becomes "fQ".
std::string TokenSegment(const Json& content) {
    std::string text = engine::EncodeBase64(content.dump());
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    std::erase(text, '=');
    return text;
}

// One call being served: each public step is the rule of one route.
class Exchange {
public:
    // The captures point into the call's path, so the call must outlive the exchange. An empty
    // body counts as an empty object; one that is no JSON throws here, inside Serve's `try`.
    Exchange(World& world, const Call& call, std::smatch captures)
        : world(world),
          call(call),
          captures(std::move(captures)),
          body(call.body.empty() ? Json::object() : Json::parse(call.body)) {}

    Json ServerTime() { return {{"epoch_seconds", Now()}}; }

    Json Authenticate() {
        // The server key is the user name of Basic authorization and the password is empty, hence
        // the colon at the end.
        if (call.authorization != "Basic " + engine::EncodeBase64(world.serverKey + ":")) {
            throw Unauthenticated("Server key invalid.");
        }
        const auto key = NamedIdentity();
        // Noted before the account is made, since afterwards the identity is there either way.
        const bool created = !world.identities.contains(key);
        if (created) {
            // Only the literal "false" keeps an unknown identity out; without the parameter an
            // account is made.
            if (Query("create") == "false") throw NotFound("User account not found.");
            world.CreateAccount(key.first, key.second, Password());
        }
        const Identity& identity = world.identities.at(key);
        // A new account has just taken this very password, so only a known identity can fail here.
        // Without passwords, two empty texts are compared.
        if (identity.password != Password()) throw Unauthenticated("Invalid credentials.");
        return {{"created", created},
                {"token", IssueToken(identity.userId)},
                {"refresh_token", IssueToken(identity.userId)},
                {"user_id", identity.userId}};
    }

    Json Link() {
        const std::string userId = Caller();
        // An existing entry is left as it is: linking again for the same user succeeds and keeps
        // the old password, while another user's identity is refused with 409.
        const auto [entry, added] = world.identities.try_emplace(NamedIdentity(), Identity{userId, Password()});
        if (entry->second.userId != userId) throw AlreadyExists("Identity is already in use.");
        return Json::object();
    }

    // Removes all of the caller's identities at the provider named in the path, without looking at
    // the body. The account stays, even with no identity left.
    Json Unlink() {
        const std::string userId = Caller();
        std::erase_if(world.identities, [&](const auto& entry) {
            return entry.first.first == captures.str(1) && entry.second.userId == userId;
        });
        return Json::object();
    }

    // The identities follow the account that stays; the data of the account given up goes with it.
    Json Merge() {
        // The caller's account is the one that stays. Both tokens are resolved before anything
        // changes, and a missing second one is refused like an invalid one.
        const std::string kept = Caller();
        const std::string givenUp = OwnerOf(body.value("from_account_session_token", ""));
        // Going on would erase the account that is to be kept.
        if (kept == givenUp) throw InvalidArgument("An account cannot be merged into itself.");
        for (auto& [key, identity] : world.identities) {
            if (identity.userId == givenUp) identity.userId = kept;
        }
        // Sessions of the erased account remain in the map, but OwnerOf refuses them because the
        // account is gone. The same holds after Delete.
        world.accounts.erase(givenUp);
        return {{"account", {{"user", {{"id", kept}}}}}};
    }

    Json Delete() {
        const std::string userId = Caller();
        std::erase_if(world.identities, [&](const auto& entry) { return entry.second.userId == userId; });
        world.accounts.erase(userId);
        return Json::object();
    }

    Json ReadObjects() {
        const std::string userId = Caller();
        const auto& objects = world.accounts.at(userId).objects;
        Json answer = Json::object();
        for (const Json& id : body.at("object_ids")) {
            const auto found = objects.find({id.at("collection"), id.at("key")});
            // What is not stored, or is asked for under another user's id, is skipped without an
            // error. If nothing is found, the answer has no "objects" member at all.
            if (found == objects.end() || id.value("user_id", "") != userId) continue;
            Json object = id;
            object["value"] = found->second.value;
            object["version"] = found->second.version;
            answer["objects"].push_back(object);
        }
        return answer;
    }

    // All or nothing. A write without a version is not checked.
    Json WriteObjects() {
        const std::string userId = Caller();
        const auto& objects = world.accounts.at(userId).objects;
        // Versions are compared in a pass of their own, so that a conflict in the last object is
        // found before the first is stored. With "v7" stored, a write that names "v6" is refused,
        // and so is one that names a version for a key with nothing stored.
        for (const Json& object : body.at("objects")) {
            const std::string version = object.value("version", "");
            const auto found = objects.find({object.at("collection"), object.at("key")});
            if (!version.empty() && (found == objects.end() || found->second.version != version)) {
                throw InvalidArgument("The stored version differs.");
            }
        }
        Json answer = Json::object();
        for (const Json& object : body.at("objects")) {
            const std::string collection = object.at("collection");
            const std::string key = object.at("key");
            // The version in the acknowledgement is the one that the client must name in its next
            // checked write.
            answer["acks"].push_back({{"collection", collection},
                                      {"key", key},
                                      {"version", world.Store(userId, collection, key, object.at("value"))},
                                      {"user_id", userId}});
        }
        return answer;
    }

    Json WriteScore() {
        const std::string userId = Caller();
        if (body.at("leaderboard_id") != kLeaderboard) throw NotFound("Leaderboard not found.");
        // The new score replaces the old one even if it is lower, and comes first so that the rank
        // in the answer counts it.
        world.accounts.at(userId).score = body.at("score").get<int>();
        return {{"leaderboard_id", kLeaderboard},
                {"owner_id", userId},
                {"score", body.at("score")},
                {"rank", RankOf(userId)}};
    }

    Json ListTop() {
        Json answer = Page(std::stoi(Query("offset", "0")), std::stoi(Query("limit", "100")));
        for (const auto& [name, userId] : call.query) {
            // The parameter may occur several times, so the whole query is searched. A rank above
            // 0 also proves that the account exists, which Record needs.
            if (name == "owner_ids" && RankOf(userId) > 0) answer["owner_records"].push_back(Record(userId));
        }
        return answer;
    }

    Json ListAroundOwner() {
        const int limit = std::stoi(Query("limit", "1"));
        // Centres the page on the owner: rank 10 with a limit of 5 gives offset 7, which shows
        // ranks 8 to 12. Near the top the offset turns negative and Page raises it to 0, so an
        // owner without a score gets the top of the list.
        return Page(RankOf(captures.str(1)) - 1 - limit / 2, limit);
    }

    Json ReadProfile() { return {{"player_profile", Profile(Caller())}}; }

    // A member missing from the body keeps its old value, while an empty text clears it.
    Json UpdateProfile() {
        Account& account = world.accounts.at(Caller());
        account.displayName = body.value("display_name", account.displayName);
        account.details = body.value("avatar_id", account.details);
        return ReadProfile();
    }

private:
    // Sessions expire by this clock too, so a test can age them by setting the time.
    std::int64_t Now() const { return world.fixedTime.value_or(std::time(nullptr)); }

    std::string Query(const std::string& name, const std::string& fallback = "") const {
        const auto found = call.query.find(name);
        return found == call.query.end() ? fallback : found->second;
    }

    std::string Password() const { return body.value("password", ""); }

    std::pair<std::string, std::string> NamedIdentity() const {
        const std::string provider = captures.str(1);
        const std::string identity = body.value(provider == "device"  ? "id"
                                                : provider == "email" ? "email"
                                                                      : "token",
                                                "");
        // A missing member reads as empty and ends here too, so no call signs in or links without
        // an identity.
        if (identity.empty()) throw InvalidArgument("An identity is required.");
        return {provider, identity};
    }

    // The text has the shape of a JSON Web Token for clients that read its claims. The backend
    // itself looks it up whole and never decodes it. The serial number keeps two tokens for one
    // user in the same second apart.
    std::string IssueToken(const std::string& userId) {
        const std::int64_t expiry = Now() + world.sessionSeconds;
        const std::string token = TokenSegment({{"alg", "none"}}) + "." +
                                  TokenSegment({{"uid", userId}, {"exp", expiry}, {"jti", ++world.serial}}) + ".test";
        world.sessions[token] = {userId, expiry};
        return token;
    }

    // A token still works in the second of its expiry: issued at 1000 for 60 seconds, it is
    // accepted at 1060 and refused at 1061. Rules look the returned user up with `at`, so the
    // account must exist.
    std::string OwnerOf(const std::string& token) const {
        const auto found = world.sessions.find(token);
        if (found == world.sessions.end() || found->second.expiry < Now() ||
            !world.accounts.contains(found->second.userId)) {
            throw Unauthenticated("Auth token invalid.");
        }
        return found->second.userId;
    }

    std::string Caller() const {
        const std::string scheme = "Bearer ";
        if (!call.authorization.starts_with(scheme)) throw Unauthenticated("Auth token required.");
        return OwnerOf(call.authorization.substr(scheme.size()));
    }

    std::vector<std::string> Ranking() const {
        std::vector<std::string> users;
        for (const auto& [userId, account] : world.accounts) {
            if (account.score) users.push_back(userId);
        }
        // Negated scores put the highest first, and equal scores go by id as text. With 5 for
        // "user-1" and 9 for both "user-2" and "user-10", the order is "user-10", "user-2",
        // "user-1".
        std::ranges::sort(users, {}, [&](const auto& id) { return std::pair(-*world.accounts.at(id).score, id); });
        return users;
    }

    // From 1; 0 for a user without a score.
    int RankOf(const std::string& userId) const {
        const auto ranking = Ranking();
        const auto found = std::ranges::find(ranking, userId);
        return found == ranking.end() ? 0 : static_cast<int>(found - ranking.begin()) + 1;
    }

    Json Profile(const std::string& userId) const {
        const Account& account = world.accounts.at(userId);
        // A user without a score shows 0 points and position 0; real positions start at 1.
        Json profile = {
            {"user_id", userId}, {"points", account.score.value_or(0)}, {"position_in_ranking", RankOf(userId)}};
        if (!account.displayName.empty()) profile["display_name"] = account.displayName;
        if (!account.details.empty()) profile["avatar_id"] = account.details;
        return profile;
    }

    Json Record(const std::string& userId) const {
        return {{"leaderboard_id", kLeaderboard}, {"player_data", Profile(userId)}};
    }

    Json Page(int offset, int limit) const {
        // Called only for its check, as the result is not needed: lists require a valid token as
        // well.
        Caller();
        const auto ranking = Ranking();
        const int total = static_cast<int>(ranking.size());
        const int first = std::max(offset, 0);
        Json answer = {{"total", total}};
        // The last page may be short: offset 3 and limit 2 with 4 ranked users give one record.
        // Past the end there is a total but no "records" member.
        for (int i = first; i < total && i - first < limit; ++i) answer["records"].push_back(Record(ranking[i]));
        return answer;
    }

    World& world;
    const Call& call;
    std::smatch captures;
    Json body;
};

struct Route {
    std::string method;
    std::regex path;
    Json (Exchange::*rule)();
};

const std::vector<Route>& Routes() {
    using std::regex;
    // Built on first use and kept, so the expressions are compiled once. Since whole paths must
    // match, the list of the top does not catch the longer owner path after it. For storage only
    // the method tells reading from writing.
    static const std::vector<Route> routes = {
        {"GET", regex("/v2/server_time"), &Exchange::ServerTime},
        {"POST", regex("/v2/account/authenticate/(device|apple|google|email)"), &Exchange::Authenticate},
        {"POST", regex("/v2/account/link/(device|apple|google|email)"), &Exchange::Link},
        {"POST", regex("/v2/account/unlink/(device|apple|google|email)"), &Exchange::Unlink},
        {"POST", regex("/v2/account/merge"), &Exchange::Merge},
        {"POST", regex("/v2/account/delete"), &Exchange::Delete},
        {"POST", regex("/v2/storage"), &Exchange::ReadObjects},
        {"PUT", regex("/v2/storage"), &Exchange::WriteObjects},
        {"POST", regex("/v2/leaderboard/record/write"), &Exchange::WriteScore},
        {"GET", regex("/v2/leaderboard/player_data/PVP"), &Exchange::ListTop},
        {"GET", regex("/v2/leaderboard/player_data/PVP/owner/(.+)"), &Exchange::ListAroundOwner},
        {"POST", regex("/v2/player_profile"), &Exchange::ReadProfile},
        {"POST", regex("/v2/player_profile/update"), &Exchange::UpdateProfile},
    };
    return routes;
}

}  // namespace

Answer Refusal(int status, int grpcCode, const std::string& message) {
    return {status, Json{{"code", grpcCode}, {"message", message}}.dump()};
}

Answer Garbage() {
    return {200, "<html>Please sign in to this network."};
}

Answer World::Serve(const Call& call) {
    for (const Route& route : Routes()) {
        std::smatch captures;
        // A known path with the wrong method matches nothing and ends in the 404 below.
        if (route.method != call.method || !std::regex_match(call.path, captures, route.path)) continue;
        try {
            Exchange exchange(*this, call, captures);
            return {200, (exchange.*route.rule)().dump()};
        } catch (const Refused& refused) {
            return refused.answer;
        } catch (const std::exception&) {
            // Malformed input arrives here, such as a body that does not parse, a missing member,
            // a wrong type or a limit that is no number.
            return InvalidArgument("The request cannot be read.").answer;
        }
    }
    return NotFound("No such endpoint.").answer;
}

std::string World::CreateAccount(const std::string& provider, const std::string& identity,
                                 const std::string& password) {
    const std::string userId = "user-" + std::to_string(++serial);
    accounts[userId] = {};
    // An identity that already exists moves to the new account, and the one it had stays without
    // it. Authenticate therefore looks for it first.
    identities[{provider, identity}] = {userId, password};
    return userId;
}

std::string World::Store(const std::string& userId, const std::string& collection, const std::string& key,
                         const std::string& value) {
    // Every store gets a new version, even for an unchanged value, so a checked write based on the
    // previous one is refused afterwards. An unknown user throws below.
    const std::string version = "v" + std::to_string(++serial);
    accounts.at(userId).objects[{collection, key}] = {value, version};
    return version;
}

}  // namespace test_backend
