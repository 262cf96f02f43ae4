/*
 * Presents unlocked skins one after another over a dimmed background. Show keeps the skins still
 * to come in a list, sets the picture and starts the timed reveal, and ClickNext takes the next
 * skin or hides the screen when none is left. Init must run before the first Show, as it records
 * the overlay's alpha that the reveal fades to.
 */
#include "ui_menu/wardrobe/skin_unlocked_screen.h"

#include "foundation/services/localization.h"
#include "foundation/services/sound_manager.h"
#include "foundation/stats/skin_data.h"
#include "ui_ingame/widgets/hero_portrait.h"
#include "ui_menu/widgets/gift_reveal.h"

namespace zolvane {
namespace {

constexpr const char* kRevealTween = "AnimUnlockItemScreen";

// The shared id lets Hide finish these tweens together with the fades.
void GrowIn(Ref<Object> object, float seconds) {
    object->SetActive(true);
    object->SetLocalScale(0);
    Tween::Scale(object, 1, seconds).Eased(Ease::OutBack).Id(kRevealTween);
}

}  // namespace

void MainMenuSkinUnlockedScreen::Init() {
    // Has to be read before Hide, which sets the alpha to 0.
    overlayAlpha = overlay->color.a;
    Hide();
}

void MainMenuSkinUnlockedScreen::Hide() {
    // Completed before the alpha is cleared, since a fade still running would end at the full dim.
    Tweens(kRevealTween).Complete();
    overlay->SetAlpha(0);
    object->SetActive(false);
}

void MainMenuSkinUnlockedScreen::Show(std::vector<Shared<SkinData>> skins) {
    if (skins.empty()) return;
    itemsLeftToShow = std::move(skins);
    Show(itemsLeftToShow.front());
}

// The skin is taken by value because the caller may pass the list's own front, which the erase
// removes. Every copy of it goes, so a duplicate is not shown again.
void MainMenuSkinUnlockedScreen::Show(Shared<SkinData> skin) {
    std::erase(itemsLeftToShow, skin);
    ShowPicture(skin);
    object->SetActive(true);
    StopAllSequences();
    Run(Reveal());
}

void MainMenuSkinUnlockedScreen::ClickNext() {
    if (itemsLeftToShow.empty()) return Hide();
    Show(itemsLeftToShow.front());
}

void MainMenuSkinUnlockedScreen::ShowPicture(Shared<SkinData> skin) {
    const auto heroSkin = skin.As<CharacterSkinData>();
    heroPortrait->object->SetActive(static_cast<bool>(heroSkin));
    itemIcon->SetEnabled(!heroSkin);
    heroSkin ? heroPortrait->Setup(heroSkin) : ShowSkinIcon(itemIcon, skin);
    nameText->SetText(Localization::GetTranslation(skin.As<ItemSkinData>() ? "Generic.NewVariantUnlocked"
                                                                           : "Generic.NewSkinUnlocked"));
}

// The name comes at 0.25 s, cont with the sound at 0.45 s and the button at 0.65 s. The parts are
// hidden first because they are still up from the skin before.
Sequence MainMenuSkinUnlockedScreen::Reveal() {
    for (const Ref<Object>& part : {buttonNext, nameText->object, cont}) part->SetActive(false);
    Tween::Fade(overlay, overlayAlpha, 0.2f).Id(kRevealTween);
    co_await Seconds(0.25f);
    GrowIn(nameText->object, 0.3f);
    nameText->SetAlpha(0);
    Tween::Fade(nameText, 1, 0.2f).Id(kRevealTween);
    co_await Seconds(0.2f);
    SoundManager::get->Play("reward");
    GrowIn(cont, 0.5f);
    co_await Seconds(0.2f);
    GrowIn(buttonNext, 0.3f);
}

}  // namespace zolvane
