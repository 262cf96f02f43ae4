/*
 * Shows one collection tab at a time: Show brings the screen to the front, shows the requested
 * tab, hides the other two and then locks the tabs whose level is not reached. Init has to come
 * first, because the item and enemy tabs build their cards there.
 */
#include "ui_menu/collection/collection_screen.h"

#include "ui_ingame/tooltip/menu_item_tooltip.h"
#include "ui_menu/collection/achievements_tab.h"
#include "ui_menu/collection/enemies_tab.h"
#include "ui_menu/collection/items_tab.h"
#include "ui_menu/frame/main_menu.h"

namespace zolvane {

void MainMenuCollectionScreen::Init() {
    itemsTab->Init();
    enemiesTab->Init();
    achievementsTab->Init();
}

void MainMenuCollectionScreen::Show(CollectionType tabType) {
    object->SetActive(true);
    object->SetAsLastSibling();
    const auto showIf = [tabType](Ref<MainMenuCollectionTab> tab, CollectionType type) {
        type == tabType ? tab->Show(true) : tab->Hide(true);
    };
    showIf(itemsTab, CollectionType::Items);
    showIf(enemiesTab, CollectionType::Enemies);
    showIf(achievementsTab, CollectionType::Challenges);
    itemsTab->menuItemTooltip->Hide();
    CheckOnLockedTabs();
}

void MainMenuCollectionScreen::CheckOnLockedTabs() {
    for (const auto& tab : std::initializer_list<Ref<MainMenuCollectionTab>>{enemiesTab, achievementsTab}) {
        // Runs on every Show, so isLocked keeps a tab from being locked twice.
        if (!tab->IsReached() && !tab->isLocked) tab->LockWithMessage(MainMenu::UnlockMessage(tab->UnlockLevel()));
    }
}

}  // namespace zolvane
