/*
 * Builds the PvP shop bar: the match state at the top left, a row of four buttons at the bottom
 * and a banner that announces a new shop tier. The helpers make one part each and store inner
 * widgets either in the menu or in the button they belong to. The lock and fight buttons get their
 * clicks here, while reroll and upgrade receive theirs from PvpInGameMenu together with their
 * prices.
 */
#include "ui_ingame/pvp/pvp_in_game_menu.h"

#include "ui_ingame/hud/hud_metrics.h"
#include "ui_ingame/pvp/heart_panel.h"
#include "ui_ingame/pvp/lock_button.h"
#include "ui_ingame/pvp/pvp_layout_parts.h"
#include "ui_ingame/pvp/pvp_upgrade_button.h"
#include "ui_ingame/pvp/rounds_bar.h"
#include "ui_ingame/widgets/hide_after_seconds.h"
#include "ui_ingame/widgets/text_wave_effect.h"
#include "ui_ingame/widgets/ui_animation.h"
#include "ui_kit/kit.h"
#include "ui_menu/widgets/button_reroll.h"

namespace zolvane {

using namespace kit;

namespace {

/// The top right corner belongs to the counters and the pause button.
constexpr float kBarWidth = Screen::kMinWidth - kMargin - hud::kRightCornerWidth;

// A layer of its own, because PvpInGameMenu::Show moves it under another parent, where it has to
// keep its layout without the rest of the bar.
Node TopBar(Ref<PvpInGameMenu> menu) {
    return Layer("PvpTopBar")
        .Holds({
            Inset("State")
                .Size(kBarWidth, 256)
                .At(Anchor::TopLeft, kMargin, -kMargin)
                .Holds({
                    Node(BuildHeartPanel(76)).CenterAt(Anchor::TopRight, -150, -76).As(menu->heartPanel),
                    Node("Texts")
                        .Size(300, 150)
                        .CenterAt(Anchor::TopLeft, 160, -80)
                        .Holds({
                            Label("Round").Width(290).At(0, 26).As(menu->RoundText),
                            Label("Health", kSmall).Width(290).At(0, -32).Tint(kLeaf).As(menu->HPText),
                        }),
                    Node(BuildRoundsBar(70)).CenterAt(Anchor::Bottom, 0, 62).As(menu->roundsBar),
                }),
        });
}

// The tier pill sits across the top edge: 54 high and centred 12 above it, it sticks out by 39 and
// covers 15 of the button.
Node UpgradeButton() {
    const auto button = Node("UpgradeShop").Add<PvpUpgradeButton>();
    const Node node = DressPurchaseButton(button, Tone::Green);
    CaptionPurchaseButton(button, "Generic.Upgrade");
    button->priceText->fontSize = kBody.size;
    return node.Holds({
        Pill("Tier", kInk)
            .Size(190, 54)
            .CenterAt(Anchor::Top, 0, 12)
            .Holds({
                Label("Label", kSmall).Stretch({14, 0}).Tint(kGold).As(button->currentLevelText),
            }),
    });
}

Node RerollButton(Ref<PvpInGameMenu> menu) {
    constexpr float kWidth = 260;
    const Ref<ButtonReroll> button = BuildButtonReroll();
    // Its price line begins with what it does, so it needs no caption over it, and breaks where the button is too
    // narrow for it.
    button->purchaseButtonText->object->SetActive(false);
    button->priceText->wrap = true;
    // The text may take 260 - 60 = 200 before it breaks, which leaves 30 free on either side.
    button->priceText->object->Get<SizeFitter>()->maxSize.x = kWidth - 60;
    // The outline stretches by -8, so it lies 8 outside the button's edges. It marks that free
    // rerolls are left.
    return Node(button)
        .Width(kWidth)
        .As(menu->buttonReroll)
        .Holds({Outline("FreeLeft", kLeaf).Stretch(-8).As(menu->rerollRemainingBackground)});
}

Node ShopLock() {
    const Node node = BlankButton("Lock", Tone::Violet);
    const auto lock = node.Add<LockButton>();
    // Looked up by name, so this depends on BlankButton calling its inner node "Content".
    const Node icons = Node("Icons").Size(92).Under(node.object->Find("Content"));
    // The animation sits on the parent of both icons, so the punch turns whichever one is showing.
    lock->lockAnim = icons.Add<UIAnimation>();
    lock->lockAnim->Duration = 0.4f;
    lock->lockAnim->Animations = {{.type = AnimationType::PunchRotation, .end = {0, 0, 20}}};
    // The open lock is the one active at the start, matching a shop that is not locked.
    icons.Holds({
        Icon("Locked", "icons/lock", 92).Inactive().As(lock->isLockedButton),
        Icon("Unlocked", "icons/lock_open", 92).As(lock->isUnlockedButton),
    });
    return node;
}

// Activation is the trigger: it starts the pop and the timer that hides the banner again. It is
// therefore built inactive, and OnUpgradeClicked switches it off and on to replay it.
Node TierBanner(Ref<PvpInGameMenu> menu) {
    const Node banner = Ribbon("ShopLevelUp", {}, Tone::Green).At(0, -330).Inactive().As(menu->shopLevelUpTexts);
    // The pop takes 0.3 of these 1.6 seconds, which leaves about 1.3 to read the text.
    banner.Add<HideAfterSeconds>(1.6f);
    Node(banner.Get<Text>()).With<TextWaveEffect>([](TextWaveEffect& wave) {
        wave.amplitude = 7;
        wave.frequency = 0.02f;
        wave.speed = 9;
    });
    return PoppingIn(banner);
}

}  // namespace

Ref<PvpInGameMenu> BuildPvpInGameMenu() {
    const Node root = Layer("PvpShopBar").Inactive();
    const auto menu = root.Add<PvpInGameMenu>();
    // The buttons are 270, 260, 140 and 333 wide, and with three gaps of 14 the row comes to 1045.
    // A wider button needs a narrower neighbour if the row is to keep that width.
    root.Holds({
        TopBar(menu).As(menu->topBar),
        Row("Buttons", 14)
            .At(Anchor::Bottom, 0, kMargin)
            .Holds({
                UpgradeButton().Width(270).As(menu->upgradeButton),
                RerollButton(menu),
                ShopLock().Width(140).As(menu->pvpLockButton).OnClick(menu, &PvpInGameMenu::OnLockClicked),
                TextButton("Fight", Tone::Gold, "Pvp.Fight").Width(333).OnClick(menu, &PvpInGameMenu::OnBattleClicked),
            }),
        TierBanner(menu).As(menu->ShopLevelUp),
    });
    return menu;
}

}  // namespace zolvane
