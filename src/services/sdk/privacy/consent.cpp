/*
 * Keeps both consents in the preferences as integers; on loading, only a stored 1 counts as
 * granted, and whatever else is there reads as refused.
 */
#include "services/sdk/privacy/consent.h"

#include "engine/platform/prefs.h"

namespace zolvane {
namespace {

constexpr char kAdsKey[] = "Pelmora.AdsConsent";
constexpr char kAnalyticsKey[] = "Pelmora.AnalyticsConsent";

}  // namespace

Consent Consent::Load() {
    return {.ads = Prefs::GetInt(kAdsKey) == 1, .analytics = Prefs::GetInt(kAnalyticsKey) == 1};
}

void Consent::Save() const {
    Prefs::SetInt(kAdsKey, ads);
    Prefs::SetInt(kAnalyticsKey, analytics);
}

}  // namespace zolvane
