/*
 * Builds two dialogs around the same leaderboard list, one for the players' standings and one for
 * the ranks. In each, the popup component is created first, the dialog's content then writes the
 * list into its field, and `PopupFrame` joins the two. The leaderboard dialog also lays a waiting
 * message over its list and keeps it in `loadingCont`, so that the popup can reach it.
 */
#include "ui_ingame/pvp/popup_pvp_leaderboard.h"

#include "backend/nakama_manager.h"
#include "ui_ingame/pvp/popup_pvp_rankings.h"
#include "ui_ingame/widgets/ui_animation.h"
#include "ui_kit/kit.h"
#include "ui_menu/pvp/main_menu_leaderboard.h"

namespace zolvane {

using namespace kit;

namespace {

// The list is handed out through `field`, while the returned node is the box around it, so a
// caller can still add children that cover the list.
Node List(float height, Ref<MainMenuLeaderboard>& field) {
    return Node("List")
        .Size(kDialogContentWidth, height)
        .Holds({Node(BuildMainMenuLeaderboard(kDialogContentWidth, "icons/medal")).As(field)});
}

// The icon and message are chosen once, when the popup is built; a missing manager counts as
// offline, just like one without a backend.
Node Waiting() {
    // Without a backend the records will never come.
    const bool online = NakamaManager::Instance && NakamaManager::Instance->HasBackend();
    return Inset("Waiting").Stretch().Holds({
        Bobbing(Icon("Icon", online ? "icons/cloud" : "icons/wifi_off", 220).At(0, 130)),
        Paragraph("Message", online ? "Pvp.Leaderboard.Loading" : "Pvp.Leaderboard.Offline", 720).At(0, -110),
    });
}

}  // namespace

Ref<PopupPVPLeaderboard> BuildPopupPVPLeaderboard() {
    // The component comes before its content, since the calls below write to its fields.
    const auto popup = Node("PopupPVPLeaderboard").Add<PopupPVPLeaderboard>();
    PopupFrame(popup, Dialog("Pvp.Leaderboard")
                          .Holds({
                              Paragraph("Hint", "Pvp.Leaderboard.Hint", kDialogContentWidth, kSmall).Tint(kMuted),
                              List(1350, popup->leaderboard).Holds({Waiting().As(popup->loadingCont)}),
                              CloseCross().OnClick(popup, &PopupBase::Hide, false),
                          }));
    return popup;
}

Ref<PopupPvPRankings> BuildPopupPvPRankings() {
    const auto popup = Node("PopupPvPRankings").Add<PopupPvPRankings>();
    PopupFrame(popup, Dialog("Pvp.Ranks")
                          .Holds({
                              Paragraph("Hint", "Pvp.Ranks.Hint", kDialogContentWidth, kSmall).Tint(kMuted),
                              List(1210, popup->leaderboard),
                              CloseCross().OnClick(popup, &PopupBase::Hide, false),
                          }));
    return popup;
}

}  // namespace zolvane
