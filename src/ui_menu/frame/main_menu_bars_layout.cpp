/*
 * Builds the two bars of the menu scene: the row of tabs along the bottom, and the strip along the
 * top with the progress cartel, the currencies and the summary button. Each builder adds its
 * component to the root first, because the parts built after it are stored in that component's
 * fields through As and send their taps to it through OnClick. Tabs join the bar's list in the
 * order they are built, which has to match the order of the pager's pages.
 */
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/widgets/notification.h"
#include "ui_kit/buttons.h"
#include "ui_kit/kit.h"
#include "ui_menu/frame/main_menu_panel_top.h"
#include "ui_menu/frame/main_menu_tab_bar.h"
#include "ui_menu/frame/menu_metrics.h"
#include "ui_menu/progress_track/progress_track_cartel.h"
#include "ui_menu/widgets/not_available_popup.h"

namespace zolvane {

using namespace kit;

namespace {

constexpr float kBarEdge = 10;

// The enum's name feeds three lookups: for Shop they are the node TabShop, the picture
// icons/tab_shop and the text Menu.Tab.Shop. Renaming a value therefore calls for a new icon and
// text as well.
Node Tab(Ref<MainMenuTabBar> bar, MainMenuButtonTabType type, Ref<NotAvailablePopup> message) {
    const std::string name = EnumName(type);
    const Node root = Tappable(Node("Tab" + name).Size(kTouchSize, kTabBarHeight).CenterAt(Anchor::Left));
    const auto tab = root.Add<MainMenuButtonTab>();
    tab->ID = static_cast<int>(type);
    tab->notAvailablePopup = message;
    return root.As(bar->listButtonTabs)
        .As(tab->button)
        .OnClick(tab, &MainMenuButtonTab::OnClick)
        .Holds({
            Node("IconAndName")
                .Size(130)
                .At(0, -6)
                .As(tab->iconNameCont)
                .Holds({
                    Icon("Icon", "icons/tab_" + ToLower(name), 130).As(tab->icon),
                    Icon("Lock", "icons/lock", 72).At(40, -40).Inactive().As(tab->lockBadge),
                    Caption("Name", "Menu.Tab." + name, kSmall).Width(190).At(0, -90).As(tab->tabName),
                    Node(BuildNotification()).As(tab->notification),
                }),
        });
}

/// Makes a currency's counter a way into the shop.
void LinkToShop(const Node& counter, Ref<MainMenuPanelTop> top, void (MainMenuPanelTop::*open)()) {
    // Taps get a band kTouchSize high whatever the height of the counter's own art. The caller
    // passes the handler, so each currency can open its own part of the shop.
    Tappable(counter).OnClick(top, open).Holds({
        Node("TouchArea").Band(Anchor::Center, kTouchSize).PointerTarget(),
        Badge("More", Tone::Green, 48).CenterAt(Anchor::BottomLeft, 68, 8).Holds({Icon("Plus", "icons/plus", 32)}),
    });
}

}  // namespace

Ref<MainMenuTabBar> BuildMainMenuTabBar() {
    const Node root = Layer("TabBar");
    const auto bar = root.Add<MainMenuTabBar>();
    const Ref<NotAvailablePopup> message = BuildNotAvailablePopup();
    const Node row = Backdrop("Tabs", kPanel, kPanelDark).Band(Anchor::Bottom, kTabBarHeight).PointerTarget();
    // The highlighter goes in before the tabs, so it is drawn behind their icons.
    row.Holds({
        Backdrop("Edge", kInk).Band(Anchor::Top, kBarEdge),
        Node("Highlighter")
            .Size(kTouchSize, kTabBarHeight)
            .CenterAt(Anchor::Left)
            .As(bar->highlighter)
            .Holds({Card("Card", Tone::Violet).Stretch({0, -kCurrentTabRise, 0, -60})}),
    });
    using enum MainMenuButtonTabType;
    for (const auto type : {Shop, Gear, Battle, Heroes, Skills, Tournament}) row.Holds({Tab(bar, type, message)});
    root.Holds({row, message});
    return bar;
}

Ref<MainMenuPanelTop> BuildMainMenuPanelTop() {
    const Node root = Backdrop("TopBar", kPanelDark, kPanel).Band(Anchor::Top, kTopBarHeight).PointerTarget();
    const auto top = root.Add<MainMenuPanelTop>();
    const Node bank = Node(BuildMenuBank()).As(top->menuBank);
    // The bank's offset leaves room at the right edge for a gap, the summary button and a second
    // gap.
    root.Holds({
        Backdrop("Edge", kInk).Band(Anchor::Bottom, kBarEdge),
        Node(BuildProgressTrackCartel(/*forMenu=*/true)).CenterAt(Anchor::Left, kGap + 165).As(top->experienceCartel),
        bank.At(Anchor::Right, -kTouchSize - 2 * kGap),
        IconButton("Summary", Tone::Blue, "icons/summary")
            .CenterAt(Anchor::Right, -kTouchSize / 2 - kGap)
            .As(top->buttonSummary)
            .OnClick(top, &MainMenuPanelTop::OnClickSummary),
    });
    LinkToShop(bank.Inner("Soft"), top, &MainMenuPanelTop::OnClickOnSoftPanel);
    LinkToShop(bank.Inner("Hard"), top, &MainMenuPanelTop::OnClickOnHardPanel);
    // The button exists only once the Holds call above has filled the field, so this cannot move
    // up.
    top->menuBank->fallbackAnchor = top->buttonSummary->object;
    return top;
}

}  // namespace zolvane
