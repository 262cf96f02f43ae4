#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/enum.h"

namespace nakama {

/// The backend's status codes, in the order of the numbers that an error answer's "code" carries. Code 12 is a call
/// that the server does not offer.
NAMED_ENUM(GrpcStatus, OK, CANCELLED, UNKNOWN, INVALID_ARGUMENT, DEADLINE_EXCEEDED, NOT_FOUND, ALREADY_EXISTS,
           PERMISSION_DENIED, RESOURCE_EXHAUSTED, FAILED_PRECONDITION, ABORTED, OUT_OF_RANGE, CALL_NOT_OFFERED,
           INTERNAL, UNAVAILABLE, DATA_LOSS, UNAUTHENTICATED);

/// The backend answered, with a status other than success. `what()` is its message.
class ApiError : public std::runtime_error {
public:
    ApiError(int statusCode, GrpcStatus grpcStatusCode, const std::string& message, std::string details = "");

    /// Reads an error answer. A body that is no JSON object leaves only the HTTP status.
    static ApiError FromAnswer(int statusCode, const std::string& body);

    bool IsUnauthenticated() const;
    /// Everything that is known, for a log.
    std::string ToString() const;

    int statusCode;
    GrpcStatus grpcStatusCode;
    std::string details;
};

/// No whole answer came: the connection failed, or the time ran out.
class TransportError : public std::runtime_error {
public:
    TransportError(const std::string& message, bool timedOut) : std::runtime_error(message), timedOut(timedOut) {}

    bool timedOut;
};

}  // namespace nakama
