#pragma once

#include "foundation/prelude.h"
#include "ui_kit/popup_base.h"

namespace zolvane {

class HeartPanel;
class PvpRankUI;
class RoundsBar;

/// The end of a PvP match: it gives the medals, pays the coins, multiplied for a video, and leads to the rank-up screen
/// or back to the menu.
class PvpEndFinalScreen : public PopupBase {
public:
    void Show(bool instant, bool forceInstantBackground, float delay) override;
    void GetSmallReward();

    Ref<RoundsBar> roundsBar;
    Ref<PvpRankUI> pvpRankUI;
    Ref<HeartPanel> heartPanel;
    Ref<Text> RVRewardText;
    Ref<Object> congrats;

private:
    void GiveMedals(int victories);
    void OfferReward(int victories);
    Sequence FlyMedals(int count);
    int GetMultipliedAmount() const;
    void GetMultipliedReward();
    Sequence PayOut(Ref<Object> from);
    void OnContinueClicked();

    int totalSoftReward = 0;
    bool paid = false;
};

Ref<PvpEndFinalScreen> BuildPvpEndFinalScreen();

}  // namespace zolvane
