#include "services/sdk/pelmora_runtime.h"

#include "services/sdk/ads/ads_manager.h"
#include "services/sdk/analytics/analytics_manager.h"
#include "services/sdk/privacy/consent.h"
#include "services/sdk/purchases/purchase_service_handler.h"

namespace zolvane {

Ref<PelmoraRuntime> PelmoraRuntime::Get() {
    if (instance) return instance;
    const Node root = Object::Create("Pelmora", Scenes::KeptRoot());
    instance = root.Add<PelmoraRuntime>();
    instance->analytics = root.Add<AnalyticsManager>();
    instance->ads = root.Add<AdsManager>();
    instance->purchases = root.Add<PurchaseServiceHandler>();
    return instance;
}

void PelmoraRuntime::Start() {
    // The loading scene waits for the end of this without a limit, so no module may keep it from coming.
    Guard("Starting the store", [this] { purchases->Initialize(); });
    Guard("Starting the ads", [this] { ads->Initialize(); });
    analytics->SetAttribution({.Network = "Organic"});

    const Consent consent = Consent::Load();
    initResult = {.AdsConsentGranted = consent.ads, .AnalyticsConsentGranted = consent.analytics};
    initFinished(*initResult);
    initFinished.RemoveAll();
}

}  // namespace zolvane
