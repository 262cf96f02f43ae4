#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class ButtonCool;
class GearGrid;
class GearInstance;
class MainMenuGearSlot;

/// Trades copies of one piece of gear for one of the next rarity. A tap on a piece gathers its copies.
///
/// Its slots take no taps: they show a selection and a preview, which are nothing to equip or upgrade.
class MainMenuGearFusionScreen : public Component {
public:
    static constexpr int kPiecesToFuse = 3;

    std::vector<Ref<MainMenuGearSlot>> fusionSlots;
    Ref<MainMenuGearSlot> resultSlot;
    Ref<ButtonCool> fuseButton;
    Ref<GearGrid> grid;

    /// Leaves it hidden.
    void Init();
    void Show();
    void Hide() { object->SetActive(false); }
    void Refresh();
    void OnClickButtonFuse();

private:
    void AddGearToFuse(Shared<GearInstance> gear);
    void ShowSelection();
    bool IsSelectionComplete() const { return Count(currentTryToFuse) == Count(fusionSlots); }

    /// The piece tapped comes first.
    std::vector<Shared<GearInstance>> currentTryToFuse;
};

Ref<MainMenuGearFusionScreen> BuildMainMenuGearFusionScreen();

}  // namespace zolvane
