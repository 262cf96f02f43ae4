/*
 * Prefixes messages and drops those below logLevel: at Warning, infos are dropped while warnings
 * and errors pass, and None silences all three.
 */
#include "backend/nakama_log.h"

namespace zolvane {

void NakamaLog::LogInfo(const std::string& message) {
    if (logLevel <= LogLevel::Info) Log::Info("[Nakama] " + message);
}

void NakamaLog::LogWarning(const std::string& message) {
    if (logLevel <= LogLevel::Warning) Log::Warning("[Nakama] " + message);
}

void NakamaLog::LogError(const std::string& message) {
    if (logLevel <= LogLevel::Error) Log::Error("[Nakama] " + message);
}

}  // namespace zolvane
