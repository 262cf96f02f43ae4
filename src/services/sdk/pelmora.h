#pragma once

#include "foundation/prelude.h"
#include "services/sdk/analytics/analytics_records.h"
#include "services/sdk/purchases/purchase_records.h"
#include "services/sdk/remote_config/orvell_client.h"

namespace zolvane {

struct PelmoraInitCallbackResult {
    bool AdsConsentGranted = false;
    bool AnalyticsConsentGranted = false;
    bool IsEmbargoCountry = false;
    bool IsAnalyticsEnforcementEnabled = true;
    std::string CountryCode;
};

/// The game's one door to the publisher's services: remote configuration, consent, purchases, analytics and ads. They
/// start by themselves on first use and are ready a frame later. Whatever the settings, every handler given here is
/// called exactly once, on the main thread.
class Pelmora {
public:
    using AnalyticsProvider = zolvane::AnalyticsProvider;
    using InitHandler = std::function<void(const PelmoraInitCallbackResult&)>;
    using AdHandler = std::function<void(bool)>;

    // Start-up.
    /// Calls the handler at once when the services are ready already. It leaves with its owner.
    static void SubscribeOnInitFinishedEvent(Ref<Entity> owner, InitHandler onInitFinished);
    static void UnSubscribeOnInitFinishedEvent(Ref<Entity> owner);
    /// Loading is over: reports how long it took.
    static void OnGameInteractable();

    /// The remote configuration's item named `T::kName`, or else a T with its defaults.
    template <class T>
    static T GetItemOrDefault() {
        return OrvellClient::GetItem<T>().value_or(T());
    }

    static void ShowGDPRSettings(Action onSettingsClosed = {});

    // Purchases.
    /// The listener is told of every later outcome, for as long as its owner lives.
    static void RegisterIAPListener(Ref<Entity> owner, IPurchaseListener& listener);
    static void Purchase(const Bundle& bundle);
    static void RestorePurchases(std::function<void(bool success, const std::string& error)> successCallback);
    /// Throws before the services are ready, and for a product that the store does not have.
    static std::string GetLocalizedProductPrice(const std::string& productId);
    static std::optional<LocalizedPriceInfo> GetLocalizedProductPriceInfo(const std::string& productId);

    // The no-ads state, which survives restarts.
    static void EnablePremium();
    static void DisablePremium();
    static bool IsPremium();

    // Analytics.
    /// An empty list of providers stands for the default ones.
    static void TrackCustomEventWithContext(const std::string& eventName, const EventContext& eventContextProperties,
                                            const std::string& type = "",
                                            const std::vector<AnalyticsProvider>& analyticsProviders = {});
    static void OnGameStarted(const std::string& levelNumber, const EventContext& eventContextProperties);
    static void OnGameFinished(bool levelComplete, float score, const std::string& levelNumber,
                               const EventContext& eventContextProperties);
    static void OnItemTransaction(const ItemTransactionParameters& parameters);

    // Ads.
    static bool IsInterstitialAvailable();
    static bool AreInterstitialDisplayConditionsMet();
    /// The handler is told whether the ad was shown.
    static void ShowInterstitial(AdHandler onComplete, bool ignoreConditions, const std::string& interstitialType);
    static bool IsRewardedVideoAvailable();
    /// The handler is told whether the reward was earned.
    static void ShowRewardedVideo(AdHandler onComplete, const std::string& rewardedType);
    static void OnRewardedVideoButtonShown(const std::string& rewardedType);
};

}  // namespace zolvane
