/*
 * Paints a piece of gear from its instance, with one tone for both card and level badge, and plays
 * the upgrade celebration on the shiny kind.
 */
#include "ui_ingame/widgets/gear_visual.h"

#include "meta/gear/gear_instance.h"
#include "ui_kit/kit.h"

namespace zolvane {

void GearVisual::Init(Shared<GearInstance> gear) {
    currentGearInstance = std::move(gear);
    Refresh();
}

void GearVisual::Refresh() {
    // Converts by number, so the rarities must keep the same order as the first values of Tone.
    const auto tone = static_cast<kit::Tone>(currentGearInstance->rarity);
    gearIcon->sprite = currentGearInstance->data->icon;
    bgImage->sprite = kit::Toned("card", tone);
    levelCartelBGImage->sprite = kit::Toned("disc", tone);
    levelText->SetText(ToText(currentGearInstance->level));
    // A refresh undoes any greying, so GreyOut has to come after it.
    SetGrey(false);
}

void GearVisual::SetGrey(bool grey) {
    bgImage->gray = levelCartelBGImage->gray = grey ? 1 : 0;
    gearIcon->color = grey ? kGray : kWhite;
    levelText->SetAlpha(grey ? 0.3f : 1);
}

void GearVisualShiny::Pulse() {
    const std::string pulseId = "PopupGearUpgrade";
    // Ends a pulse that is still waiting or running under this id, so that punches do not pile up.
    Tweens(pulseId).Kill();
    Tween::PunchScale(object, 0.35f, 0.7f, 1, 1).Delay(0.1f).Id(pulseId);
    Shine();
}

void GearVisualShiny::Shine() {
    for (const auto& sweep : {shine, iconShine}) {
        sweep->SetEnabled(true);
        sweep->Play();
    }
}

}  // namespace zolvane
