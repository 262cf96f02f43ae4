#pragma once

#include "foundation/prelude.h"
#include "foundation/stats/gear_types.h"

namespace zolvane {

class GearInstance;

/// A piece of gear: its picture on a card in the colour of its rarity, with its level on a badge.
class GearVisual : public Component {
public:
    Ref<Image> gearIcon;
    Ref<Text> levelText;
    Ref<Image> bgImage;
    Ref<Image> levelCartelBGImage;
    Shared<GearInstance> currentGearInstance;

    void Init(Shared<GearInstance> gear);
    void Refresh();
    void GreyOut() { SetGrey(true); }
    void RemoveGrayOut() { SetGrey(false); }

private:
    void SetGrey(bool grey);
};

/// The same, able to celebrate.
class GearVisualShiny : public GearVisual {
public:
    Ref<engine::Shine> iconShine;
    Ref<engine::Shine> shine;

    void Pulse();
    void Shine();
};

Ref<GearVisual> BuildGearVisual(float side = 190);
Ref<GearVisualShiny> BuildGearVisualShiny(float side = 280);

}  // namespace zolvane
