#include "foundation/boot/reload_scene_settings.h"
#include "ui_ingame/bank/ressource_panel.h"
#include "ui_ingame/bars/boss_lifebar.h"
#include "ui_ingame/bars/enemy_icon_ui.h"
#include "ui_ingame/boosters/boosters_screen.h"
#include "ui_ingame/hud/hud_metrics.h"
#include "ui_ingame/hud/menu_ingame.h"
#include "ui_ingame/hud/wave_bar.h"
#include "ui_ingame/popups/unlock_popups.h"
#include "ui_ingame/pvp/pvp_in_game_menu.h"
#include "ui_ingame/pvp/pvp_matchmaking_ui.h"
#include "ui_ingame/pvp/pvp_start_cooldown_ui.h"
#include "ui_ingame/pvp/time_up_screen.h"
#include "ui_ingame/shop/popup_gameplay_upgrades.h"
#include "ui_kit/buttons.h"
#include "ui_kit/kit.h"
#include "ui_menu/progress_track/progress_track_cartel.h"
#include "ui_menu/widgets/button_purchase.h"
#include "ui_menu/widgets/button_reroll.h"

namespace zolvane {

using namespace kit;
using namespace hud;

namespace {

using Hud = Ref<MenuIngame>;

/// From the middle of the screen: the open sky of the battle view, below the experience bar even on the shortest
/// screen, where the bar shows after a wave.
constexpr float kMessageY = 560;
/// In PvP the bot's small bag is at the top of the field, and the message goes over it, under the top bar.
constexpr float kPvpUnfreezeY = 970;
/// From the middle of the top edge.
constexpr float kExperienceX = -98;
/// From the bottom of the screen: the paid shop's awning, which is clear of the offers and their prices.
constexpr float kAwningY = 680;

Node CornerButtons(Hud menu) {
    return Layer("Corner").Holds({
        IconButton("Pause", Tone::Blue, "icons/pause")
            .CenterAt(Anchor::TopRight, kButtonsX, kFirstRowY)
            .OnClick(menu, &MenuIngame::ClickButtonPause)
            .As(menu->buttonPause),
        BlankButton("FastForward", Tone::Violet)
            .Size(kTouchSize)
            .CenterAt(Anchor::TopRight, kButtonsX, kSecondRowY)
            .OnClick(menu, &MenuIngame::ClickFastForwardButton)
            .As(menu->buttonFastForward)
            .Holds({
                Icon("Off", "icons/fast_forward", 76).At(0, 8).Alpha(0.6f).As(menu->buttonFastForwardInactive),
                Icon("On", "icons/fast_forward", 92).At(0, 8).Tint(kGold).As(menu->buttonFastForwardActive),
            }),
    });
}

Node LootButtons(Hud menu, Ref<ButtonReroll>& reroll, Ref<ButtonCool>& fight) {
    return Node("Actions")
        .Band(Anchor::Bottom, kActionHeight, kActionY)
        .Row(kGap)
        .Holds({
            Node(BuildButtonReroll()).Size(420, kActionHeight).As(reroll),
            TextButton("Fight", Tone::Gold, {}, "icons/swords")
                .Size(600, kActionHeight)
                .Edit<Text>([](Text& label) {
                    label.fontSize = kTitle.size;
                    label.object->SetHeight(kTouchSize);
                })
                .OnClick(menu, &MenuIngame::ClickResolutionButton)
                .As(fight),
        });
}

/// The shop's blinds hide the battlefield, so the hero's life and the coming enemies are shown in its place.
Node PaidItemsPanel(Hud menu) {
    return Layer("PaidItems")
        .As(menu->storyModePaidItemsButtonsParent)
        .Holds({
            Label("Wave", kHeading)
                .Width(560)
                .At(Anchor::TopLeft, kMargin + 10, -54)
                .Align(Anchor::Left)
                .As(menu->storyModePaidItemsWaveText),
            Node(BuildRessourcePanel(CurrencyType::Ingame))
                .CenterAt(Anchor::TopRight, kCountersX, kFirstRowY)
                .As(menu->storyModePaidItemsCurrencyPanel),
            Counter("Life", "icons/heart", 400)
                .CenterAt(Anchor::TopLeft, kMargin + 200, kSecondRowY)
                .As(menu->storyModePaidItemsLifePanel)
                .As("Amount", menu->storyModePaidItemsLifeText),
            // Both stand on the second row until the stat cards need it (MenuIngame::PlaceLifeAndEnemies).
            Pill("Enemies", kMuted)
                .Height(kPaidRowHeight)
                .Row(0, {20, 0, 20, 6})
                .FitWidth()
                .At(Anchor::TopRight, -184, kSecondRowY + kPaidRowHeight / 2)
                .Inactive()
                .As(menu->storyModePaidItemsEnemiesCont)
                .Holds({
                    Node(BuildEnemyIconUI(72, 92)).Inactive().As(menu->enemyIconTemplate),
                }),
            LootButtons(menu, menu->storyModePaidItemsButtonRerollLoot, menu->storyModePaidItemsBattleButton),
            Node(BuildButtonPurchase("CoinsForVideo", Tone::Green))
                .Size(380, kTouchSize)
                .CenterAt(Anchor::Bottom, -332, kAwningY)
                .Inactive()
                .As(menu->rvForCurrencyButton),
        });
}

Node Notice(std::string name, float y) {
    return Pill(std::move(name), kInk.WithAlpha(0.85f)).Height(130).Row(18, {48, 0}).FitWidth().At(0, y);
}

Node Messages(Hud menu) {
    return Layer("Messages")
        .Holds({
            // The stars fly out of the icon, so it leads the line, away from the number.
            Notice("Experience", kMessageY)
                .As(menu->experiencePanel)
                .Holds({
                    Icon("Icon", "currency/xp", 96).As(menu->experienceIcon),
                    Caption("Title", "Hud.WaveCleared").FitWidth(600),
                    Label("Amount", kHeading).FitWidth().Tint(kGold).As(menu->experienceText),
                }),
            Notice("LeagueTokens", kMessageY - 150)
                .As(menu->socialModeWaveClearedMessageCont)
                .Holds({
                    Caption("Title", "Hud.WaveCleared").FitWidth(600),
                    Label("Amount", kHeading).FitWidth().Tint(kGold).As(menu->socialModeWaveClearedMessage),
                }),
            Notice("TapToUnfreeze", ReloadSceneSettings::pvpMode ? kPvpUnfreezeY : kMessageY + 150)
                .As(menu->tapToUnfreezeMessage)
                .Holds({
                    Icon("Icon", "icons/snowflake", 90),
                    Caption("Label", "Hud.TapToUnfreeze").FitWidth(820),
                }),
            Backdrop("Apocalypse", kCherry.WithAlpha(0.75f), kCherry.WithAlpha(0))
                .As(menu->pvpApocalypseView)
                .Holds({
                    Icon("Icon", "icons/skull", 220).At(0, kMessageY + 190),
                    Caption("Label", "Hud.Apocalypse", kHuge).Width(1040).At(0, kMessageY),
                }),
        });
}

Node UpgradeFX(Hud menu) {
    return Node("UpgradeFX")
        .With<ParticleSystem>([&](ParticleSystem& particles) {
            particles.playOnEnable = false;
            particles.style.lifetime = {0.7f, 1};
            particles.style.speed = {300, 800};
            particles.style.drag = 3;
            particles.style.sizeOverLife.points = {{0, 1}, {0.6f, 1}, {1, 0.5f}};
            particles.onParticleArrived.Bind(menu, &MenuIngame::OnAnyStatFX);
        })
        .As(menu->statFX);
}

}  // namespace

Ref<MenuIngame> BuildMenuIngame() {
    const Node root = Layer("Hud");
    const auto menu = root.Add<MenuIngame>();
    root.Holds({
        Node(BuildWaveBar()).As(menu->waveBar),
        Node(BuildBossLifebar()).CenterAt(Anchor::Top, 0, -390).As(menu->bossLifeBar),
        // Right of the hero's life bar, which stands higher when the view is down for the upgrades, and left of the
        // counters.
        Node(BuildProgressTrackCartel(/*forMenu=*/false))
            .CenterAt(Anchor::Top, kExperienceX, kSecondRowY)
            .As(menu->experienceCartel),
        Layer("Classic")
            .As(menu->classicButtonsParent)
            .Holds({LootButtons(menu, menu->buttonRerollLoot, menu->classicBattleButton)}),
        PaidItemsPanel(menu),
        Node(BuildPvpInGameMenu()).As(menu->pvpInGameMenu),
        Messages(menu),
        Node(BuildPopupGameplayUpgrades()).As(menu->popupGameplayUpgrades),
        CornerButtons(menu),
        UpgradeFX(menu),
        Node(BuildPvpStartCooldownUI()).As(menu->pvpStartCooldownUI),
        Node(BuildTimeUpScreen()).As(menu->timeUpScreen),
        Node(BuildPvpMatchmakingUI()).As(menu->pvpMatchmakingUI),
        Node(BuildBoostersScreen()).As(menu->boostersScreen),
        Node(BuildPopupUnlockItem()).As(menu->confirmUnlockRVItemPopup),
        Node(BuildPopupUnlockBagSlot()).As(menu->confirmUnlockBagSlotPopup),
    });
    menu->popupGameplayUpgrades->buttonContinue->onClick.Bind(menu, &MenuIngame::ClickButtonContinue);
    return menu;
}

}  // namespace zolvane
