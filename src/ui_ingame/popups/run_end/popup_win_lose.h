#pragma once

#include "foundation/prelude.h"
#include "ui_kit/popup_base.h"

namespace zolvane {

class ProgressBarWinLose;

/// The end of a run. It counts the reward up and offers it multiplied, for a video, or after a while plain. The first
/// choice pays, and leads back to the menu.
class PopupWinLose : public PopupBase {
public:
    Ref<Text> textReward;
    Ref<Text> multiplierText;
    /// A league run has none.
    Ref<ProgressBarWinLose> progressBar;

    void Init() override;
    using PopupBase::Show;
    void Show(int reward, bool instantBackground);
    void GetMultipliedReward();
    void GetSmallReward();

protected:
    virtual Sequence AnimShow(int originalReward);
    virtual void EndAnimShow() {}
    virtual void ClickButtonContinue();

    static bool EndedEarly();
    void OfferReward(int originalReward);
    void CountRewardUp(float seconds);

private:
    int MultipliedReward() const;
    void ShowReward(int value);
    Sequence PayAndLeave(int amount, Ref<Object> origin);

    int levelReward = 0;
    bool paid = false;
};

class PopupWin : public PopupWinLose {
public:
    Ref<Text> completionText;
    Ref<Text> reducedRewardsText;
    /// Goes off when the hero reaches the end of the bar.
    Ref<Object> finaleFX;

    void Init() override;

private:
    void EndAnimShow() override;
};

class PopupLose : public PopupWinLose {};

/// The end of a league run, which also shows the tokens won.
class PopupWinSocialMode : public PopupWinLose {
public:
    Ref<Text> tokensText;

    void Init() override;
    using PopupWinLose::Show;
    void Show(int reward, int tokensReward, bool instantBackground);

private:
    Sequence AnimShow(int originalReward) override;
    void ClickButtonContinue() override;
};

Ref<PopupWin> BuildPopupWin();
Ref<PopupLose> BuildPopupLose();
Ref<PopupWinSocialMode> BuildPopupWinSocialMode();

}  // namespace zolvane
