/*
 * Keeps a tab's header in step with what its subclass reports: each UpdateHeader asks anew for the
 * count and for waiting rewards, and nothing is cached here. Dots chain upward, from an entry to
 * the tab's button to the map's collection button.
 */
#include "ui_menu/collection/collection_tab.h"

#include "foundation/boot/r.h"
#include "ui_ingame/widgets/better_fill_bar.h"
#include "ui_ingame/widgets/notification.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/map/main_menu_map.h"

namespace zolvane {

void MainMenuCollectionTab::Init() {
    listCont->DestroyChildren();
    MainMenuSubScreenTab::Init();
    R::get->mainMenu->map->collectionButtonNotif->SetNewChildNotif(tabButton->bottomTabNotification);
}

void MainMenuCollectionTab::Show(bool instant) {
    MainMenuSubScreenTab::Show(instant);
    UpdateHeader();
}

void MainMenuCollectionTab::UpdateHeader() {
    const auto [collected, total] = GetCompletion();
    barfillText->SetText(Format("{0}/{1}", collected, total));
    // An empty list gives 0/1 here, an empty bar instead of a division by zero.
    barFill->SetBarFill(static_cast<float>(collected) / static_cast<float>(std::max(total, 1)));
    collectAllBtn->SetActive(IsAnyRewardWaiting());
}

bool MainMenuCollectionTab::IsReached() const {
    // With maxLevelGlobal at 4, unlock level 5 is reached and 6 is not.
    return R::get->maxLevelGlobal + 1 >= UnlockLevel();
}

void MainMenuCollectionTab::AdoptDot(Ref<Notification> dot, std::function<bool()> rewardWaits) {
    dot->Init([this, rewardWaits] { return IsReached() && rewardWaits(); });
    tabButton->bottomTabNotification->SetNewChildNotif(dot);
}

}  // namespace zolvane
