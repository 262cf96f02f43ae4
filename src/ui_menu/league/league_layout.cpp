/*
 * Builds the two league screens, the event screen and the rankings, from a shared frame and small
 * node builders. LeagueScreen creates the frame and the screen component, and each public builder
 * then adds its own parts to the same node. Texts, portraits and buttons are stored in fields of
 * the screen, for the screen's own code to fill. The event screen holds two layers, one for a
 * running event and one for the break between events.
 */
#include "ui_menu/league/main_menu_social_mode.h"

#include "ui_ingame/widgets/currency_widgets.h"
#include "ui_ingame/widgets/hero_portrait.h"
#include "ui_ingame/widgets/league_cartel.h"
#include "ui_ingame/widgets/ui_animation.h"
#include "ui_kit/kit.h"
#include "ui_menu/league/main_menu_social_mode_rankings_screen.h"
#include "ui_menu/league/podium_element.h"
#include "ui_menu/pvp/main_menu_leaderboard.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {

using namespace kit;

namespace {

// The podium's three steps fill it exactly: the outer ones are centred 342 from the middle and 336
// wide, and 342 + 168 = 510 is half of 1020.
constexpr float kWidth = 1020;

/// What both screens have: a backdrop, a title, the league's plate and the way back.
template <class Screen>
Ref<Screen> LeagueScreen(std::string name, std::string titleKey) {
    // Starts inactive, so nothing shows until the screen is activated. Screen must have a
    // leagueCartel field and a Hide method.
    const Node root = Layer(std::move(name)).Inactive();
    const auto screen = root.Add<Screen>();
    // The background is a pointer target, so that taps beside the buttons do not reach the menu
    // behind.
    root.Holds({
        Backdrop("Background", kViolet, kPanelDark).PointerTarget(),
        Ribbon("Title", std::move(titleKey), Tone::Blue).At(Anchor::Top, 0, -50),
        Node(BuildLeagueCartel()).At(Anchor::Top, 0, -240).As(screen->leagueCartel),
        IconButton("Back", Tone::Blue, "icons/back", kButtonHeight)
            .At(Anchor::BottomLeft, kMargin, kMargin)
            .OnClick(screen, &Screen::Hide),
    });
    return screen;
}

// Takes the field by reference, so that each screen gets the label in its own timeRemainingText.
Node TimeLeft(Ref<Text>& field) {
    return Pill("TimeLeft")
        .Size(600, 80)
        .At(Anchor::Top, 0, -392)
        .Holds({
            Icon("Clock", "icons/clock", 92).CenterAt(Anchor::Left, 30),
            Label("Label").Stretch({84, 0, 24, 0}).As(field),
        });
}

// The icon, the gap and the widest number come to 110 + 16 + 290 = 416, which fits the box of 460.
Node Standing(std::string name, std::string key, std::string_view icon, Ref<Text>& field) {
    return Inset(std::move(name))
        .Size(460, 220)
        .Holds({
            Caption("Caption", std::move(key), kSmall).Width(420).At(0, 64).Tint(kMuted),
            Row("Value", 16)
                .At(0, -30)
                .Holds({Icon("Icon", icon, 110), Label("Number", kTitle).FitWidth(290).As(field)}),
        });
}

// Measured from the centre, the status panel ends at -230 - 310 = -540, the enter button spans
// -620 to -820 and the pill in the ticket row begins at -850. A change to one height has to be
// checked against the next part.
Node Event(Ref<MainMenuSocialMode> screen) {
    return Layer("Event").Holds({
        Rays(900, kGold.WithAlpha(0.5f)).At(0, 420),
        TimeLeft(screen->timeRemainingText),
        Node(BuildHeroPortrait(460)).At(0, 440).As(screen->firstPortrait),
        Ribbon("Leader", "SocialMode.Leader", Tone::Red, 620).At(0, 180),
        Panel("Status")
            .Size(kWidth, 620)
            .At(0, -230)
            .Holds({
                Row("Standing")
                    .At(0, 160)
                    .Holds({
                        Standing("Place", "SocialMode.YourPlace", "icons/podium", screen->currentRankText),
                        Standing("Score", "SocialMode.YourScore", "currency/event_score", screen->scoreText),
                    }),
                Caption("RuleCaption", "SocialMode.Rule").Width(kDialogContentWidth).At(0, -10).Tint(kGold),
                Paper("Rule").Size(944, 200).At(0, -160).Holds({
                    Label("Label", kProse).Stretch({40, 14, 40, 24}).As(screen->gameplayVariantDescriptionText),
                }),
            }),
        Node(BuildButtonPurchase("Enter"))
            .Size(720, 200)
            .At(0, -720)
            .As(screen->fightButton)
            .Holds({
                Swaying(Icon("Ticket", "currency/event_ticket", 150).CenterAt(Anchor::TopLeft, 30, -20))
                    .As(screen->fightButtonTicketsCartel),
            }),
        Row("Tickets", kMargin)
            .At(0, -890)
            .Holds({
                Pill("Owned").Size(200, 80).Holds({Label("Label").Stretch({16, 0}).As(screen->availableTicketsText)}),
                Label("FreeTicket", kSmall).FitWidth(640).As(screen->freeTicketInXTimeText),
            }),
    });
}

// The reward button belongs to this layer, so it can be reached only between events;
// MainMenuSocialMode::Update shows it just while a reward is pending.
Node Break(Ref<MainMenuSocialMode> screen) {
    return Layer("Break").Holds({
        Rays(1000, kWhite.WithAlpha(0.2f)).At(0, 300),
        Bobbing(Icon("Trophy", "icons/trophy", 480).At(0, 300)),
        Panel("Notice")
            .Size(kWidth, 340)
            .At(0, -230)
            .Holds({
                Caption("Message", "SocialMode.Break", kHeading).Width(920).At(0, 64),
                Label("NextEvent").Width(920).At(0, -54).Tint(kGold).As(screen->timeUntilNextEventText),
            }),
        TextButton("GetReward", Tone::Gold, "SocialMode.GetReward", "icons/gift")
            .Size(720, 200)
            .At(0, -620)
            .As(screen->getRewardButton)
            .OnClick(screen, &MainMenuSocialMode::OnClicOnMenuGetReward),
    });
}

/// Its foot is on the podium's floor.
Node Step(int place, Tone tone, float x, float height, std::vector<Ref<PodiumElement>>& podium) {
    constexpr float kStepWidth = 336;
    const Node root = Card("Place" + ToText(place), tone).Size(kStepWidth, height).At(Anchor::Bottom, x, 0);
    const auto step = root.Add<PodiumElement>();
    // As appends the step to podium, so the order of the calls decides which index a place gets.
    return root.As(podium).Holds({
        Node(BuildHeroPortrait(270)).CenterAt(Anchor::Top, 0, 125).As(step->heroPortrait),
        Badge("Number", Tone::Dark).CenterAt(Anchor::TopLeft, 40, 6).Edit<Text>([&](Text& number) {
            // The place of a step never changes, so its number is written here and not bound to a
            // field.
            number.SetText(ToText(place));
        }),
        Label("Name", kSmall).Width(kStepWidth - 40).CenterAt(Anchor::Top, 0, -66).As(step->playerNameText),
        Label("Score").Width(kStepWidth - 40).CenterAt(Anchor::Top, 0, -124).As(step->playerScoreText),
        Row("Rewards", 10)
            .At(Anchor::Bottom, 0, 34)
            .Holds({
                Node(BuildGenericCurrencyCartel(124)).As(step->currencyRewards),
                Node(BuildGenericCurrencyCartel(124)).As(step->currencyRewards),
            }),
    });
}

}  // namespace

