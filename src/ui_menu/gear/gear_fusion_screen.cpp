/*
 * Runs the fusion screen from a single list, currentTryToFuse. A tap in the grid fills it with a
 * piece and its copies, ShowSelection redraws the entries, the slots, the preview and the button
 * from it, and the fuse button passes it to the gear manager. Refresh empties the selection.
 */
#include "ui_menu/gear/gear_fusion_screen.h"

#include "foundation/boot/r.h"
#include "foundation/services/sound_manager.h"
#include "meta/gear/gear_instance.h"
#include "meta/gear/gear_manager.h"
#include "ui_kit/buttons.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/gear/main_menu_gear.h"

namespace zolvane {
namespace {

void ShowIn(MainMenuGearSlot& slot, const Shared<GearInstance>& gear) {
    // An empty slot keeps its earlier gearSlot, since there is no piece to take one from.
    if (gear) slot.gearSlot = gear->data->slot;
    slot.Init(gear);
}

Shared<GearInstance> PreviewOf(const GearInstance& input) {
    // Needs a rarity that has a next one; the first test given to the grid in Init fails for
    // Legendary pieces.
    const auto nextRarity = static_cast<GearRarity>(static_cast<int>(input.rarity) + 1);
    return MakeShared<GearInstance>(input.level, nextRarity, input.data, GearInstance::kNotOwned);
}

}  // namespace

void MainMenuGearFusionScreen::Init() {
    grid->Init([](const GearInstance& gear) { return gear.rarity != GearRarity::Legendary; }, MainMenuGear::IsFusable,
               {}, [this](Shared<GearInstance> gear) { AddGearToFuse(gear); });
    Hide();
}

void MainMenuGearFusionScreen::Show() {
    // Must come first, because Refresh returns at once while the object is inactive.
    object->SetActive(true);
    Refresh();
}

void MainMenuGearFusionScreen::Refresh() {
    if (!object->IsActiveSelf()) return;
    currentTryToFuse.clear();
    grid->Refresh();
    ShowSelection();
}

void MainMenuGearFusionScreen::AddGearToFuse(Shared<GearInstance> gear) {
    currentTryToFuse = {gear};
    for (const Shared<GearInstance>& other : R::get->gearManager->allOwnedGear) {
        // The tapped piece is already in the list, so its own ID is left out. With three slots and
        // five equal pieces, the tapped one and the first two others are taken.
        const bool isCopy = other->ID != gear->ID && other->data->ID == gear->data->ID && other->rarity == gear->rarity;
        if (isCopy && !IsSelectionComplete()) currentTryToFuse.push_back(other);
    }
    ShowSelection();
}

void MainMenuGearFusionScreen::ShowSelection() {
    for (const Ref<MainMenuGearButton>& entry : grid->gearButtons) {
        if (entry->gearInstance) Contains(currentTryToFuse, entry->gearInstance) ? entry->Disable() : entry->Enable();
    }
    for (int index = 0; index < Count(fusionSlots); ++index) {
        ShowIn(*fusionSlots[index], index < Count(currentTryToFuse) ? currentTryToFuse[index] : nullptr);
    }
    ShowIn(*resultSlot, IsSelectionComplete() ? PreviewOf(*currentTryToFuse.front()) : nullptr);
    IsSelectionComplete() ? fuseButton->Enable() : fuseButton->Disable();
}

void MainMenuGearFusionScreen::OnClickButtonFuse() {
    if (!IsSelectionComplete()) return;
    // Empties the selection while handing it over, so another tap stops at the check above.
    R::get->gearManager->Fuse(std::exchange(currentTryToFuse, {}));
    SoundManager::get->Play("merge_2");
    Tween::PunchScale(resultSlot->object, 0.3f, 0.4f, 1, 1);
    R::get->mainMenu->gear->Refresh();
}

}  // namespace zolvane
