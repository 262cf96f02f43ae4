#pragma once

#include <deque>

#include "foundation/economy/currency_type.h"
#include "foundation/prelude.h"
#include "ui_kit/popup_base.h"

namespace zolvane {

class SimpleCurrencyElement;

/// Apologises, with gems, for a move of the old save that went wrong.
class PopupOopsieSaveSorry : public PopupBase {
public:
    int gainHard = 500;
    Ref<Object> gimmeButton;

    void onGimmeClick();
};

/// Brings the progress track to a player who was past its first chapter, with the experience that they would have had.
class PopupOldPlayersUnlockProgressTrack : public PopupBase {
public:
    Ref<Text> amountText;

    void Show(bool instant = false, bool forceInstantBackground = false, float delay = 0) override;
    void onGimmeClick();

private:
    int gainXP = 0;
};

/// Tells a returning player of new features, one notice after another, each with its rewards.
class PopupOldPlayersFeatureUnlockGeneric : public PopupBase {
public:
    struct FeatureUnlockData {
        std::string title;
        std::string desc;
        std::vector<CurrencyWithAmount> rewards{};
        /// May be empty.
        Action onClickCallback{};
    };

    Ref<Text> descText;
    /// More are cloned from the first as needed.
    std::vector<Ref<SimpleCurrencyElement>> currencyElements;

    void ShowFeature(FeatureUnlockData data);
    void GiveRewards();

private:
    void TryToShow();

    std::deque<FeatureUnlockData> incomingUnlocks;
    /// Set while a notice is open.
    std::optional<FeatureUnlockData> currentFeature;
};

Ref<PopupOopsieSaveSorry> BuildPopupOopsieSaveSorry();
Ref<PopupOldPlayersUnlockProgressTrack> BuildPopupOldPlayersUnlockProgressTrack();
Ref<PopupOldPlayersFeatureUnlockGeneric> BuildPopupOldPlayersFeatureUnlockGeneric();

}  // namespace zolvane
