/*
 * Shows one contender of a PvP round in two forms that share the same fields. The short `Refresh`
 * sets hero, name and level; the long one calls it and then adds the result. `AnimateLoss` tips
 * and greys the hero, and the long `Refresh` undoes both.
 */
#include "ui_ingame/pvp/pvp_player_ui.h"

#include "foundation/services/localization.h"
#include "ui_ingame/pvp/pvp_texts.h"
#include "ui_ingame/widgets/hero_portrait.h"

namespace zolvane {

namespace {

/// The bot is mirrored, so that the two face each other.
Vec3 Pose(bool isPlayer, float lean) {
    return {0, isPlayer ? 0 : 180, lean};
}

}  // namespace

void PvpPlayerUI::Refresh(Shared<CharacterSkinData> skin, const std::string& name, int level) {
    heroPortrait->Setup(skin);
    for (const auto& text : playerNameTexts) text->SetLiteralText(name);
    for (const auto& text : levelTexts) text->SetText(Numbered("Generic.Level", level));
    // No damage is known before a round; the longer overload turns the text back on after this
    // call.
    if (damageDoneText) damageDoneText->object->SetActive(false);
}

void PvpPlayerUI::Refresh(bool isPlayer, Shared<CharacterSkinData> skin, const std::string& name, int level, bool win,
                          int damageDone) {
    // The card counts levels from 1; the banner before the round shows the stored value.
    Refresh(skin, name, level + 1);
    if (winDock) winDock->SetActive(win);
    if (looseDock) looseDock->SetActive(!win);
    // A fall left over from an earlier loss would go on turning the hero after the pose is reset,
    // so it is stopped first.
    Tweens(heroPortrait->object).Kill();
    heroPortrait->object->SetLocalRotation(Pose(isPlayer, 0));
    heroPortrait->SetColor(kWhite);
    if (damageDoneText) {
        damageDoneText->object->SetActive(true);
        damageDoneText->SetText(Format(Localization::GetTranslation("Pvp.DamageDone"), damageDone));
    }
}

void PvpPlayerUI::AnimateLoss(bool isPlayer) {
    // The lean is added to the facing: the player falls to {0, 0, 50}, the bot to {0, 180, 50}.
    Tween::LocalRotate(heroPortrait->object, Pose(isPlayer, 50), 0.4f).Delay(0.1f).Eased(Ease::OutBack);
    heroPortrait->SetColor(kGray);
}

}  // namespace zolvane
