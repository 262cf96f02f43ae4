/*
 * Keeps a hero's bar in step with its life, shield and buffs. Damage and healing both pass through
 * RefreshLife, which ends the running slides before new ones start and updates the number, the
 * colour and one buff icon. Init must come first, since these updates and the tween ids read the
 * hero.
 */
#include "ui_ingame/bars/character_ui.h"

#include "bag/items/item_types.h"
#include "battle/fighters/hero.h"
#include "battle/run/boosters_manager.h"
#include "foundation/boot/r.h"
#include "foundation/stats/stats_settings.h"
#include "meta/passives/hero_passive_manager.h"

namespace zolvane {
namespace {

constexpr char kLifeTween[] = "TweenLifebarCharacter";
constexpr char kShieldTween[] = "TweenShieldValueCharacter";
constexpr float kSlideSeconds = 0.3f;
constexpr float kTrailDelay = 0.15f;
constexpr float kShieldPunch = 0.3f;

std::string BuffAmountText(float value, BuffDurationType duration) {
    switch (duration) {
        // A wave buff of 12.4 reads "+12%", and a timed one of 3.5 reads "3.5s". Other durations
        // give an empty text.
        case BuffDurationType::Wave: return Format("+{0}%", RoundToInt(value));
        case BuffDurationType::Seconds: return ToText(value, "0.0") + "s";
        default: return {};
    }
}

}  // namespace

void ItemBuffIcon::Setup(StatType type, float value, BuffDurationType duration) const {
    object->SetActive(value != 0);
    // Leaves before the stat is looked up, because an unused place comes with StatType::Empty.
    if (value == 0) return;
    const Shared<StatData> stat = R::get->stats->GetStat(type);
    image->sprite = stat->icon;
    amountText->color = stat->buffFontMat;
    amountText->object->SetActive(value != ItemBuffIconInfo::kNoAmount);
    amountText->SetText(BuffAmountText(value, duration));
}

void CharacterUI::Init(Ref<Hero> heroSource) {
    // Set up a second time, the fill may already have the passive's colour.
    if (!hero) baseLifebarColor = fill->color;
    // Must be set before RefreshLifebarColor below, which asks the hero's passives for a colour.
    hero = heroSource;
    HideShield();
    lifeText->SetText(ToText(hero->maxLife));
    reviveBoosterIcon->object->SetActive(R::get->boostersManager->HasActiveBooster(BoosterType::ExtraLife));
    SetupItemsBuffs({});
    RefreshLifebarColor(/*atFullLife=*/true);
    doctorSicklyBoost.object->SetActive(false);
}

void CharacterUI::UpdateLifebar(float ratio, bool instant) {
    RefreshLife();
    fill->fillAmount = ratio;
    if (instant) {
        fillWhite->fillAmount = ratio;
    } else {
        // The red fill has already jumped to the new ratio; the trail waits 0.15 s and then takes
        // 0.3 s to catch up, which shows the size of the hit.
        Tween::Field(fillWhite, &Image::fillAmount, ratio, kSlideSeconds).Delay(kTrailDelay).Id(IdOf(kLifeTween));
    }
}

void CharacterUI::HealLifeBar(float ratio) {
    RefreshLife();
    // Unlike damage, healing slides both bars together, so no white gap shows. They share one id,
    // so RefreshLife ends both.
    for (const Ref<Image>& bar : {fill, fillWhite}) {
        Tween::Field(bar, &Image::fillAmount, ratio, kSlideSeconds).Id(IdOf(kLifeTween));
    }
}

void CharacterUI::RefreshLife() {
    Tweens(IdOf(kLifeTween)).Kill();
    lifeText->SetText(ToText(hero->currentLife.Value()));
    RefreshLifebarColor(hero->IsMaxLife());
    SetupDoctorSicklyBuff(hero->passiveManager->GetDoctorSicklyBuffIconInfo(), BuffDurationType::Wave);
}

void CharacterUI::RefreshLifebarColor(bool atFullLife) {
    Color special;
    // The special colour is used only at full life and only if the passive supplies it; otherwise
    // the bar returns to the colour saved at the first Init.
    SetLifebarColor(atFullLife && hero->passiveManager->ShouldHaveSpecialMaxLifeColor(special) ? special
                                                                                               : baseLifebarColor);
}

void CharacterUI::ShowShield() {
    shield->object->Parent()->SetActive(true);
}

void CharacterUI::HideShield() {
    shield->object->Parent()->SetActive(false);
}

void CharacterUI::AddShield(int shieldValue) {
    if (shieldValue > 0) PunchShield(shieldValue, kShieldPunch);
}

void CharacterUI::RemoveShield(int shieldValue) {
    // A total of 30 is shown with an inward punch; at 0 or below the whole display goes away
    // without one.
    shieldValue > 0 ? PunchShield(shieldValue, -kShieldPunch) : HideShield();
}

void CharacterUI::PunchShield(int shieldValue, float punch) {
    ShowShield();
    Tweens(IdOf(kShieldTween)).Kill();
    shieldText->SetText(ToText(shieldValue));
    Tween::PunchScale(shieldText->object, punch, 0.4f, 1).Id(IdOf(kShieldTween));
}

void CharacterUI::SetupItemsBuffs(const std::vector<ItemBuffIconInfo>& buffs) {
    for (size_t i = 0; i < itemBuffsIcons.size(); ++i) {
        // Places beyond the list get an empty info, whose value of 0 hides them: two buffs on four
        // places clear the last two. Buffs beyond the number of places are not shown.
        const ItemBuffIconInfo buff = i < buffs.size() ? buffs[i] : ItemBuffIconInfo{};
        itemBuffsIcons[i].Setup(buff.type, buff.value, buff.duration);
    }
}

void CharacterUI::SetupDoctorSicklyBuff(const ItemBuffIconInfo& info, BuffDurationType duration) {
    // The duration argument decides the format, and info.duration is not read. RefreshLife passes
    // Wave, so the amount is a percentage.
    doctorSicklyBoost.Setup(info.type, info.value, duration);
}

std::string CharacterUI::IdOf(std::string_view prefix) const {
    // The suffix keeps the player's tweens apart from those of a hero that is not the player, so
    // ending one bar's slide leaves the other's running.
    return std::string(prefix) + ToText(hero->isPlayer);
}

}  // namespace zolvane
