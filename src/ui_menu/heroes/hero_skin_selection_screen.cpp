/*
 * Runs a looping carousel of skins with four portraits: three in view and a hidden one that
 * carries the skin leaving view. Show lists the hero's skins and starts at the worn one, Turn
 * moves by one, and both go through SetToSkinIndex, which ends in ShowActions to pick the control
 * under the skin. The list and the current index are shared by all of this, so Show must have run
 * before anything reads a skin.
 */
#include "ui_menu/heroes/hero_skin_selection_screen.h"

#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/game_settings.h"
#include "foundation/services/localization.h"
#include "foundation/stats/character_data.h"
#include "foundation/stats/skin_data.h"
#include "ui_ingame/widgets/hero_portrait.h"
#include "ui_kit/buttons.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/heroes/hero_widgets.h"
#include "ui_menu/heroes/main_menu_heroes.h"
#include "ui_menu/map/main_menu_map.h"
#include "ui_menu/wardrobe/wardrobe_screen.h"
#include "ui_menu/widgets/not_available_popup.h"

namespace zolvane {
namespace {

// These values index both portraits and places. The first three run left to right, so seat -
// kMiddle gives -1, 0 and 1, the offset from the current skin.
enum Seat { kLeft, kMiddle, kRight, kBack, kSeats };
constexpr float kTurnSeconds = 0.2f;

// Tweens run on both the portrait and its object, so both are killed first; one left from an
// earlier turn would drag the portrait off its place again.
void SetSkinToRefInstant(Ref<HeroPortrait> portrait, const MainMenuHeroSkinSelectionScreen::Place& place) {
    Tweens(portrait).Kill();
    Tweens(portrait->object).Kill();
    portrait->object->SetAnchoredPosition(place.position);
    portrait->object->SetLocalScale(place.scale);
    portrait->SetColor(place.color);
}

// It kills no running tweens itself and relies on Turn having just done so through
// SetSkinToRefInstant.
void TweenSkinToRef(Ref<HeroPortrait> portrait, const MainMenuHeroSkinSelectionScreen::Place& place) {
    Tween::AnchoredMove(portrait->object, place.position, kTurnSeconds).Eased(place.ease);
    Tween::Scale(portrait->object, place.scale, kTurnSeconds).Eased(place.ease);
    portrait->DoColor(place.color, kTurnSeconds, place.ease);
}

}  // namespace

void MainMenuHeroSkinSelectionScreen::Init() {
    // The skin on show may have been bought or worn in the wardrobe, which opens over this screen.
    R::get->mainMenu->map->wardrobeScreen->onHidden.Add(this, [this] {
        // Before the first Show there is no hero and no skin for ShowActions to read.
        if (object->IsActiveSelf()) ShowActions();
    });
}

void MainMenuHeroSkinSelectionScreen::Show(Shared<CharacterData> hero) {
    object->SetActive(true);
    currentCharacter = hero;
    heroNameText->SetText(hero->Name());
    ListSkins();
    const auto worn = std::ranges::find(skinsInfos, hero->GetCurrentSkin(), &SkinInfo::data);
    // The index may come from a hero with more skins: 6 in a list of 5 falls back to 0. It is used
    // only when the worn skin is not listed.
    const int kept = currentSkinIndex < Count(skinsInfos) ? currentSkinIndex : 0;
    SetToSkinIndex(worn == skinsInfos.end() ? kept : static_cast<int>(worn - skinsInfos.begin()), true);
    heroScrollMenu->Refresh(HeroButtonTab::HeroMenuEnum::Skin, hero);
}

void MainMenuHeroSkinSelectionScreen::Hide() {
    R::get->mainMenu->heroes->Refresh();
    object->SetActive(false);
}

void MainMenuHeroSkinSelectionScreen::ListSkins() {
    const std::vector<int>& levels = R::get->GS->charactersSkinUnlockLevels;
    skinsInfos.clear();
    // The two lists may differ in length, so only the shared part is read. A level of -1 leaves
    // its skin out: levels 0, -1, 4 list the first and third skins.
    for (int index = 0; index < std::min(Count(levels), Count(currentCharacter->levelUnlockedSkins)); ++index) {
        if (levels[index] != -1)
            skinsInfos.push_back({currentCharacter->levelUnlockedSkins[index], false, levels[index]});
    }
    for (const auto& skin : currentCharacter->specialSkins) skinsInfos.push_back({skin, true});
}

const MainMenuHeroSkinSelectionScreen::SkinInfo& MainMenuHeroSkinSelectionScreen::SkinAt(int index) const {
    const int count = Count(skinsInfos);
    // The second modulo handles negative indexes, where % keeps the sign: with 5 skins, -1 becomes
    // -1 + 5 = 4. The list must not be empty, as its count is the divisor.
    return skinsInfos.at((index % count + count) % count);
}

void MainMenuHeroSkinSelectionScreen::Turn(int step) {
    const int index = (currentSkinIndex + step + Count(skinsInfos)) % Count(skinsInfos);
    // Each portrait is given its new skin and set one seat back, from where it slides home.
    portraits.at(kBack)->Setup(SkinAt(index - 2 * step).data);
    // With step 1 the left portrait starts in the middle, the middle one on the right, the right
    // one at the back and the back one on the left. As their skins shift the other way, the
    // picture is unchanged until the tweens start. Adding kSeats keeps seat 0 with step -1 from
    // going below zero: it gives 3.
    for (int seat = 0; seat < kSeats; ++seat)
        SetSkinToRefInstant(portraits.at(seat), places.at((seat + step + kSeats) % kSeats));
    SetToSkinIndex(index, false);
}

void MainMenuHeroSkinSelectionScreen::SetToSkinIndex(int index, bool instant) {
    currentSkinIndex = index;
    // The back portrait is left out because Turn has already given it the skin that is leaving
    // view. With a single skin, all three show the same one.
    for (const int seat : {kLeft, kMiddle, kRight}) portraits.at(seat)->Setup(SkinAt(index + seat - kMiddle).data);
    for (int seat = 0; seat < kSeats; ++seat)
        (instant ? SetSkinToRefInstant : TweenSkinToRef)(portraits.at(seat), places.at(seat));
    skinNameText->SetText(Localization::GetTranslation(SkinAt(index).data->fullName_key));
    ShowActions();
}

/// The portrait that stands lowest is nearest.
void MainMenuHeroSkinSelectionScreen::Update() {
    // Checked on every update because the heights cross during a turn, and the portrait coming to
    // the middle must then pass in front. At rest the middle place has the lowest y.
    std::ranges::min(portraits, {}, [](const Ref<HeroPortrait>& portrait) {
        return portrait->object->AnchoredPosition().y;
    })->object->SetAsLastSibling();
}

void MainMenuHeroSkinSelectionScreen::ShowActions() {
    const auto& [skin, isSpecial, levelUnlock] = SkinAt(currentSkinIndex);
    // Everything is hidden first, since each path below turns on just one of the four. A locked
    // hero is tested first and hides even the state of skins already unlocked.
    for (const Ref<Object>& action :
         {selectButton, selectedFakeButton, redirectButton->object, unlockConditionText->object})
        action->SetActive(false);

    if (!currentCharacter->IsUnlocked()) return ShowCondition(Localization::GetTranslation("Heroes.CharacterLocked"));
    if (currentCharacter->IsSkinUnlocked(skin->ID)) {
        // Read before the skin is marked as seen below, or the dot would miss the one visit it is
        // meant for.
        const bool isNew = currentCharacter->NeedsNotificationForSkin(skin->ID);
        (skin->ID == currentCharacter->GetCurrentEquippedSkinID() ? selectedFakeButton : selectButton)->SetActive(true);
        selectedButtonNotif->SetActive(isNew);
        if (isNew) currentCharacter->MarkSkinAsSeenAfterUnlock(skin->ID);
    } else if (!isSpecial) {
        // The hero's level is shown from 1 wherever the player reads it.
        ShowCondition(Format(Localization::GetTranslation("Heroes.UnlockSkin"), levelUnlock + 1));
    } else if (!skin->IsPurchasable()) {
        ShowCondition(skin->GetNotUnlockableMessage());
    } else {
        redirectButton->object->SetActive(true);
        IsWardrobeOpen() ? redirectButton->Enable() : redirectButton->Disable();
        // Kept tappable even after Disable, so that a tap while the wardrobe is shut reaches
        // OnClickRedirectionButton, which then shows the unlock message.
        redirectButton->button->interactable = true;
    }
}

void MainMenuHeroSkinSelectionScreen::ShowCondition(const std::string& text) {
    unlockConditionText->object->SetActive(true);
    unlockConditionText->SetText(text);
}

bool MainMenuHeroSkinSelectionScreen::IsWardrobeOpen() {
    // maxLevelGlobal counts from 0 and unlockLevel from 1: an unlockLevel of 5 is met at a
    // maxLevelGlobal of 4.
    return R::get->maxLevelGlobal + 1 >= RemoteConfigsLoader::WardrobeConfig.unlockLevel;
}

void MainMenuHeroSkinSelectionScreen::OnClickRedirectionButton() {
    if (!IsWardrobeOpen())
        return notAvailablePopup->ShowPopupMessageOnClick(
            MainMenu::UnlockMessage(RemoteConfigsLoader::WardrobeConfig.unlockLevel));
    R::get->mainMenu->map->wardrobeScreen->ShowAtSkin(SkinAt(currentSkinIndex).data);
}

void MainMenuHeroSkinSelectionScreen::OnClickSelectButton() {
    // Equipping comes first because ShowActions compares against the equipped skin to swap Select
    // for Selected.
    currentCharacter->EquipSkin(SkinAt(currentSkinIndex).data->ID);
    R::get->mainMenu->heroes->Refresh();
    ShowActions();
}

}  // namespace zolvane
