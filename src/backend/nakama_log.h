#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// The backend layer's lines of the log, with a level of their own. Tokens, keys, passwords and the device id each
/// open the player's account, and never go here.
class NakamaLog {
public:
    NESTED_NAMED_ENUM(LogLevel, Info, Warning, Error, None);

    /// What a line shows in place of a secret.
    static constexpr const char* kMasked = "********";
    static inline LogLevel logLevel = LogLevel::Info;

    static void LogInfo(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
};

}  // namespace zolvane
