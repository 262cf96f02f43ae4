/*
 * Passes the game's calls on to the analytics, ads and purchases modules. Calls that need a module
 * go through Runtime, which creates them all on first use, so they exist even before start-up has
 * finished. The init result comes later, from the runtime's own Start. The premium flag stands
 * apart: it lives in Prefs and involves no module.
 */
#include "services/sdk/pelmora.h"

#include "engine/platform/prefs.h"
#include "services/sdk/ads/ads_manager.h"
#include "services/sdk/analytics/analytics_manager.h"
#include "services/sdk/pelmora_runtime.h"
#include "services/sdk/privacy/consent_screen.h"
#include "services/sdk/purchases/purchase_service_handler.h"

namespace zolvane {
namespace {

constexpr char kPremiumKey[] = "QuorvanPremium";

Ref<PelmoraRuntime> Runtime() {
    return PelmoraRuntime::Get();
}

}  // namespace

// A late subscriber is answered from the stored result and is not registered. An early one waits
// for the single raise of initFinished, after which the runtime drops its handlers, so neither is
// called twice.
void Pelmora::SubscribeOnInitFinishedEvent(Ref<Entity> owner, InitHandler onInitFinished) {
    if (Runtime()->initResult) {
        onInitFinished(*Runtime()->initResult);
    } else {
        Runtime()->initFinished.Add(owner, std::move(onInitFinished));
    }
}

void Pelmora::UnSubscribeOnInitFinishedEvent(Ref<Entity> owner) {
    // Looks at the instance directly, since Runtime would create the services merely to
    // unsubscribe from them.
    if (PelmoraRuntime::instance) PelmoraRuntime::instance->initFinished.Remove(owner);
}

// The time runs from when the analytics module woke, which is the first use of the services. If
// this were that first use, the duration would be close to 0.
void Pelmora::OnGameInteractable() {
    Runtime()->analytics->TrackLoadingTime();
}

void Pelmora::ShowGDPRSettings(Action onSettingsClosed) {
    ConsentScreen::Open(std::move(onSettingsClosed));
}

// The listener is passed by reference and is told of outcomes while its owner lives, so it must
// live at least as long as the owner.
void Pelmora::RegisterIAPListener(Ref<Entity> owner, IPurchaseListener& listener) {
    Runtime()->purchases->AddListener(owner, listener);
}

void Pelmora::Purchase(const Bundle& bundle) {
    Runtime()->purchases->Purchase(bundle);
}

void Pelmora::RestorePurchases(std::function<void(bool, const std::string&)> successCallback) {
    Runtime()->purchases->Restore(std::move(successCallback));
}

// The strict form of GetLocalizedProductPriceInfo: a missing price becomes an exception here.
// Callers that may run before the store is ready should use the other and check for an empty
// result.
std::string Pelmora::GetLocalizedProductPrice(const std::string& productId) {
    const auto price = GetLocalizedProductPriceInfo(productId);
    if (!price) throw std::runtime_error("The store has no price for " + productId + ".");
    return price->formattedPrice;
}

std::optional<LocalizedPriceInfo> Pelmora::GetLocalizedProductPriceInfo(const std::string& productId) {
    return Runtime()->purchases->Describe(productId).priceInfo;
}

void Pelmora::EnablePremium() {
    // Leaving early keeps the log and the write to real changes of state.
    if (IsPremium()) return;
    Log::Info("[QuorvanPremium] User is now PREMIUM");
    Prefs::SetInt(kPremiumKey, 1);
}

void Pelmora::DisablePremium() {
    if (!IsPremium()) return;
    Log::Info("[QuorvanPremium] User isn't PREMIUM.");
    Prefs::SetInt(kPremiumKey, 0);
}

bool Pelmora::IsPremium() {
    return Prefs::GetInt(kPremiumKey) == 1;
}

void Pelmora::TrackCustomEventWithContext(const std::string& eventName, const EventContext& eventContextProperties,
                                          const std::string& type,
                                          const std::vector<AnalyticsProvider>& analyticsProviders) {
    Runtime()->analytics->TrackCustomEvent(eventName, eventContextProperties, type, analyticsProviders);
}

void Pelmora::OnGameStarted(const std::string& levelNumber, const EventContext& eventContextProperties) {
    // This only logs. The start is still tracked below, as the analytics module exists before
    // start-up is over.
    if (!Runtime()->initResult) {
        Log::Error(
            "[Pelmora] OnGameStarted is called too early. Please subscribe to Pelmora.SubscribeOnInitFinishedEvent and "
            "wait until the Pelmora is initialized.");
    }
    Runtime()->analytics->TrackGameStarted({.level = levelNumber, .eventContextProperties = eventContextProperties});
}

// No duration is passed in: TrackGameFinished works it out from the last reported start and fills
// it in.
void Pelmora::OnGameFinished(bool levelComplete, float score, const std::string& levelNumber,
                             const EventContext& eventContextProperties) {
    Runtime()->analytics->TrackGameFinished({.level = levelNumber,
                                             .status = levelComplete,
                                             .score = score,
                                             .eventContextProperties = eventContextProperties});
    // Won or lost, the game counts towards the interstitial pacing, which by default lets so many
    // as 6 pass before the delay between ads stops mattering.
    Runtime()->ads->CountGamePlayed();
}

void Pelmora::OnItemTransaction(const ItemTransactionParameters& parameters) {
    Runtime()->analytics->TrackItemTransaction(parameters);
}

// True when an interstitial is loaded and no ad of either format is on screen. Pacing is a
// separate question, answered by AreInterstitialDisplayConditionsMet.
bool Pelmora::IsInterstitialAvailable() {
    return Runtime()->ads->IsAvailable(AdUnitFormat::Interstitial);
}

bool Pelmora::AreInterstitialDisplayConditionsMet() {
    return Runtime()->ads->DoesPacingAllowInterstitial();
}

void Pelmora::ShowInterstitial(AdHandler onComplete, bool ignoreConditions, const std::string& interstitialType) {
    Runtime()->ads->ShowInterstitial(std::move(onComplete), ignoreConditions, interstitialType);
}

bool Pelmora::IsRewardedVideoAvailable() {
    return Runtime()->ads->IsAvailable(AdUnitFormat::RewardedVideo);
}

void Pelmora::ShowRewardedVideo(AdHandler onComplete, const std::string& rewardedType) {
    Runtime()->ads->ShowRewardedVideo(std::move(onComplete), rewardedType);
}

// Goes straight to Track, as the event carries nothing but its placement.
void Pelmora::OnRewardedVideoButtonShown(const std::string& rewardedType) {
    Runtime()->analytics->Track("rv_button_shown", Json::Object({{"placement", rewardedType}}));
}

}  // namespace zolvane
