/*
 * Gives the slots of the skill wheel their content and their light effects. A tier's Init clones
 * one row for each stat, and each row reads its level from the stats whenever it refreshes, so a
 * level must be raised there before OnUpgrade is called. Prize slots switch between three looks
 * instead. Both kinds share the highlight of WheelSlot, whose running tweens are completed before
 * a new effect sets its own alpha, scale and visibility.
 */
#include "ui_menu/skills/wheel_slots.h"

#include "foundation/boot/r.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/services/haptic_manager.h"
#include "foundation/services/localization.h"
#include "foundation/services/sound_manager.h"
#include "foundation/stats/skin_data.h"
#include "foundation/stats/stats_settings.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/skills/main_menu_upgrades.h"
#include "ui_menu/widgets/gift_reveal.h"

namespace zolvane {
namespace {

constexpr float kHighlightSeconds = 0.55f;
constexpr float kFadeOutSeconds = 0.2f;
constexpr float kSpinSeconds = 5;
constexpr int kUpgradeParticles = 8;

}  // namespace

// The scale runs on the highlight's object and the fade on the image itself, so both targets have
// to be completed.
void WheelSlot::StopHighlightTweens() const {
    Tweens(highlight->object).Complete();
    Tweens(highlight).Complete();
}

// Completing comes first, because a fade that was still running ends at alpha 0 and would undo the
// values set below. An instant highlight skips the growth and the punch but still gives the
// haptic.
void WheelSlot::Highlight(bool instant) {
    StopHighlightTweens();
    highlight->SetAlpha(1);
    highlight->object->SetActive(true);
    R::get->haptics->Haptic(HapticForce::Medium);
    highlight->object->SetLocalScale(instant ? 1 : 0);
    if (instant) return;
    Tween::Scale(highlight->object, 1, kHighlightSeconds).Eased(Ease::OutBack);
    Tween::PunchScale(object, 0.35f, kHighlightSeconds, 0, 0);
}

// The glow holds for the given time and then takes 0.2 s more to fade. A blink of 0.07 s is
// therefore gone after about 0.27 s, and quick blinks on neighbouring slots overlap.
void WheelSlot::Blink(float duration) {
    StopHighlightTweens();
    SoundManager::get->Play("talent_draw");
    R::get->haptics->Haptic(HapticForce::Light);
    highlight->SetAlpha(1);
    highlight->object->SetLocalScale(1);
    highlight->object->SetActive(true);
    Tween::PunchScale(object, 0.2f, duration, 0, 0).OnComplete([this] { FadeOutHighlight(kFadeOutSeconds); });
}

// The object is switched off only when the fade ends, or the glow would vanish at once.
void WheelSlot::FadeOutHighlight(float duration) {
    Tween::Fade(highlight, 0, duration).OnComplete([this] { highlight->object->SetActive(false); });
}

void MainMenuUpgradesItem::Init(StatType stat) {
    type = stat;
    const Shared<StatData> data = R::get->stats->GetStat(type);
    titleText->SetText(data->GetName());
    for (const Ref<Image>& icon : typeIcons) icon->sprite = data->icon;
    Refresh();
}

bool MainMenuUpgradesItem::IsMaxed() const {
    return R::get->stats->GetSkillLevel(type) == R::get->stats->GetStat(type)->levelMax;
}

// Level 0 shows the locked look, any higher level the unlocked one. At levelMax the check takes
// the place of the number.
void MainMenuUpgradesItem::Refresh() {
    const Shared<StatData> data = R::get->stats->GetStat(type);
    const int level = R::get->stats->GetSkillLevel(type);
    state = level > 0 ? CharacterUpgradeItemState::Unlocked : CharacterUpgradeItemState::Locked;
    if (IsMaxed()) bg->sprite = maxLevelPastille;
    maxLevelCheck->object->SetActive(IsMaxed());
    levelText->object->SetActive(!IsMaxed());
    levelText->SetText(ToText(level));
    lockedCont->SetActive(state == CharacterUpgradeItemState::Locked);
    unlockedCont->SetActive(state == CharacterUpgradeItemState::Unlocked);
    valueText->SetText("+" + ToText(data->GetSkillValue(level), "0.##") + (data->isPercent ? "%" : ""));
}

// A row lets its light fade out, while a prize slot drops it at once.
void MainMenuUpgradesItem::UnHighlight() {
    StopHighlightTweens();
    FadeOutHighlight(kFadeOutSeconds);
}

void MainMenuUpgradesItem::OnUpgrade() {
    for (const Ref<Image>& icon : typeIcons) {
        // An unfinished punch is completed first, so that quick upgrades in a row do not start
        // from a swollen icon.
        Tweens(icon->object).Complete();
        Tween::PunchScale(icon->object, 0.3f, 0.3f, 1, 1);
    }
    SoundManager::get->Play("talent_up");
    R::get->mainMenu->upgrades->ShowStatFX(type, object->Position(), kUpgradeParticles);
    Refresh();
}

// Replaces the rows of any earlier call. The returned reference is to the tier's own list, whose
// rows are destroyed by the next call.
const std::vector<Ref<MainMenuUpgradesItem>>& MainMenuUpgradeItemsRarityCont::Init(const std::vector<StatType>& types) {
    for (const auto& item : std::exchange(items, {})) item->object->Destroy();
    titleText->SetText(Localization::GetTranslation("GearStat." + EnumName(tier)));
    for (const StatType type : types) {
        const Ref<Object> line = lines.at(Count(items) / maxItemsPerLine);
        line->SetActive(true);
        items.push_back(Clone(itemPrefab, line));
        items.back()->object->name = EnumName(type);
        items.back()->Init(type);
    }
    FitLastLine();
    return items;
}

void MainMenuUpgradeItemsRarityCont::FitLastLine() {
    const auto rows = static_cast<float>(Count(items) % maxItemsPerLine);
    // Nothing to fit when the last line is full. This also catches a tier without stats, where
    // there is no last row to ask for.
    if (rows == 0) return;
    const float spacing = lines.front()->Get<LinearLayout>()->spacing;
    items.back()->object->Parent()->SetWidth(items.front()->object->Size().x * rows + (spacing * rows - 1));
}

void MainMenuUpgradeItemsRarityCont::Refresh() {
    for (const auto& item : items) item->Refresh();
}

// A skin takes precedence, and the currency is read only when there is none. Item skins are
// announced as a variant, other skins as a new skin.
void MainMenuUpgradesItemPrize::Init(const SkillWheelPrize& prize) {
    if (prize.skin) {
        ShowSkinIcon(skinPortrait, prize.skin);
        skinText->SetText(Localization::GetTranslation(prize.skin.As<ItemSkinData>() ? "Generic.NewVariantUnlocked"
                                                                                     : "Generic.NewSkinUnlocked"));
    } else {
        titleText->SetText("x" + ToText(prize.currency.amount));
        currencyIcon->sprite = R::get->economyManager->GetCurrency(prize.currency.currency).icon;
    }
    ShowLook(prize.skin ? skinCont : currencyCont);
}

// The previous spin never ends by itself, so it is killed before the new look starts its own.
// Turning from -180 to 180 degrees at even speed ends at the angle where it began, so the loop
// shows no jump. The slot comes out unlit.
void MainMenuUpgradesItemPrize::ShowLook(Ref<Object> look) {
    for (const Ref<Object>& each : {currencyCont, skinCont, jackpotCont}) each->SetActive(each == look);
    const Ref<Object> bg = look->Find("bg");
    animationBackgroundTween.Kill();
    bg->SetLocalRotation({0, 0, -180});
    animationBackgroundTween =
        Tween::LocalRotate(bg, {0, 0, 180}, kSpinSeconds, Turn::Full).Eased(Ease::Linear).Loops(kEndless);
    UnHighlight();
}

void MainMenuUpgradesItemPrize::UnHighlight() {
    StopHighlightTweens();
    highlight->object->SetActive(false);
}

}  // namespace zolvane
