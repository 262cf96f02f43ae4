/*
 * Closes the bestiary introduction, moves the menu to the Battle screen and opens the collection
 * on its enemies.
 */
#include "ui_menu/popups/feature_tutorials.h"

#include "foundation/boot/r.h"
#include "ui_menu/collection/collection_screen.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/frame/main_menu_horizontal_scroll.h"
#include "ui_menu/frame/main_menu_tab_bar.h"
#include "ui_menu/map/main_menu_map.h"

namespace zolvane {

void PopupBestiaryTuto::OnClickGoToBestiary() {
    Hide();
    // The tab's enum value doubles as the screen index, so the two orders have to agree.
    R::get->mainMenu->horizontalScroll->ScrollToScreen(static_cast<int>(MainMenuButtonTabType::Battle));
    R::get->mainMenu->map->collectionScreen->Show(CollectionType::Enemies);
}

}  // namespace zolvane
