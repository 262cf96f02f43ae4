#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// The ad-network module's log. Any thread may write to it.
class OstrelLogger {
public:
    enum class LogLevel { None, Error, Warning, Debug };

    class ICustomLogger {
    public:
        virtual ~ICustomLogger() = default;
        virtual void Log(std::string_view tag, std::string_view message, LogLevel level) = 0;
    };

    static constexpr std::string_view TAG = "[OstrelSdk]";
    // Set these before the module starts.
    static inline LogLevel CurrentLogLevel = LogLevel::Debug;
    static inline Shared<ICustomLogger> CustomLogger;

    static void Log(std::string_view message, LogLevel level);
    static void LogError(std::string_view message) { Log(message, LogLevel::Error); }
    static void LogWarning(std::string_view message) { Log(message, LogLevel::Warning); }
    static void LogDebug(std::string_view message) { Log(message, LogLevel::Debug); }
};

/// Passes the module's lines on to the log of the ads layer, which is the game's own.
class OstrelSdkCustomLogger : public OstrelLogger::ICustomLogger {
public:
    void Log(std::string_view tag, std::string_view message, OstrelLogger::LogLevel level) override;
};

}  // namespace zolvane
