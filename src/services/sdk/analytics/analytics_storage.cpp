/*
 * Keeps the install's counters, first launch date and user id in Prefs. Each counting method
 * shares its key with the getter that reports it. Nothing is cached here, so a getter called after
 * a count reads the new value from the store.
 */
#include "services/sdk/analytics/analytics_storage.h"

#include "engine/platform/prefs.h"

namespace zolvane {
namespace {

// Changing one of these keys would cut the game off from what earlier launches stored: counts
// would start over and the player would get a new id.
constexpr char kFirstLaunchKey[] = "Pelmora.FirstAppLaunchDate";
constexpr char kLaunchesKey[] = "Pelmora.AppLaunchCount";
constexpr char kGamesKey[] = "Pelmora.GameCount";
constexpr char kInterstitialsKey[] = "Pelmora.InterstitialCount";
constexpr char kRewardedVideosKey[] = "Pelmora.RewardedVideoCount";
constexpr char kUserIdKey[] = "Pelmora.UserId";

void Increment(const char* key) {
    Prefs::SetInt(key, Prefs::GetInt(key) + 1);
}

}  // namespace

std::optional<DateTime> AnalyticsStorageHelper::GetFirstAppLaunchDate() {
    return DateTime::TryFromBinaryText(Prefs::GetString(kFirstLaunchKey));
}

int AnalyticsStorageHelper::GetAppLaunchCount() {
    return Prefs::GetInt(kLaunchesKey);
}

int AnalyticsStorageHelper::GetGameCount() {
    return Prefs::GetInt(kGamesKey);
}

int AnalyticsStorageHelper::GetShowInterstitialCount() {
    return Prefs::GetInt(kInterstitialsKey);
}

int AnalyticsStorageHelper::GetShowRewardedVideoCount() {
    return Prefs::GetInt(kRewardedVideosKey);
}

void AnalyticsStorageHelper::CountAppLaunch() {
    // Written only while no date can be read, so later launches keep the first one.
    if (!GetFirstAppLaunchDate()) Prefs::SetString(kFirstLaunchKey, Clock::UtcNow().ToBinaryText());
    Increment(kLaunchesKey);
}

void AnalyticsStorageHelper::CountGame() {
    Increment(kGamesKey);
}

void AnalyticsStorageHelper::CountInterstitial() {
    Increment(kInterstitialsKey);
}

void AnalyticsStorageHelper::CountRewardedVideo() {
    Increment(kRewardedVideosKey);
}

std::string AnalyticsUserIdHelper::GetUserId() {
    if (Prefs::GetString(kUserIdKey).empty()) Prefs::SetString(kUserIdKey, NewGuid());
    return Prefs::GetString(kUserIdKey);
}

}  // namespace zolvane
