/*
 * Builds the node trees of the quests screen and of the banner for a completed mission, and binds
 * their texts, icons and buttons to the components that drive them later. A builder adds its
 * component to the root first, because the `As` calls that follow store nodes in that component's
 * fields while the tree grows. The screen's component is passed down to the helpers in the same
 * way. The markers and quest rows made here are templates, kept in fields for cloning and held by
 * no parent. No data is loaded at this stage, so texts without a translation key wait for their
 * component.
 */
#include "ui_ingame/widgets/better_fill_bar.h"
#include "ui_kit/buttons.h"
#include "ui_kit/kit.h"
#include "ui_menu/frame/menu_metrics.h"
#include "ui_menu/quests/panel_mission_completed.h"
#include "ui_menu/quests/quest_bar_reward.h"
#include "ui_menu/quests/quest_row.h"
#include "ui_menu/quests/quest_tab.h"
#include "ui_menu/quests/quests_screen.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {

using namespace kit;

namespace {

constexpr float kWidth = 1060;
// Leaves 40 on either side of a row inside the panels: (1060 - 980) / 2.
constexpr float kRowWidth = 980;
// From the screen's top and bottom edges.
constexpr float kTabsTop = 830;
constexpr float kFooterHeight = 220;

// Makes one template of a weekly reward. The icon scales with the card, so a side of 130 gives an
// icon of about 88 and a side of 160 one of about 109, while the notch and the check keep their
// size.
Ref<MainMenuQuestBarReward> Marker(Tone tone, float side) {
    const Node root = Tappable(Card("Marker", tone).Size(side));
    const auto marker = root.Add<MainMenuQuestBarReward>();
    root.OnClick(marker, &MainMenuQuestBarReward::OnClick)
        .Holds({
            Rounded("Notch", kInk).Size(14, 64).At(0, -140),
            Icon("Icon", {}, side * 0.68f).At(0, 6).As(marker->icon),
            Label("Amount").Width(side).CenterAt(Anchor::Bottom, 0, -4).As(marker->amount),
            Icon("Check", "icons/check", 90).CenterAt(Anchor::Bottom, 0, 10).As(marker->checkIcon),
        });
    return marker;
}

// The marker layer is a child of the bar, not of the panel. The screen's Init anchors each marker
// at a fraction of that layer, so moving the layer out of the bar would detach the rewards from
// the fill they stand for.
Node WeeklyBar(Ref<MainMenuQuestsScreen> screen) {
    return Panel("Week")
        .Size(kWidth, 490)
        .At(Anchor::Top, 0, -kTopBarHeight - 110)
        .Holds({
            Ribbon("Title", "MapMenu.Quests", Tone::Blue).CenterAt(Anchor::Top, 0, -10),
            Node(BuildBetterFillBar(Tone::Gold, 840, 64))
                .At(-20, -90)
                .As(screen->barFill)
                .Holds({
                    Icon("Star", "icons/star", 110).CenterAt(Anchor::Left),
                    Layer("Markers").At(0, 140).As(screen->weeklyBarRewardsCont),
                }),
            Label("Countdown", kSmall)
                .Width(kRowWidth)
                .At(Anchor::Bottom, 0, 40)
                .Tint(kMuted)
                .As(screen->countdownText),
        });
}

Ref<MainMenuQuestMenuItem> QuestRow() {
    // A ButtonCool would make an unfinished row pressable each time the screen opens.
    const Node root = Tappable(Card("Quest", Tone::Dark).Size(kRowWidth, 200).With<ButtonBase>());
    const auto row = root.Add<MainMenuQuestMenuItem>();
    // The root itself is the row's button, so the whole card can be pressed. "Done" is held first
    // to lie beneath the texts and the bar. The description's right inset of 210 keeps it clear of
    // the reward column, which is 160 wide.
    root.As(row->button)
        .OnClick(row, &MainMenuQuestMenuItem::OnClick)
        .Holds({
            Card("Done", Tone::Green).Stretch().With<Shine>().As(row->collectableBackground).Holds({RedDot()}),
            Label("Description").Stretch({kMargin, 20, 210, 104}).Align(Anchor::Left).As(row->questDescriptionText),
            Node(BuildBetterFillBar(Tone::Gold, 730, 60))
                .At(Anchor::BottomLeft, kMargin, 38)
                .As(row->fillBar)
                .Holds({Label("Progress", kSmall).Stretch().As(row->questProgressText)}),
            Node("Reward")
                .Size(160)
                .At(Anchor::Right, -kGap, 4)
                .Holds({
                    Icon("Coin", "currency/soft", 110).At(0, 16).As(row->currencyIcon),
                    Label("Amount").Width(160).At(0, -48).As(row->rewardText),
                    Icon("Check", "icons/check", 120).As(row->checkIcon),
                }),
        });
    return row;
}

// `bonusText` receives the whole strip with the gift, and the label inside it is `progressText`.
// The strip and the bonus button are both 140 high, so showing one in place of the other keeps the
// header's height.
Node DailyHeader(Ref<MainMenuQuestTab> tab) {
    const Node bonus = TextButton("Bonus", Tone::Gold, "DailyQuestsMenu.CollectBonus").Size(760, 140);
    bonus.Inner("Content").Holds({
        Price("Reward", {}, kHeading).As("Icon", tab->bonusCurrencyIcon).As("Amount", tab->bonusCurrencyAmountText),
    });
    return Column("Header", 12)
        .Holds({
            Label("Timer", kSmall).Width(kRowWidth).Tint(kMuted).As(tab->timerText),
            Inset("BonusAhead")
                .Size(kRowWidth, 140)
                .As(tab->bonusText)
                .Holds({
                    Icon("Gift", "icons/gift", 104).At(Anchor::Left, kGap),
                    Label("Progress").Stretch({150, 30, kGap, 30}).As(tab->progressText),
                }),
            bonus.As(tab->bonusButton).OnClick(tab, &MainMenuQuestTab::OnClickDailyBonusButton),
        });
}

Ref<MainMenuQuestTab> Tab(QuestDuration duration) {
    // The enumerator's name is also part of the node names and of the translation key: Daily gives
    // "TabDaily" and "DailyQuestsMenu.Daily". Renaming an enumerator therefore needs a matching
    // key.
    const std::string name = EnumName(duration);
    const Node root = Layer(name);
    const auto tab = root.Add<MainMenuQuestTab>();
    tab->duration = duration;
    tab->missionItemPrefab = QuestRow();

    const Node rows = Node("Rows").Column(16, {0, 20}).FitHeight().As(tab->missionsCont);
    // The top inset of 122 leaves room for the tab's header. The page is a pointer target because
    // the other tab's page stays in place behind it.
    const Node page = Panel("Page").Stretch({0, 122, 0, 0}).Column(0, {0, 30, 0, 36}).PointerTarget();
    // Only the daily tab gets the bonus header and the button for more quests, so on the weekly
    // tab those fields stay unset here. The header belongs to the page and stays put, while the
    // button belongs to the rows and scrolls with them.
    if (duration == QuestDuration::Daily) {
        page.Holds({DailyHeader(tab)});
        rows.Holds({Node(BuildButtonPurchase("MoreQuests", Tone::Green))
                        .Size(760, kButtonHeight)
                        .As(tab->getMoreMissionsButtons)});
    }
    root.Holds({
        MainMenuTabHeader(tab, "Tab" + name, "DailyQuestsMenu." + name)
            .CenterAt(Anchor::Top, duration == QuestDuration::Daily ? -245 : 245, -65)
            .As(tab->tabButtonBackgroundImage)
            .OnClick(tab, &MainMenuQuestTab::Show, false),
        page.Holds({ScrollList("List", rows).Width(kWidth).Flexible()}),
    });
    return tab;
}

}  // namespace

