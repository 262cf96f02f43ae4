/*
 * Builds a tab button as a tree of kit nodes and hands back its component with the references
 * filled in. A bar, when asked for, adds its height to the root and lifts the icon and the title
 * by the same amount, so both shapes share one layout.
 */
#include "ui_menu/widgets/sub_screen_tab.h"

#include "ui_ingame/widgets/better_fill_bar.h"
#include "ui_ingame/widgets/locked_icon_visual.h"
#include "ui_ingame/widgets/notification.h"
#include "ui_kit/buttons.h"
#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

Ref<MainMenuSubScreenTabButton> BuildMainMenuSubScreenTabButton(std::string name, std::string_view icon,
                                                                std::string titleKey, bool withBar) {
    // With a bar the root is 210 + 46 = 256 high, the icon's offset goes from 134 to 180 and the
    // title's from 16 to 62.
    const float barRoom = withBar ? 46 : 0;
    // A ButtonCool would undo the tab's lock each time its screen opens.
    const Node root = Tappable(Node(std::move(name)).Size(340, 210 + barRoom).With<ButtonBase>());
    const auto tab = root.Add<MainMenuSubScreenTabButton>();
    tab->tabButtonEnabledColor = kBlue;
    tab->tabButtonDisabledColor = kPanelDark;
    root.As(tab->tabBtn)
        .Holds({
            Rounded("Edge", kInk).Stretch(),
            Rounded("Background", kPanelDark).Stretch(8).As(tab->tabButtonBackgroundImage),
            LockableIcon("Icon", icon, 124).CenterAt(Anchor::Bottom, 0, 134 + barRoom).As(tab->tabButtonIcon),
            Caption("Title", std::move(titleKey), kSmall).Band(Anchor::Bottom, 56, 16 + barRoom, 18).As(tab->tabTitle),
            Node(BuildNotification()).As(tab->bottomTabNotification),
        });
    // Without a bar, barFill and barfillText stay unassigned here.
    if (withBar) {
        root.Holds({
            Node(BuildBetterFillBar(Tone::Green, 0))
                .Band(Anchor::Bottom, 46, 18, 28)
                .As("Room/Fill", tab->barFill)
                .Holds({Label("Progress", kSmall).Stretch({10, -6}).As(tab->barfillText)}),
        });
    }
    return tab;
}

}  // namespace zolvane
