/*
 * Builds the page's tree of nodes and, along the way, stores the parts that the page drives later
 * in its public fields through As. The component is added to the root first, because the helpers
 * fill its fields and bind its click handlers while the tree is being put together. Texts and
 * pictures that depend on the level are left without content here and are set by SetupInstant.
 * Positions are fixed offsets from an anchor or from the middle, so neighbouring parts have to be
 * moved together.
 */
#include "ui_ingame/bars/enemy_icon_ui.h"
#include "ui_ingame/widgets/locked_icon_visual.h"
#include "ui_ingame/widgets/notification.h"
#include "ui_ingame/widgets/ui_animation.h"
#include "ui_kit/buttons.h"
#include "ui_kit/kit.h"
#include "ui_menu/frame/menu_metrics.h"
#include "ui_menu/map/enemies_preview.h"
#include "ui_menu/map/main_menu_map.h"
#include "ui_menu/widgets/not_available_popup.h"

namespace zolvane {

using namespace kit;

namespace {

constexpr Color kSkyHigh = Lerp(kBlue, kPanelDark, 0.3f);
constexpr Color kSkyLow = Lerp(kBlue, kWhite, 0.4f);
constexpr float kEntrySide = 170;
constexpr float kEntryX = 120;
// The rows are 235 apart, which leaves 65 between two buttons of 170 for the name that hangs under
// the upper one.
constexpr float kFirstEntryY = -590;
constexpr float kSecondEntryY = -825;
/// From the middle of a diorama's picture down to the middle of its ground.
constexpr float kGroundY = -78;
constexpr float kArrowY = -290;

// Each caller passes a different time, so that the clouds drift out of step with one another.
Node Cloud(float x, float y, float scale, float seconds) {
    return Bobbing(Picture("Cloud", "menu/cloud").Scale(scale).Alpha(0.3f).At(x, y), 20, seconds);
}

// Both sets of rays are built, and CheckForPremium leaves one of them active.
Node Sky(Ref<MainMenuMap> map) {
    return Backdrop("Sky", kSkyHigh, kSkyLow)
        .Holds({
            Rays(1900, kWhite.WithAlpha(0.22f)).As(map->normalPattern),
            Rays(1900, Lerp(kGold, kPaper, 0.6f).WithAlpha(0.9f)).As(map->premiumPattern),
            Cloud(-190, 560, 1.1f, 3.1f),
            Cloud(250, 440, 0.7f, 2.6f),
            Cloud(-520, -60, 1.3f, 3.7f),
            Cloud(540, 40, 1, 2.9f),
            Picture("CloudBank", "menu/cloud_bank").At(Anchor::Bottom, 0, kTabBarHeight - 110),
        });
}

// The root and both lines have no size, so the icons are placed around a point. Small stands 52
// lower than Large and comes after it, which puts the small enemies in front. The prefab stays
// inactive, and TakeIcon switches on the copies it makes.
Node Preview() {
    const Node root("Enemies");
    const auto preview = root.Add<EnemiesPreview>();
    // Replaces the default of 350: three enemies in one line stand at -180, 0 and 180.
    preview->previewWidth = 540;
    preview->previewShadowOffsetY = 4;
    return root.Size(0).Holds({
        Node(BuildEnemyIconUI(240, 270)).Inactive().As(preview->enemyIconPrefab),
        Node("Large").Size(0).At(0, 12).As(preview->tankEnemiesPreviewCont),
        Node("Small").Size(0).At(0, -40).As(preview->smallEnemiesPreviewCont),
    });
}

Node LevelCard(Ref<MainMenuMap> map) {
    const Node island = Picture("Diorama", {}).Size(820, 800).At(0, -24).As(map->worldIcon);
    // The enemies are children of the island, so they bob with it and keep their feet on the
    // ground.
    island.Holds({Preview().At(0, kGroundY).As(map->enemiesPreview)});
    // The whole layer is the panel, so the punch on a level change scales the texts and the island
    // together.
    return Layer("Level")
        .As(map->panel)
        .Holds({
            Label("Chapter", kHeading).Width(640).Tint(kGold).CenterAt(Anchor::Top, 0, -310).As(map->chapterText),
            Label("Name", kTitle).Width(1020).CenterAt(Anchor::Top, 0, -420).As(map->waveText),
            Bobbing(island, 12, 2.2f),
        });
}

Node Progress(Ref<MainMenuMap> map) {
    return Row("Progress")
        .Holds({
            Bar("Bar", Tone::Green, 600, 84)
                .As("Fill", map->progressFill)
                .Holds({Label("Label", kSmall).Stretch({kGap, 0, kGap, 4}).As(map->levelText)}),
            IconButton("EnemiesInfo", Tone::Violet, "icons/skull").OnClick(map, &MainMenuMap::ClickEnemiesInfoButton),
        });
}

// The pill takes its width from the icon and label, so translations of different lengths need no
// sizes of their own.
Node Note(std::string name, std::string_view icon, const Node& label) {
    return Pill(std::move(name))
        .Row(16, {36, 0})
        .Height(110)
        .FitWidth()
        .Holds({Icon("Icon", icon, 72), label.Height(104).FitWidth(800)});
}

/// A button with its name underneath, and a dot.
Node Entry(std::string name, const Node& icon, Ref<Notification>& dot) {
    // The name is copied rather than moved because it is needed again for the caption: Quests
    // becomes the key MapMenu.Quests, so renaming an entry also changes its translation key. The
    // dot comes in by reference, and As writes it into the page's field.
    const Node button = BlankButton(name, Tone::Violet).Size(kEntrySide);
    icon.Under(button.Inner("Content").object);
    return button.Holds({
        Caption("Name", "MapMenu." + name, kSmall).Width(220).CenterAt(Anchor::Bottom, 0, -20),
        Node(BuildNotification()).As(dot),
    });
}

// Collection alone gets its click handler here, as it has no unlock level. The other three are
// bound in CheckForMapFeaturesLock, to their screen or to the message about the level, and do
// nothing until Init has run.
Node Entries(Ref<MainMenuMap> map) {
    // The icons must be lockable, since OpenOnceReached looks for a LockedIconVisual on the one it
    // is given.
    const auto icon = [](std::string_view sprite) { return LockableIcon("Icon", sprite, 120); };
    return Layer("Entries").Holds({
        Entry("Quests", icon("icons/quests").As(map->questsButtonIcon), map->questButtonNotif)
            .CenterAt(Anchor::TopLeft, kEntryX, kFirstEntryY)
            .As(map->questsButton),
        Entry("Collection", icon("icons/collection"), map->collectionButtonNotif)
            .CenterAt(Anchor::TopLeft, kEntryX, kSecondEntryY)
            .OnClick(map, &MainMenuMap::ClickCollectionButton),
        Entry("League", icon("icons/league").As(map->tournamentIcon), map->tournamentNotif)
            .CenterAt(Anchor::TopRight, -kEntryX, kFirstEntryY)
            .As(map->tournamentButton),
        Entry("Wardrobe", icon("icons/wardrobe").As(map->wardrobeButtonIcon), map->wardrobeButtonNotif)
            .CenterAt(Anchor::TopRight, -kEntryX, kSecondEntryY)
            .As(map->wardrobeButton),
    });
}

Node PlayButton(Ref<MainMenuMap> map) {
    const Node button = BlankButton("Play", Tone::Gold).Size(680, 230);
    Caption("Label", "MapMenu.Play", kHuge).Under(button.Inner("Content").object);
    return button.Edit<ButtonCool>([](ButtonCool& look) { look.shineOnEnabled = true; })
        .OnClick(map, &MainMenuMap::ClickPlayButton);
}

}  // namespace

Ref<MainMenuMap> BuildMainMenuMap() {
    const Node root = Layer("Map");
    const auto map = root.Add<MainMenuMap>();
    // Gives the crown and the settings button the same margin from the side as from the top bar.
    // With a gap of 20 and a touch size of 120, their centres lie 80 in from the side and 80 below
    // the bar.
    constexpr float kCornerX = kGap + kTouchSize / 2;
    constexpr float kCornerY = -kTopBarHeight - kCornerX;
    // Later children are drawn over earlier ones, so the sky comes first and the popup last.
    root.Holds({
        Sky(map),
        LevelCard(map),
        IconButton("PreviousLevel", Tone::Blue, "icons/back", 140)
            .At(-450, kArrowY)
            .As(map->leftArrowButton)
            .OnClick(map, &MainMenuMap::ClickPreviousLevel),
        IconButton("NextLevel", Tone::Blue, "icons/arrow", 140)
            .At(450, kArrowY)
            .As(map->rightArrowButton)
            .OnClick(map, &MainMenuMap::ClickNextLevel),
        Entries(map),
        Icon("Premium", "icons/crown", kTouchSize).CenterAt(Anchor::TopLeft, kCornerX, kCornerY).As(map->premiumIcon),
        IconButton("Settings", Tone::Blue, "icons/settings")
            .CenterAt(Anchor::TopRight, -kCornerX, kCornerY)
            .OnClick(map, &MainMenuMap::ClickSettingsButton),
        Note("AirplaneTime", "icons/wifi_off", Label("Label", kSmall).As(map->airplaneFightTimerText))
            .CenterAt(Anchor::Top, 0, -570)
            .As(map->airplaneFightTextCont),
        Progress(map).At(0, -490),
        PlayButton(map).At(0, -695),
        Note("ReducedReward", "icons/exclamation", Caption("Label", "MapMenu.ReducedReward", kSmall))
            .At(0, -875)
            .As(map->reducedRewardWarning),
        Node(BuildNotAvailablePopup()).As(map->notAvailablePopup),
    });
    // The page is not ready for Init yet: its quests, collection, wardrobe and tournament screens
    // are not set here, and Init calls into all four.
    return map;
}

}  // namespace zolvane
