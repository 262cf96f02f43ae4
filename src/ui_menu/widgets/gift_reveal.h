#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class HeroPortrait;
class Item;
class SkinData;

/// A wrapped gift that pops up and opens, by itself or at a tap, onto a skin or an item. The screens that hand out such
/// things share it; granting is theirs.
///
/// A tap either hurries the reveal on, or, with `opensAtATap`, opens the gift at once; the gift then opens once more at
/// its time, and takes no more taps while the scene lasts.
class GiftReveal : public Component {
public:
    Ref<Object> giftCont;
    /// The closed gift, and what takes the taps on it.
    Ref<Image> gift;
    Ref<Image> giftButton;
    Ref<Image> giftTop;
    Ref<Image> giftBottom;
    Ref<Image> ray;
    Ref<Object> titleCont;
    Ref<Text> titleText;
    Ref<Image> leftTitle;
    Ref<Image> rightTitle;
    Ref<HeroPortrait> heroPortrait;
    /// For all that is not a hero.
    Ref<Image> rewardImage;

    /// These choose what is inside, and its title.
    void SetSkin(Shared<SkinData> skin);
    void SetItem(Ref<Item> item);

    /// Ends when the reward stands revealed, or, with `opensAtATap`, as the gift starts opening by itself.
    Sequence Play();
    void OnClickGift();
    void Hide() { object->SetActive(false); }

    bool opensAtATap = false;
    /// At the end of each opening.
    Action onOpened;

private:
    void OpenGift();
    Sequence Opening();
    void Wrap();
    void PopUp();
    void BringInTitle();
    void LiftLid();
    void RaiseReward();
    Wait UntilTappedOr(float seconds) const;

    bool holdsHero = false;
    bool tapped = false;
};

/// Covers its parent; inactive until it plays.
Ref<GiftReveal> BuildGiftReveal();

/// Shows any skin but a hero's in a square image; an item's is shaped as that item is everywhere else.
void ShowSkinIcon(Ref<Image> image, Shared<SkinData> skin);

}  // namespace zolvane
