/*
 * Builds the gift scene that GiftReveal animates and binds its parts to the fields. The closed
 * picture, its two halves and the tap target share one box, so that the box can grow and shake as
 * a whole. The scene starts inactive, and Play activates it.
 */
#include "ui_ingame/widgets/hero_portrait.h"
#include "ui_kit/kit.h"
#include "ui_menu/widgets/gift_reveal.h"

namespace zolvane {

using namespace kit;

Ref<GiftReveal> BuildGiftReveal() {
    const Node root = Layer("Gift").Inactive();
    const auto reveal = root.Add<GiftReveal>();
    const auto glow = [](float side) { return Icon("Glow", "fx/glow", side).Tint(kGold.WithAlpha(0.55f)); };
    const Node hero = Node(BuildHeroPortrait(720)).As(reveal->heroPortrait);
    // The portrait has to be bound by the line above before its FXParent can be reached.
    glow(1100).Under(reveal->heroPortrait->FXParent);
    // GiftReveal finds the reward's holder as the parent of rewardImage, so Picture must stay a
    // direct child of Reward; otherwise the glow would not move and hide with it. The stars'
    // places at -470 and 470 are where their slide ends.
    root.Holds({
        Icon("Rays", "fx/rays", 1300).Tint(kGold).At(0, -150).As(reveal->ray),
        Node("Box")
            .Size(440)
            .At(0, -150)
            .As(reveal->giftCont)
            .Holds({
                Picture("Bottom", "props/gift:box").As(reveal->giftBottom),
                Picture("Top", "props/gift:lid").As(reveal->giftTop),
                Picture("Closed", "props/gift").As(reveal->gift),
                Node("Tap")
                    .Size(440)
                    .PointerTarget()
                    .With<Button>()
                    .As(reveal->giftButton)
                    .OnClick(reveal, &GiftReveal::OnClickGift),
            }),
        hero,
        Node("Reward").Size(560).Holds({glow(1100), Icon("Picture", {}, 560).As(reveal->rewardImage)}),
        Node("Title")
            .Size(kDialogWidth, 220)
            .At(0, 760)
            .As(reveal->titleCont)
            .Holds({
                Icon("Left", "icons/star", 96).At(-470, 0).As(reveal->leftTitle),
                Icon("Right", "icons/star", 96).At(470, 0).As(reveal->rightTitle),
                Label("Label", kTitle).Size(820, 220).Tint(kGold).As(reveal->titleText),
            }),
    });
    return reveal;
}

}  // namespace zolvane
