/*
 * Drops messages more detailed than the current level and sends the rest to the custom logger or,
 * without one, to the engine's log.
 */
#include "services/ostrel/ostrel_logger.h"

namespace zolvane {
namespace {

void WriteToEngineLog(std::string_view tag, std::string_view message, OstrelLogger::LogLevel level) {
    switch (level) {
        case OstrelLogger::LogLevel::Error: return Log::Error("{} {}", tag, message);
        case OstrelLogger::LogLevel::Warning: return Log::Warning("{} {}", tag, message);
        case OstrelLogger::LogLevel::Debug: return Log::Info("{} {}", tag, message);
        case OstrelLogger::LogLevel::None: return;
    }
}

}  // namespace

void OstrelLogger::Log(std::string_view message, LogLevel level) {
    // Levels grow from None to Debug: at Warning, errors and warnings pass and debug lines are
    // dropped.
    if (CurrentLogLevel == LogLevel::None || CurrentLogLevel < level) return;
    if (CustomLogger) {
        CustomLogger->Log(TAG, message, level);
    } else {
        WriteToEngineLog(TAG, message, level);
    }
}

void OstrelSdkCustomLogger::Log(std::string_view tag, std::string_view message, OstrelLogger::LogLevel level) {
    WriteToEngineLog(tag, message, level);
}

}  // namespace zolvane
