/*
 * Builds the node tree of the Heroes page: the card on top, and under it a scrolling grid for the
 * hero list. Components are added to their nodes first, so that As can store the children in their
 * fields and OnClick can bind to their methods. One entry is built as the prefab that
 * MainMenuHeroes::Init clones into the grid, which stays empty until then.
 */
#include "ui_ingame/widgets/hero_portrait.h"
#include "ui_ingame/widgets/notification.h"
#include "ui_kit/kit.h"
#include "ui_menu/frame/menu_metrics.h"
#include "ui_menu/heroes/hero_widgets.h"
#include "ui_menu/heroes/main_menu_heroes.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {

using namespace kit;

namespace {

// Sizes both the entry and the grid's cells; four columns take 4 * 244 = 976 units before gaps.
constexpr Vec2 kEntrySize{244, 370};
// Also places the roster, whose top edge lies this far under the top bar.
constexpr float kCardHeight = 900;

// Both backgrounds cover the whole entry, and MainMenuHeroMenuItem::Refresh shows one of them at a
// time.
Ref<MainMenuHeroMenuItem> Entry() {
    const Node root = Tappable(Node("Hero").Size(kEntrySize.x, kEntrySize.y));
    const auto entry = root.Add<MainMenuHeroMenuItem>();
    root.OnClick(entry, &MainMenuHeroMenuItem::OnClick)
        .Holds({
            Card("Unlocked", Tone::Blue).Stretch().As(entry->bg),
            Card("Locked", Tone::Dark).Stretch().As(entry->lockedBG),
            Icon("Portrait", {}, 210).At(0, 66).As(entry->portrait),
            Label("Name", kSmall).Band(Anchor::Center, 54, -62, 12).As(entry->nameText),
            Node(BuildHeroShardsSlider(204, 64)).At(Anchor::Bottom, 6, 26).As(entry->heroShardSlider),
            Outline("Selected").Stretch(-8).As(entry->selectedOutline),
            Badge("Equipped", Tone::Green, 72)
                .CenterAt(Anchor::TopLeft, 26, -26)
                .As(entry->equippedCheck)
                .Holds({Icon("Check", "icons/check", 50)}),
            Node(BuildNotification()).As(entry->notification),
        });
    return entry;
}

// Some children share a place because the card's refresh never shows them together: the summon
// button and its lock, and the select and unlock buttons. The glow behind the summon button
// follows summonNotif instead.
Node HeroCard(Ref<MainMenuHeroes> page) {
    using Card = MainMenuHeroesGatchaCartel;
    const Node root = Node("HeroCard").Band(Anchor::Top, kCardHeight, -kTopBarHeight);
    // Card is the component here; the alias hides the kit function of that name within this
    // function.
    const auto card = root.Add<Card>();
    const auto sideButton = [](std::string name, Tone tone, std::string_view icon, std::string key) {
        return IconButton(std::move(name), tone, icon, 170)
            .Holds({Caption("Name", std::move(key), kSmall).Size(250, 60).CenterAt(Anchor::Bottom, 0, -26)});
    };
    return root.As(page->heroesGatchaCartel)
        .Holds({
            Rays(900, kWhite).Alpha(0.25f).At(0, 20),
            Icon("Shadow", "fx/shadow", 460).At(0, -235),
            Node(BuildHeroPortrait(520)).At(0, 20).As(card->heroPortrait),
            Label("Name", kTitle).At(Anchor::Top, 0, -30).As(card->heroName),
            sideButton("Details", Tone::Blue, "icons/info", "Hero.Details")
                .CenterAt(Anchor::Left, 140, 60)
                .OnClick(card, &Card::OnClickButtonDetails)
                .Holds({Node(BuildNotification()).As(card->detailsNotif)}),
            Icon("SummonGlow", "fx/glow", 380)
                .Tint(kGold)
                .CenterAt(Anchor::Right, -140, 60)
                .As(card->summonNotifEffects),
            sideButton("Summon", Tone::Violet, "currency/gatcha_coin", "Menu.Hero.Summon")
                .CenterAt(Anchor::Right, -140, 60)
                .As(card->unlockedElements)
                .OnClick(card, &Card::OnSummonClicked)
                .Holds({Node(BuildNotification()).As(card->summonNotif)}),
            Icon("SummonLock", "icons/lock", 130)
                .CenterAt(Anchor::Right, -140, 60)
                .As(card->lockedElements)
                .Holds({
                    Label("Level", kSmall).Size(250, 120).At(0, -130).As(card->unlockText),
                }),
            TextButton("Select", Tone::Gold, "Hero.Select")
                .CenterAt(Anchor::Bottom, 0, 100)
                .As(card->selectButton)
                .OnClick(card, &Card::ClickButtonSelect),
            Node(BuildButtonPurchase("Unlock")).Width(620).CenterAt(Anchor::Bottom, 0, 100).As(card->unlockButton),
        });
}

}  // namespace

Ref<MainMenuHeroes> BuildMainMenuHeroes() {
    const Node root = Backdrop("Heroes", kBlue, kPanelDark);
    const auto page = root.Add<MainMenuHeroes>();
    // Must be set before MainMenuHeroes::Init runs, as that clones it.
    page->heroMenuItemPrefab = Entry();
    const Node grid =
        Node("Entries").Grid(4, kEntrySize, {20, 24}, {0, 30, 0, 90}).FitHeight().As(page->heroMenuItemsCont);
    // The roster overshoots both sides by 30 and the list is inset by 30, so the list spans the
    // full width. The bottom inset keeps the last row clear of the tab bar.
    root.Holds({
        HeroCard(page),
        Panel("Roster")
            .Stretch({-30, kTopBarHeight + kCardHeight, -30, 0})
            .Holds({
                ScrollList("List", grid).Stretch({30, 20, 30, kTabBarHeight}),
            }),
    });
    return page;
}

}  // namespace zolvane
