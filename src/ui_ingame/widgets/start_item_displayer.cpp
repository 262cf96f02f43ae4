/*
 * Copies the sprite of a hero's starting item and its backdrop into two images; the hero must have
 * a starting item.
 */
#include "ui_ingame/widgets/start_item_displayer.h"

#include "bag/items/item.h"
#include "foundation/stats/character_data.h"

namespace zolvane {

void StartItemDisplayer::Refresh(Shared<CharacterData> character) {
    icon->sprite = character->startingItem->spriteRenderer->sprite;
    background->sprite = character->StartItemBackground;
}

}  // namespace zolvane
