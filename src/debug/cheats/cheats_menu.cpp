// The cheats menu's life, and how it is revealed and opened. The cheats themselves are in the cheats_menu_*.cpp files.

#include "debug/cheats/cheats_menu.h"

#include "backend/leaderboard/nakama_leaderboard_manager.h"
#include "bag/actions/action_damage.h"
#include "bag/items/item.h"
#include "bag/quirks/quirk.h"
#include "battle/fighters/hero.h"
#include "battle/run/game_manager.h"
#include "debug/cheats/cheat_checks.h"
#include "engine/platform/prefs.h"
#include "foundation/boot/r.h"
#include "foundation/content/game_assets.h"
#include "foundation/content/items_settings.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/services/date_time_manager.h"
#include "foundation/stats/gear_global_settings.h"
#include "meta/league/social_mode_manager.h"
#include "meta/pvp/pvp_manager.h"
#include "ui_kit/popup_base.h"

namespace zolvane {
namespace {

constexpr const char* kShowingKey = "CheatsMenuShowing";
/// Of the screen's width and of its height.
constexpr float kCornerShare = 0.2f;

std::optional<CheatsInputTypes> CornerAt(Vec2 point) {
    if (point.y <= (1 - kCornerShare) * Screen::Height()) return std::nullopt;
    if (point.x < kCornerShare * Screen::Width()) return CheatsInputTypes::TopLeft;
    if (point.x > (1 - kCornerShare) * Screen::Width()) return CheatsInputTypes::TopRight;
    return std::nullopt;
}

std::vector<Ref<Item>> EveryLevelOfEveryItem() {
    std::vector<Ref<Item>> items;
    for (const Ref<Item>& first : GameAssets::Items()->itemPrefabs) {
        for (Ref<Item> level = first; level; level = level->upgrade) items.push_back(level);
    }
    return items;
}

std::string WithIcon(const Sprite& icon, const std::string& text) {
    return icon ? Format("<sprite name={0}> {1}", icon.Name(), text) : text;
}

template <class Entry, class Describe>
void Fill(Ref<Dropdown> dropdown, const std::vector<Entry>& entries, Describe describe,
          std::vector<std::string> options = {}) {
    for (const Entry& entry : entries) options.push_back(describe(entry));
    dropdown->SetOptions(std::move(options));
    dropdown->SetValueSilently(0);
}

}  // namespace

void CheatsMenu::OnWake() {
    cheatsMenu = this;
    if (dateCheat > DateTimeManager::GetNowDateTime()) SocialModeManager::dateOverride = dateCheat;
    Scenes::loaded.Add(this, [this] {
        // The loading scene has nothing for a cheat to act on.
        group->interactable = static_cast<bool>(R::get);
        if (R::get) Refresh();
    });

    cheats::Guarded([this] {
        Prefs::GetInt(kShowingKey) == 1 ? ShowButton() : HideButton();
        HideMenu();
        for (const Ref<PopupBase>& popup : object->GetAllInChildren<PopupBase>()) popup->Init();
        // Silently, or every player's score would be kept off the leaderboard.
        pvpIsCheatingToggle->SetOnSilently(Prefs::GetInt(NakamaLeaderboardManager::kDontSendScoreKey, 1) == 1);
    });
}

void CheatsMenu::OnDestroy() {
    Hero::heroDoesNotGetHit = ActionDamage::bigDamage = false;
    SocialModeManager::dateOverride.reset();
}

void CheatsMenu::Update() {
    if (isOn || !Input::WasPointerPressedThisFrame()) return;
    cheats::Guarded([this] { FollowCornerSequence(Input::PointerPosition()); });
}

void CheatsMenu::FollowCornerSequence(Vec2 press) {
    const std::optional<CheatsInputTypes> corner = CornerAt(press);
    if (corner && corner == inputsToShow.at(inputsDoneCount)) {
        Log::Info(corner == CheatsInputTypes::TopLeft ? "Click top left" : "Click top right");
        ++inputsDoneCount;
    } else {
        inputsDoneCount = 0;
    }
    if (inputsDoneCount >= Count(inputsToShow)) ShowButton();
    clickCounterText->SetText(ToText(inputsDoneCount));
    // A player who touches a corner by chance sees nothing.
    clickCounterText->object->SetActive(!isOn && inputsDoneCount > Count(inputsToShow) / 2);
}

void CheatsMenu::ShowButton() {
    isOn = true;
    Prefs::SetInt(kShowingKey, 1);
    showButton->SetActive(true);
}

void CheatsMenu::HideButton() {
    isOn = false;
    showButton->SetActive(false);
}

void CheatsMenu::ShowMenu() {
    menuCont->SetActive(true);
    FillDropdowns();
    Refresh();
}

void CheatsMenu::FillDropdowns() {
    allItemsWithUpgrades = EveryLevelOfEveryItem();
    Fill(itemDropDown, allItemsWithUpgrades,
         [](const Ref<Item>& item) { return WithIcon(item->spriteRenderer->sprite, item->object->name); });
    Fill(gearDropDown, GameAssets::Gear()->allGearData,
         [](const Shared<GearData>& gear) { return WithIcon(gear->icon, gear->fullName); });
    for (const Ref<Dropdown>& rarities : {gearRarityDropdown, pvpGearRarityDropdown})
        Fill(rarities, EnumValues<GearRarity>(), EnumName<GearRarity>);
    Fill(currencyDropdown, EnumValues<CurrencyType>(),
         [](CurrencyType type) { return WithIcon(R::get->economyManager->GetCurrency(type).icon, EnumName(type)); });
    Fill(quirkDropDown, GameAssets::Quirks()->quirks,
         [](const Shared<QuirkConfig>& quirk) { return EnumName(quirk->type); }, {"None"});
}

void CheatsMenu::Refresh() {
    cheats::Guarded([this] { globalLevelText->SetText("Level " + ToText(R::get->currentLevelGlobal + 1)); });
}

void CheatsMenu::ReloadCurrentScene() {
    // A forced speed ends with the scene, and so does the pause of a popup that will never be closed now.
    Time::scale = 1;
    cheats::Guarded([] {
        // A match is set up by the PvP loading screen, around the load of its scene: loaded again alone, it would
        // start with no opponent, in a wave that never ends. The match is left instead, as at its end; a round that
        // it saved is offered again in the menu.
        if (R::get->mode == Mode::Game && PvpManager::IsInPvp()) {
            R::get->game->pvpManager->LeavePvpGame();
        } else {
            Scenes::Load(Scenes::CurrentIndex());
        }
    });
}

}  // namespace zolvane
