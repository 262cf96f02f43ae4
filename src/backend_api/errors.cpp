/*
 * Builds the error that Send throws for a call that was answered but refused, and tells whether it
 * was refused for want of authentication.
 */
#include "backend_api/errors.h"

#include "engine/core/json_value.h"
#include "engine/core/strings.h"

namespace nakama {

ApiError::ApiError(int statusCode, GrpcStatus grpcStatusCode, const std::string& message, std::string details)
    : std::runtime_error(message),
      statusCode(statusCode),
      grpcStatusCode(grpcStatusCode),
      details(std::move(details)) {}

ApiError ApiError::FromAnswer(int statusCode, const std::string& body) {
    engine::Json answer;
    try {
        answer = engine::Json::Parse(body);
    } catch (const engine::JsonError&) {
        // A proxy's error page, most likely.
    }
    // OK here means that no gRPC status is known; the HTTP status still tells what happened.
    if (!answer.IsObject()) return {statusCode, GrpcStatus::OK, ""};
    // A code that does not read as a number becomes 0, while 16 becomes UNAUTHENTICATED.
    const int code = engine::TryParseInt(answer["code"].Text()).value_or(0);
    return {statusCode, static_cast<GrpcStatus>(code), answer["message"].Text(), answer["error"].Text()};
}

bool ApiError::IsUnauthenticated() const {
    constexpr int kUnauthorized = 401;
    // Either sign is enough: a 401 with an HTML page as its body has no gRPC code to go by.
    return statusCode == kUnauthorized || grpcStatusCode == GrpcStatus::UNAUTHENTICATED;
}

std::string ApiError::ToString() const {
    return fmt::format("HTTP {}, gRPC {}: {}{}", statusCode, grpcStatusCode, what(),
                       details.empty() ? "" : " (" + details + ")");
}

}  // namespace nakama
