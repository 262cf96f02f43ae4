/*
 * Builds the page's node tree and fills the component's references while doing so. The component
 * is added to the root before any children are made, since the helpers bind clicks to it and store
 * nodes in it. Unlocked and locked content are both built, and MainMenuPVP::Init later shows one
 * of them. The popups go under a parent of their own.
 */
#include "ui_menu/pvp/main_menu_pvp.h"

#include "ui_ingame/pvp/popup_pvp_leaderboard.h"
#include "ui_ingame/pvp/popup_pvp_rankings.h"
#include "ui_ingame/pvp/pvp_rank_ui.h"
#include "ui_ingame/widgets/hero_portrait.h"
#include "ui_ingame/widgets/notification.h"
#include "ui_kit/kit.h"
#include "ui_menu/frame/menu_metrics.h"

namespace zolvane {

using namespace kit;

namespace {

constexpr int kLongestName = 16;

/// An icon with its name below, at the side of the arena.
Node SideButton(std::string name, std::string_view icon, std::string key) {
    // The caption is centred 28 below the button's bottom edge, outside the button, so whoever
    // places one must leave room underneath.
    return IconButton(std::move(name), Tone::Violet, icon, 170)
        .Holds({Caption("Label", std::move(key), kSmall).Width(250).CenterAt(Anchor::Bottom, 0, -28)});
}

Node NameField(Ref<MainMenuPVP> page) {
    const Node root = Rounded("PlayerName", kWhite.WithAlpha(0.35f)).Size(700, kTouchSize).PointerTarget();
    // The page and this function share the one text field: the page reads and saves the name
    // through it, while the limit and the edit callbacks are set here.
    const auto field = page->playerName = root.Add<TextField>();
    field->characterLimit = kLongestName;
    field->onBeginEdit.Bind(page, &MainMenuPVP::OnEnterPlayerName);
    field->onEndEdit.Bind(page, &MainMenuPVP::OnExitPlayerName);
    // The rounded background is what the page tints during editing. Its alpha of 0.35 survives,
    // because the tint keeps the alpha it finds.
    return root.As(page->playerNameField)
        .Holds({
            Label("Label", kHeading).Stretch({100, 0}).As(field->label),
            Caption("Placeholder", "Pvp.NamePlaceholder", kHeading)
                .Stretch({100, 0})
                .Alpha(0.6f)
                .As(field->placeholder),
            Icon("Pencil", "icons/pencil", 80).CenterAt(Anchor::Right, -56),
        });
}

Node Unlocked(Ref<MainMenuPVP> page) {
    // Kept in a variable because the notification is built from this node's own Button and then
    // placed inside it.
    const Node wardrobe = SideButton("Wardrobe", "icons/wardrobe", "Pvp.Wardrobe");
    return Layer("Unlocked")
        .Holds({
            SideButton("Ranks", "icons/medal", "Pvp.Ranks")
                .At(Anchor::TopRight, -kMargin - 20, -250)
                .OnClick(page, &MainMenuPVP::ClickRankingsButton),
            wardrobe.At(Anchor::TopRight, -kMargin - 20, -510)
                .OnClick(page, &MainMenuPVP::ClickWardrobeButton)
                .Holds({Node(BuildNotification(wardrobe.Get<Button>())).As(page->wardrobeButtonNotif)}),
            NameField(page).At(0, -300),
            Node(BuildPvpRankUI()).At(0, -510).As(page->rankUI),
            TextButton("FindMatch", Tone::Gold, "Pvp.Play", "icons/swords")
                .Size(760, 200)
                .At(0, -770)
                .OnClick(page, &MainMenuPVP::OnClickPlayButton),
        });
}

Node Locked(Ref<MainMenuPVP> page) {
    return Panel("Locked")
        .Size(kDialogContentWidth, 400)
        .At(0, -540)
        .Holds({
            Icon("Lock", "icons/lock", 170).At(0, 80),
            Label("Reason", kHeading).Width(800).At(0, -90).As(page->pvpNotActiveReasonText),
        });
}

}  // namespace

Ref<MainMenuPVP> BuildMainMenuPVP(Ref<Object> popupsParent) {
    // The clip confines everything under this root to the page's rectangle.
    const Node root = Layer("PvpPage").With<RectClip>();
    const auto page = root.Add<MainMenuPVP>();
    // What stands directly in the room, such as the portrait and the leaderboard button, stays
    // visible in both states. Only the last two entries are switched by the lock.
    root.Holds({
        Backdrop("Background", kCherry, kPanelDark),
        Rays(1700, kWhite.WithAlpha(0.14f)).At(0, 300),
        Node("Room")
            .Stretch(kBetweenBars)
            .Holds({
                Ribbon("Title", "Pvp.Arena", Tone::Gold).At(Anchor::Top, 0, -40),
                Picture("Arena", "worlds/desert_ruins/diorama@sunset").At(0, 190),
                Node(BuildHeroPortrait(470)).At(0, 330).As(page->heroPortrait),
                SideButton("Leaderboard", "icons/podium", "Pvp.Leaderboard")
                    .At(Anchor::TopLeft, kMargin + 20, -250)
                    .OnClick(page, &MainMenuPVP::ClickLeaderboardButton),
                Unlocked(page).As(page->pvpActiveCont),
                Locked(page).As(page->pvpNotActiveCont),
            }),
    });
    // Under the page's root the popups would be cut off by its clip, so they hang from a parent
    // that covers the screen.
    Node(BuildPopupPVPLeaderboard()).Under(popupsParent).As(page->leaderboardPopup);
    Node(BuildPopupPvPRankings()).Under(popupsParent).As(page->rankingsPopup);
    return page;
}

}  // namespace zolvane
