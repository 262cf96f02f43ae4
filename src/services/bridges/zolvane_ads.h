#pragma once

#include "foundation/prelude.h"

namespace zolvane {

enum class PlacementTransaction : int;

/// The game's side of ads. It picks the moments at which an interstitial may interrupt a run and stages it behind a
/// fade, and it runs the reward of a video only once that has been watched.
class ZolvaneAds : public Component {
public:
    static inline Ref<ZolvaneAds> get;

    void Config(bool shopOnly, int adsStartAtLevel);

    /// Shows nothing unless the level, the pacing and the player's purchases allow it.
    void ShowInterstitial(bool atShop);
    /// Without a video to show, it tells the player so and never calls back.
    void ShowRewardedVideo(Action onPurchaseSuccessful, PlacementTransaction adPlacement);
    void OnRewardedVideoButtonShown(const std::string& adPlacement);

protected:
    void Start() override;

private:
    bool MayShowInterstitial() const;
    Sequence PreloadInterstitial(bool atShop);
    void EndOfInterstitial();
    void OnVideoWatched(bool success);

    bool shopOnly = false;
    int adsStartAtLevel = 2;
    Action currentOnActionSuccess;
};

}  // namespace zolvane
