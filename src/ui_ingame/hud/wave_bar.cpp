/*
 * Drives the HUD's wave bar: ResetBar starts a wave with an empty fill, its number and its icons,
 * UpdateFill slides the fill, and GoToNextReward trades the first icon for the second. Init must
 * run before the first ResetBar, since the positions it records are where ResetBar puts both icon
 * holders back after a slide has moved one of them.
 */
#include "ui_ingame/hud/wave_bar.h"

#include "battle/field/level.h"
#include "battle/field/level_manager.h"
#include "battle/run/game_manager.h"
#include "foundation/boot/r.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/new_level_data.h"
#include "foundation/services/localization.h"

namespace zolvane {

std::string WaveNumberText() {
    const Ref<GameManager> game = R::get->game;
    if (game->inSocialMode) return ToText(game->currentWave + 1);
    // currentWave counts from zero: with currentWave 2 and a maxWave() of 10 this gives "3/10".
    return Format("{0}/{1}", game->currentWave + 1, R::get->levelManager->level->data->maxWave());
}

void WaveBar::Init() {
    iconContBasePos = iconCont->object->AnchoredPosition();
    iconCont2BasePos = iconCont2->object->AnchoredPosition();
}

void WaveBar::ResetBar(const std::vector<WaveBarIconType>& types) {
    Show();
    fillSlide.Kill();
    fillBar->fillAmount = 0;
    waveText->SetText(ReloadSceneSettings::pvpMode
                          ? Localization::GetTranslation("Pvp.round") + "  " + ToText(R::get->game->currentWave + 1)
                          : Localization::GetTranslation("Generic.Wave") + "  " + WaveNumberText());

    iconCont->alpha = 1;
    iconCont->object->SetAnchoredPosition(iconContBasePos);
    // The list needs at least one entry, since at() throws on an empty one. Entries after the
    // second are ignored.
    icon->sprite = SpriteOf(types.at(0));

    const bool hasSecond = types.size() > 1;
    iconCont2->object->SetAnchoredPosition(iconCont2BasePos);
    iconCont2->object->SetActive(hasSecond);
    // GoToNextReward turns this image off, so each reset has to turn it on again.
    iconCont2->object->Get<Image>()->SetEnabled(true);
    if (hasSecond) icon2->sprite = SpriteOf(types.at(1));

    Tween::PunchScale(object, 0.15f, 0.4f, 1);
}

Sprite WaveBar::SpriteOf(WaveBarIconType type) const {
    // With paid items the loot is a shop, and the upgrades come out of a chest.
    const bool swapped = RemoteConfigsLoader::PaidIGItems.usesPaidItems;
    switch (type) {
        case WaveBarIconType::End: return spriteEndWave;
        case WaveBarIconType::Chest: return swapped ? spriteShop : spriteChest;
        case WaveBarIconType::LuckyChest: return swapped ? spriteLuckyShop : spriteLuckyChest;
        case WaveBarIconType::Shop: return swapped ? spriteChest : spriteShop;
        case WaveBarIconType::Apocalypse: return spriteApocalypse;
        case WaveBarIconType::Trophy: return spriteTrophy;
    }
    return {};
}

void WaveBar::UpdateFill(float ratio) {
    // Without this, the earlier slide and the new one would both write fillAmount.
    fillSlide.Kill();
    fillSlide = Tween::Field(fillBar, &Image::fillAmount, ratio, 0.25f).Eased(Ease::Linear);
}

void WaveBar::GoToNextReward() {
    Show();
    Tween::Fade(iconCont, 0, 0.15f).Eased(Ease::InQuad);
    // The slide starts 0.1 s in, while the 0.15 s fade is still ending, and stops at the first
    // icon's recorded x.
    Tween::AnchoredMoveX(iconCont2->object, iconContBasePos.x, 0.4f).Delay(0.1f);
    iconCont2->object->Get<Image>()->SetEnabled(false);
}

}  // namespace zolvane
