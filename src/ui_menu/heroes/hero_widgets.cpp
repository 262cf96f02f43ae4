/*
 * Fills the widgets shared by the hero screens from a hero's data and switches between the
 * sub-screens. None of these widgets watches the hero, so a change shows only after a Refresh
 * call. The tabs and the info cartel also keep the hero they were given, because a later tap or
 * stat update works on it without being passed one.
 */
#include "ui_menu/heroes/hero_widgets.h"

#include "foundation/boot/r.h"
#include "foundation/economy/costs_economy_data.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/localization.h"
#include "foundation/stats/character_data.h"
#include "meta/passives/character_passive_data.h"
#include "ui_ingame/widgets/hero_portrait.h"
#include "ui_ingame/widgets/start_item_displayer.h"
#include "ui_ingame/widgets/stat_cartel.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/heroes/hero_details_menu.h"
#include "ui_menu/heroes/hero_skill_tree.h"
#include "ui_menu/heroes/hero_skin_selection_screen.h"

namespace zolvane {
namespace {

// The three screens are passed as their own types, so use must be a generic callable that compiles
// for each of them. A new menu value needs a case here, or its tab will do nothing.
template <class Use>
void WithSubScreen(HeroButtonTab::HeroMenuEnum which, Use use) {
    const MainMenu& menu = *R::get->mainMenu;
    switch (which) {
        case HeroButtonTab::HeroMenuEnum::Character: return use(*menu.heroDetailsMenu);
        case HeroButtonTab::HeroMenuEnum::SkillTree: return use(*menu.upgradeHeroScreen);
        case HeroButtonTab::HeroMenuEnum::Skin: return use(*menu.skinSelectionScreen);
    }
}

}  // namespace

void HeroShardsSlider::Refresh(Shared<CharacterData> hero) {
    const Ref<EconomyManager> wallet = R::get->economyManager;
    const int owned = wallet->GetValue(hero->ascendCurrency);
    const int price = wallet->CostsEconomy()->GetCharacterTokensAscendPrice(hero->AscendLevel());
    // Being full also covers a price of 0, which would otherwise be the divisor below. Short of
    // that, 30 owned at a price of 40 fills 0.75 of the bar.
    const bool full = hero->IsAscendMaxed() || owned >= price;
    currencyIcon->sprite = wallet->GetCurrency(hero->ascendCurrency).icon;
    currencyAmount->SetText(hero->IsAscendMaxed() ? ToText(owned) : Format("{0}/{1}", owned, price));
    ascendSlider->color = hero->IsUnlocked() ? colorUnlocked : colorLocked;
    ascendSlider->fillAmount = full ? 1 : static_cast<float>(owned) / static_cast<float>(price);
    fullBar->SetActive(full);
}

bool HeroButtonTab::IsLocked() const {
    return menuEnum == HeroMenuEnum::SkillTree && !SaveManager::get->HasReceivedFirstHeroToken();
}

void HeroButtonTab::Refresh(HeroMenuEnum menu, Shared<CharacterData> hero) {
    currentMenu = menu;
    currentHero = hero;
    // menu is the sub-screen now open, while menuEnum is the one this tab leads to.
    highlighter->SetActive(menu == menuEnum);
    icon->gray = IsLocked() ? 1 : 0;
    lockBadge->SetActive(IsLocked());
    const bool hasNews = (menuEnum == HeroMenuEnum::Character && hero->IsAscendable()) ||
                         (menuEnum == HeroMenuEnum::SkillTree && !IsLocked() && hero->IsUpgradeable());
    // The open tab gets no dot, since the player is already looking at what it would announce.
    notif->SetActive(hasNews && menu != menuEnum);
}

void HeroButtonTab::OnClicked() {
    if (IsLocked()) return R::get->mainMenu->ShowMessage(Localization::GetTranslation("Menu.LockedTab.HeroToken"));
    // The screen to close and the hero to pass on come from the last Refresh, so the strip must be
    // refreshed before it can be tapped. Tapping the open tab hides its screen and shows it again.
    WithSubScreen(currentMenu, [](auto& screen) { screen.Hide(); });
    WithSubScreen(menuEnum, [this](auto& screen) { screen.Show(currentHero); });
}

void HeroScrollMenu::Refresh(HeroButtonTab::HeroMenuEnum menu, Shared<CharacterData> hero) {
    for (const Ref<HeroButtonTab>& tab : buttons) tab->Refresh(menu, hero);
}

// The hero is stored first because the helpers read it from the member, and the first row gets its
// stat type before RefreshRows fills it.
void HeroInfosCartel::Refresh(Shared<CharacterData> hero) {
    currentCharacterData = hero;
    nameText->SetText(hero->Name());
    statCartel1->SetType(hero->stat1);
    RefreshCharacter();
    RefreshLevel(false);
    RefreshRows();
}

void HeroInfosCartel::RefreshCharacter() {
    heroPortrait->Setup(currentCharacterData->GetCurrentSkin());
    startingItemDisplayer->Refresh(currentCharacterData);
}

void HeroInfosCartel::RefreshLevel(bool pulse) {
    levelText->SetText(currentCharacterData->IsUnlocked() ? Localization::GetTranslation("Generic.Level") + " " +
                                                                ToText(currentCharacterData->Level() + 1)
                                                          : Localization::GetTranslation("Generic.Locked"));
    if (!pulse) return;
    // A punch still running is completed first, so that the new one starts from the resting scale
    // and not from a swollen one.
    Tweens(levelText->object).Complete();
    Tween::PunchScale(levelText->object, 0.3f, 0.4f, 1, 1);
}

void HeroInfosCartel::RefreshRows() {
    for (const Ref<StatCartel>& row : {statCartel1, statCartelDamage, statCartelMaxHealth}) {
        row->SetCharacter(currentCharacterData);
        row->Refresh();
    }
}

Ref<StatCartel> HeroInfosCartel::RowOf(StatType stat) const {
    // The fixed rows are searched before the signature one, so if a hero's signature stat is
    // damage or health, the fixed row answers. A stat without a row gives null, which callers test
    // for.
    return FindFirst(std::vector{statCartelMaxHealth, statCartelDamage, statCartel1},
                     [stat](const Ref<StatCartel>& row) { return row->type == stat; });
}

void HeroInfosCartel::HighlightStat(StatType stat) {
    if (const Ref<StatCartel> row = RowOf(stat)) row->Highlight();
}

Ref<Object> HeroInfosCartel::GetStatAnchor(StatType stat) const {
    // Falls back to the cartel itself, so icons for a stat without a row still have a target.
    return RowOf(stat) ? RowOf(stat)->icon->object : object;
}

void HeroInfosCartel::RefreshStat(StatType stat) {
    if (const Ref<StatCartel> row = RowOf(stat)) row->Pulse();
    // All three rows are refreshed, not just the pulsed one, and the level pulses even when the
    // stat has no row.
    RefreshRows();
    RefreshLevel(true);
}

void PassiveDescBox::Refresh(Shared<CharacterData> hero, int level) {
    // A passive at level 0 still shows its own text and icon, but muted and gray. Without a
    // passive, the lock and the locked text take their place.
    const bool active = hero->passive && level > 0;
    text->SetText(hero->passive ? hero->passive->GetDescription(level)
                                : Localization::GetTranslation("Generic.Locked"));
    text->color = active ? DefaultTextColor : DisabledTextColor;
    icon->sprite = hero->passive ? hero->passive->icon : Sprite("icons/lock");
    icon->gray = active ? 0 : 1;
}

void AscendLevelHandler::Refresh(int level) {
    // Entry 0 belongs to level 1. With four emblems, level 0 is clamped to entry 0 and level 6 to
    // entry 3, while the text shows the level as given. The list must hold at least one sprite.
    background->sprite = backgroundIcons.at(Clamp(level - 1, 0, Count(backgroundIcons) - 1));
    levelText->SetText(Localization::GetTranslation("Hero.Ascension") + " " + ToText(level));
    ShowOnlyAscension(fxs, level);
}

void ShowOnlyAscension(const std::vector<Ref<Object>>& byLevel, int level) {
    const int shown = Clamp(level - 1, 0, Count(byLevel) - 1);
    for (int index = 0; index < Count(byLevel); ++index) byLevel[index]->SetActive(index == shown);
}

}  // namespace zolvane
