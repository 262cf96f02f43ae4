#pragma once

#include "foundation/economy/currency_type.h"
#include "foundation/economy/placement_transaction.h"
#include "foundation/prelude.h"

namespace zolvane {

class ButtonCool;
class GenericCurrencyCartel;

/// A chest of rewards that the player taps open. They are in the wallet from the moment that the screen shows, so
/// leaving early loses nothing. It ends a won level, and the PvP rank-up screen has one too.
class LootScreen : public Component {
public:
    Ref<Image> background;
    Ref<Object> giftCont;
    Ref<Object> titleCont;
    Ref<Image> ray;
    /// The closed chest, then the lid and body of the open one.
    Ref<Image> gift;
    Ref<Image> giftTop;
    Ref<Image> giftBottom;
    Ref<Image> giftButton;
    Ref<ButtonCool> buttonContinue;
    Ref<Text> titleText;
    /// Optional ornaments.
    Ref<Image> leftTitle;
    Ref<Image> rightTitle;
    float baseAlphaBackground = 0.9f;
    /// Rewards beyond their number are granted without being shown.
    std::vector<Ref<GenericCurrencyCartel>> rewardsCartels;

    void Init();
    void Show(std::vector<CurrencyWithAmount> newRewards, PlacementTransaction placement);
    void Hide(bool /*instant*/ = true) { object->SetActive(false); }
    void ShowBackground(bool instant);
    void OnClickGift();
    /// Goes on to the level's win.
    void ClickButtonContinue();

private:
    Sequence ShowSequence();
    Sequence OpenSequence();
    void ResetChest();
    void ShowTitle();
    void OpenLid();
    int ShownRewardCount() const;

    std::vector<CurrencyWithAmount> rewards;
    Vec3 giftTopBasePos;
};

/// Covers its parent. Its continue button is left for the caller to bind.
Ref<LootScreen> BuildLootScreen(const std::string& titleKey);

}  // namespace zolvane