Ref<MainMenuQuestsScreen> BuildMainMenuQuestsScreen() {
    const Node root = Backdrop("QuestsScreen", kViolet, kPanelDark).PointerTarget().Inactive();
    const auto screen = root.Add<MainMenuQuestsScreen>();
    screen->weeklyBarRewardPrefab = Marker(Tone::Violet, 130);
    screen->lastReward = Marker(Tone::Gold, 160);

    const Node tabs = Layer("Tabs").Stretch({0, kTabsTop, 0, kFooterHeight + kGap});
    // Both anchors at x = 0.5 give the tabs a fixed width, centred on any screen, while the y
    // anchors 0 and 1 keep them stretched between the weekly bar and the footer.
    tabs.object->SetAnchors({0.5f, 0}, {0.5f, 1});
    // The daily tab is held after the weekly one and so starts in front, in line with Show, which
    // opens on it.
    root.Holds({
        WeeklyBar(screen),
        tabs.Width(kWidth).Holds({
            Node(Tab(QuestDuration::Weekly)).As(screen->weeklyTab),
            Node(Tab(QuestDuration::Daily)).As(screen->dailyTab),
        }),
        Backdrop("Footer", kPanel, kPanelDark)
            .Band(Anchor::Bottom, kFooterHeight)
            .Holds({
                IconButton("Back", Tone::Red, "icons/back", 150)
                    .At(Anchor::Left, kMargin)
                    .OnClick(screen, &MainMenuQuestsScreen::Hide),
                Caption("Hint", "DailyQuestsMenu.Hint", kSmall).Stretch({220, 40, kMargin, 40}).Tint(kMuted),
            }),
    });
    return screen;
}

Ref<PanelMissionCompleted> BuildPanelMissionCompleted() {
    // Both texts fill this same padded area, so only one of them can be readable at a time.
    const Padding inside{kMargin, 16, kMargin, 26};
    const Node root = Card("MissionBanner", Tone::Green).Size(800, 160).At(Anchor::TopRight, 0, -kTopBarHeight - kGap);
    const auto banner = root.Add<PanelMissionCompleted>();
    root.Inactive().Holds({
        Label("Mission").Stretch(inside).As(banner->missionText),
        Caption("Completed", "DailyQuestsMenu.Completed", kHeading).Stretch(inside).As(banner->missionCompletedText),
    });
    return banner;
}

}  // namespace zolvane
