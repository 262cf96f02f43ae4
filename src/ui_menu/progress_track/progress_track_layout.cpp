/*
 * Builds the nodes of the progress track: the full menu, the lines and reward screen that the menu
 * clones, and the small widget used both in the menu and in a run. Each builder adds its component
 * first, since the nodes made after it are tied to that component's fields with As and to its
 * methods with OnClick. What is set on the prefabs here is the state that each clone starts from.
 */
#include "ui_ingame/widgets/currency_widgets.h"
#include "ui_kit/kit.h"
#include "ui_menu/frame/menu_metrics.h"
#include "ui_menu/progress_track/progress_track_cartel.h"
#include "ui_menu/progress_track/progress_track_line.h"
#include "ui_menu/progress_track/progress_track_menu.h"
#include "ui_menu/progress_track/progress_track_reward_screen.h"
#include "ui_menu/widgets/gift_reveal.h"

namespace zolvane {

using namespace kit;

namespace {

constexpr float kLineHeight = 290;
constexpr float kBranchLength = 320;
constexpr float kGrooveEdge = 10;
constexpr float kHeaderHeight = 300;
constexpr float kFooterHeight = 220;

// The fill is inset by kGrooveEdge on each side, which leaves the dark backdrop showing as a rim:
// a groove 60 wide has a fill 40 wide.
Node Groove(std::string name, const Node& fill) {
    return Backdrop(std::move(name), kInk).Holds({fill.Stretch(kGrooveEdge)});
}

// The whole card is the button, whatever the state of the reward; OnTakeReward ignores a press
// unless the reward is available. The two state cards come before the icons, so that they lie
// behind them. Both icons start without a sprite, which ShowReward supplies.
Node RewardCard(Ref<ProgressTrackLine> line) {
    return Card("Reward", Tone::Violet)
        .Size(260)
        .PointerTarget()
        .With<Button>()
        .OnClick(line, &ProgressTrackLine::OnTakeReward)
        .As(line->rewardContainer)
        .Holds({
            Card("Available", Tone::Gold).Stretch().As(line->rewardAvailableIcon).Holds({RedDot()}),
            Card("Collected", Tone::Dark)
                .Stretch()
                .As(line->rewardCollectedIcon)
                .Holds({Icon("Check", "icons/check", 96).CenterAt(Anchor::TopRight, -20, -20)}),
            Icon("Icon", {}, 170).At(0, 16).As(line->rewardIcon),
            Icon("Item", {}, 170).At(0, 6).As(line->rewardItemIcon),
            Label("Amount", kHeading).Width(230).At(0, -74).As(line->rewardQuantityText),
        });
}

/// `side` is -1 for a reward on the left, 1 for one on the right.
Ref<ProgressTrackLine> Line(float side) {
    constexpr float kTrackWidth = 60;
    const Node root = Node("Line").Size(kDialogWidth, kLineHeight);
    const auto line = root.Add<ProgressTrackLine>();
    // The line keeps these sprites because Init picks the disc by the player's level, and
    // ShowReward puts the chest in place of an item.
    line->backgroundLevelLocked = Toned("disc", Tone::Dark);
    line->backgroundLevelUnlocked = Toned("disc", Tone::Blue);
    line->iconChest = Sprite("props/chest_gift");

    // Fills grow away from the number. For side -1 the branch is 320 long and centred at -160, so
    // it runs from the track at 0 to the centre of the card at -320, and fills leftwards.
    const auto fill = [](Fill direction) { return Backdrop("Fill", kBlue).Filled(direction); };
    // The grooves of neighbouring lines meet under the badges. At a line height of 290, the one
    // below is 160 long and centred 145 down, so it spans 65 to 225 below this number and ends 65
    // above the next. A badge 160 wide reaches 80 from its centre and covers both ends. A change
    // to the line height, the 130 or the badge size must keep that overlap.
    root.Holds({
        Groove("Above", fill(Fill::Downwards))
            .CenterAt(Anchor::Center, 0, kLineHeight / 2)
            .Size(kTrackWidth, kLineHeight)
            .As(line->verticalFillBarPreviousLevel),
        Groove("Below", fill(Fill::Downwards).As(line->verticalFillBar))
            .CenterAt(Anchor::Center, 0, -kLineHeight / 2)
            .Size(kTrackWidth, kLineHeight - 130),
        Groove("Branch", fill(side < 0 ? Fill::Leftwards : Fill::Rightwards).As(line->horizontalFillBar))
            .CenterAt(Anchor::Center, side * kBranchLength / 2)
            .Size(kBranchLength, 40),
        Badge("Number", Tone::Dark, 160)
            .Edit<Text>([](Text& label) { label.fontSize = kHeading.size; })
            .As(line->levelTextContainer)
            .As(line->levelText),
        RewardCard(line).At(side * kBranchLength, 0),
    });
    return line;
}

Node ReachedMax() {
    return Column("ReachedMax")
        .Holds({Icon("Crown", "icons/crown", 200), Ribbon("Title", "ProgressTrack.ReachedMax", Tone::Gold)});
}

Ref<ProgressTrackRewardScreen> RewardScreen() {
    constexpr int kCurrencyPlaces = 12;
    const Node root = Dimmer("TrackReward");
    const auto screen = root.Add<ProgressTrackRewardScreen>();

    // In rows that centre what they hold.
    constexpr int kPerRow = 3;
    const Node currencies = Column("Currencies", 0).At(0, 120);
    // Twelve places in steps of three make four rows. The cards start inactive and are listed row
    // by row, so filling the list in order fills the upper rows first.
    for (int place = 0; place < kCurrencyPlaces; place += kPerRow) {
        const Node row = Row("Row").Under(currencies.object);
        for (int i = 0; i < kPerRow; ++i) {
            row.Holds({Node(BuildGenericCurrencyCartel(290)).Inactive().As(screen->listCurrencyCartels)});
        }
    }
    root.Holds({
        Node(BuildGiftReveal()).As(screen->gift),
        currencies.Column(kGap),
        TextButton("Continue", Tone::Gold, "Common.Continue")
            .At(0, -760)
            .Inactive()
            .As(screen->buttonContinue)
            .OnClick(screen, &ProgressTrackRewardScreen::ClickButtonContinue),
    });
    return screen;
}

}  // namespace

Ref<ProgressTrackMenu> BuildProgressTrackMenu() {
    const Node root = Backdrop("ProgressTrack", kViolet, kPanelDark).PointerTarget().Inactive();
    const auto menu = root.Add<ProgressTrackMenu>();
    // Odd levels are cloned from the left line and even ones from the right, so rewards alternate
    // along the track.
    menu->levelLinePrefabLeft = Line(-1);
    menu->levelLinePrefabRight = Line(1);
    menu->reachedMaxPrefab = ReachedMax().object;
    menu->rewardPopupPrefab = RewardScreen();

    // On a canvas of its own, to cover the top bar too.
    const Node blocker = Layer("Blocker").PointerTarget().Inactive().As(menu->clickBlocker);
    // One below kPopupOrder, so that a popup at that order still lies above the blocker.
    blocker.Add<Canvas>(Canvas::Space::Overlay, kPopupOrder - 1);

    // The list is inset by exactly what surrounds it: the top bar and the header above, the footer
    // below. The header and footer are sized by the same constants, so a change to one of them
    // moves the edge of the list too. The header itself starts below the top bar.
    root.Holds({
        ScrollList("Levels", Node("Content").Column(0, {0, 80}).FitHeight())
            .Stretch({0, kTopBarHeight + kHeaderHeight, 0, kFooterHeight})
            .As(menu->scrollRect),
        Backdrop("Header", kPanel, kPanelDark)
            .Band(Anchor::Top, kHeaderHeight, -kTopBarHeight)
            .Holds({
                Ribbon("Level", {}, Tone::Blue).At(Anchor::Top, 0, -16).As(menu->currentLevelText),
                Counter("Experience", "currency/xp", 340)
                    .At(Anchor::Bottom, 0, 34)
                    .As("Amount", menu->currentAvailableXpText),
            }),
        Backdrop("Footer", kPanel, kPanelDark)
            .Band(Anchor::Bottom, kFooterHeight)
            .Holds({
                IconButton("Back", Tone::Red, "icons/back", 150)
                    .At(Anchor::Left, kMargin)
                    .As(menu->backButton)
                    .OnClick(menu, &ProgressTrackMenu::Hide),
                Caption("Hint", "ProgressTrack.Hint", kSmall).Stretch({220, 40, kMargin, 40}).Tint(kMuted),
            }),
        blocker,
    });
    return menu;
}

Ref<ProgressTrackCartel> BuildProgressTrackCartel(bool forMenu) {
    const Node root = Node("Track").Size(330, 130);
    const auto cartel = root.Add<ProgressTrackCartel>();
    cartel->showNotification = forMenu;
    if (forMenu) root.PointerTarget().With<Button>().OnClick(cartel, &ProgressTrackCartel::OnClick);

    // All that is visible hangs under Content, while the component sits on the root. Fading or
    // hiding Content therefore leaves the component enabled, still listening for experience and
    // able to show itself again. The shine and the red dot start off, to match a widget with no
    // notification.
    root.Holds({
        Layer("Content")
            .With<CanvasGroup>()
            .As(cartel->content)
            .Holds({
                Bar("Bar", Tone::Blue, 230, 60).At(Anchor::Right, -6).As("Fill", cartel->fillBar),
                Badge("Level", Tone::Blue, 116)
                    .At(Anchor::Left)
                    .With<Shine>([](Shine& shine) { shine.SetEnabled(false); })
                    .As(cartel->shine)
                    .As(cartel->experienceText),
                RedDot().CenterAt(Anchor::Right, -16, 28).Inactive().As(cartel->notificationIcon),
            }),
    });
    return cartel;
}

}  // namespace zolvane
