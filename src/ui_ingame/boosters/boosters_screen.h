#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class BoostersScreen;
class ButtonPurchase;
struct BoosterData;

/// One booster on offer.
class BoosterPanel : public Component {
public:
    Ref<Image> background;
    Ref<Image> icon;
    Ref<Text> titleText;
    Ref<Text> descriptionText;
    Ref<ButtonPurchase> purchaseButton;
    Ref<CanvasGroup> canvasGroup;
    Ref<Object> popFX;

    void Init(Ref<BoostersScreen> owner);
    void SetUp(Shared<BoosterData> data);
    void OnAdWatched();
    /// Bursts the bubble around the booster.
    void Pop();
    void FadeOut();

private:
    Ref<BoostersScreen> screen;
    Shared<BoosterData> currentData;
};

/// Offers three boosters at the start of a run: one may be taken for a video. Either way the run goes on to its loot.
class BoostersScreen : public Component {
public:
    std::vector<Ref<BoosterPanel>> panels;
    Ref<Image> background;
    Ref<CanvasGroup> titleCanvasGroup;
    Ref<Object> continueButton;

    void Init();
    void Show();
    void Hide() { object->SetActive(false); }
    void ClickSkipButton();
    void DoChosenPanelAnimation(Ref<BoosterPanel> panel);
    bool HasChosen() const { return chosen; }

private:
    Sequence PresentChoice(Ref<BoosterPanel> panel);

    bool chosen = false;
};

Ref<BoostersScreen> BuildBoostersScreen();

}  // namespace zolvane
