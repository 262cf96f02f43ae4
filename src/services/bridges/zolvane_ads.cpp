/*
 * Stages interstitials behind a fade and pays out rewarded videos, both shown by the ads SDK. An
 * interstitial passes a gate of conditions, waits, covers the run's screen, stops game time and is
 * then shown; its callback restores time and lifts the fade. A rewarded video keeps one pending
 * reward, which the result callback either runs or drops. Waits and fades count real time, so they
 * work at any time scale.
 */
#include "services/bridges/zolvane_ads.h"

#include "foundation/boot/r.h"
#include "foundation/economy/placement_transaction.h"
#include "foundation/services/localization.h"
#include "services/bridges/zolvane_analytics.h"
#include "services/sdk/pelmora.h"
#include "ui_ingame/ui_manager.h"
#include "ui_menu/frame/main_menu.h"

namespace zolvane {
namespace {

constexpr float kPauseBeforeFade = 1;
constexpr float kFadeInSeconds = 0.35f;
constexpr float kFadeOutSeconds = 0.2f;

// Empty outside a run.
Ref<Image> FullScreenFade() {
    return R::get && R::get->ui ? R::get->ui->FSFadeIn : nullptr;
}

void RestoreTimeScale() {
    if (R::get) {
        R::get->RestoreTimeScale();
    } else {
        Time::scale = 1;
    }
}

void ShowNoConnection() {
    const std::string message = Localization::GetTranslation("Popups.NoNetwork.NoConnection");
    if (R::get->mode == Mode::Menu) {
        R::get->mainMenu->ShowMessage(message);
    } else {
        R::get->ui->ShowMessage(message);
    }
}

}  // namespace

void ZolvaneAds::Start() {
    get = this;
    object->KeepAcrossScenes();
}

// Until this runs, the header's defaults hold: ads outside the shop too, from level 2.
void ZolvaneAds::Config(bool shopOnly, int adsStartAtLevel) {
    this->shopOnly = shopOnly;
    this->adsStartAtLevel = adsStartAtLevel;
    Log::Info("AdsManager Zolvane configured with shopOnly = {} / adsStartAtLevel = {}", ToText(shopOnly),
              adsStartAtLevel);
}

void ZolvaneAds::ShowInterstitial(bool atShop) {
    if (MayShowInterstitial()) Run(PreloadInterstitial(atShop));
}

bool ZolvaneAds::MayShowInterstitial() const {
    // All four must hold. With adsStartAtLevel at 2, a maxLevelGlobal of 1 shows nothing and 2
    // may.
    return R::get->maxLevelGlobal >= adsStartAtLevel && Pelmora::AreInterstitialDisplayConditionsMet() &&
           Pelmora::IsInterstitialAvailable() && !Pelmora::IsPremium();
}

// The bridge outlives the run, which may be left during either wait; the fade goes with it.
Sequence ZolvaneAds::PreloadInterstitial(bool atShop) {
    const Ref<Image> fade = FullScreenFade();
    co_await RealSeconds(kPauseBeforeFade);
    if (!fade) co_return;

    // Stops a fade-out still running from the last ad, whose end would switch the image off again.
    Tweens(fade).Kill();
    fade->object->SetActive(true);
    fade->SetAlpha(0);
    Tween::Fade(fade, 1, kFadeInSeconds).Unscaled();
    co_await RealSeconds(kFadeInSeconds);
    if (!fade) co_return;

    Time::scale = 0;
    // In shopOnly mode a request from elsewhere still plays the fade, then ends without an ad.
    if (shopOnly && !atShop) {
        EndOfInterstitial();
    } else {
        Pelmora::ShowInterstitial(Weak(this, [this](bool) { EndOfInterstitial(); }), false,
                                  shopOnly ? "Shop" : "Level_" + ToText(R::get->currentLevelGlobal));
    }
}

void ZolvaneAds::EndOfInterstitial() {
    // Comes before the fade is looked up, as time must run again even when the run is gone.
    RestoreTimeScale();
    Log::Info("EndOfInterstitial");
    const Ref<Image> fade = FullScreenFade();
    if (!fade) return;
    Tweens(fade).Kill();
    Tween::Fade(fade, 0, kFadeOutSeconds).Unscaled().OnComplete([fade] { fade->object->SetActive(false); });
}

void ZolvaneAds::ShowRewardedVideo(Action onPurchaseSuccessful, PlacementTransaction adPlacement) {
    if (!Pelmora::IsRewardedVideoAvailable()) {
        ShowNoConnection();
        return;
    }
    // Holds one reward at a time: a second request before the first video ends replaces it.
    currentOnActionSuccess = std::move(onPurchaseSuccessful);
    Pelmora::ShowRewardedVideo(Weak(this, [this](bool success) { OnVideoWatched(success); }), EnumName(adPlacement));
}

void ZolvaneAds::OnVideoWatched(bool success) {
    RestoreTimeScale();
    // Taken out first, as the reward may ask for the next video.
    const Action reward = std::exchange(currentOnActionSuccess, {});
    // An unwatched video has lost its reward by now, so a later one cannot pay it.
    if (success && reward) reward();
}

void ZolvaneAds::OnRewardedVideoButtonShown(const std::string& adPlacement) {
    Pelmora::OnRewardedVideoButtonShown(adPlacement);
    ZolvaneAnalytics::get->RvTriggered(adPlacement);
}

}  // namespace zolvane