// Both layers are built whatever the calendar says; Init activates one of them by whether an event
// is running.
Ref<MainMenuSocialMode> BuildMainMenuSocialMode() {
    const auto screen = LeagueScreen<MainMenuSocialMode>("LeagueScreen", "SocialMode.Title");
    Node(screen).Holds({
        Event(screen).As(screen->inEventCont),
        Break(screen).As(screen->notInEventCont),
        TextButton("Rankings", Tone::Blue, "SocialMode.Rankings", "icons/podium")
            .At(Anchor::BottomRight, -kMargin, kMargin)
            .OnClick(screen, &MainMenuSocialMode::OnClickRankingsButton),
    });
    return screen;
}

Ref<MainMenuSocialModeRankingsScreen> BuildMainMenuSocialModeRankingsScreen() {
    const auto screen = LeagueScreen<MainMenuSocialModeRankingsScreen>("LeagueRankings", "SocialMode.Rankings");
    // The braces evaluate the three Step calls left to right, so podium[0] is first place, though
    // second stands to its left. The podium ends at 480 + 700 = 1180 below the top, 16 above the
    // box with the others.
    Node(screen).Holds({
        TimeLeft(screen->timeRemainingText),
        Node("Podium")
            .Size(kWidth, 700)
            .At(Anchor::Top, 0, -480)
            .Holds({
                Step(1, Tone::Gold, 0, 420, screen->podium),
                Step(2, Tone::Blue, -342, 370, screen->podium),
                Step(3, Tone::Green, 342, 330, screen->podium),
            }),
        Inset("Others")
            .Size(kWidth, 1010)
            .At(Anchor::Top, 0, -1196)
            .Holds({
                Node(BuildMainMenuLeaderboard(kWidth - 40, "currency/event_score")).Stretch(10).As(screen->leaderboard),
            }),
        Label("Promotion")
            .Size(820, kButtonHeight)
            .At(Anchor::BottomRight, -kMargin, kMargin)
            .As(screen->promotionText),
    });
    return screen;
}

}  // namespace zolvane
