/*
 * Fills debugger pages that act on the save, the economy, gear and the cheats menu. A typed text
 * is parsed first, then passed to a cheat or a setting. Pages with a warning keep its message in a
 * member that the warning reads at each refresh, so an action sets or clears the message and then
 * refreshes the screen.
 */
#include "debug/pages/game_pages.h"

#include "debug/cheats/cheats_menu.h"
#include "foundation/boot/r.h"
#include "foundation/content/game_settings.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/save/save_manager.h"

namespace zolvane {
namespace {

/// A warning that follows one of the page's texts. The page lasts as long as its screen.
void AddWarning(Ref<DebugScreen> screen, const std::string& text) {
    // Held by reference, since a copy would show the same message for ever. The string has to
    // outlive the widget, so pass a member of the page and not a local.
    screen->Label("", [&text] { return text; }, true);
}

/// A field whose integer is passed to a cheat.
struct NumberField {
    std::string label;
    std::string placeholder;
    // A plain function pointer, so a lambda given here cannot capture anything.
    int (*shownValue)();
    void (CheatsMenu::*cheat)(int);
    std::string complaint;
};

void AddNumberField(Ref<DebugScreen> screen, const NumberField& field, std::string& error) {
    // The field is copied because callers pass a temporary, while the error is a reference to the
    // page's member, which the warning reads.
    const auto submit = [screen, field, &error](const std::string& text) {
        const std::optional<int> number = TryParseInt(text);
        if (number) std::invoke(field.cheat, *CheatsMenu::cheatsMenu, *number);
        // A good number also clears the complaint left by an earlier try. A text such as "abc"
        // runs no cheat and sets it.
        error = number ? "" : field.complaint;
        // Shows the complaint, and makes the field read its value again: after an amount is added
        // it goes back to 0, and a level field shows what is saved.
        screen->RefreshWidgets();
    };
    screen->ButtonWithInput(field.label, field.placeholder, submit, [field] { return ToText(field.shownValue()); });
    AddWarning(screen, error);
}

int SavedGlobalLevel() {
    int level = 0, globalLevel = 0, loops = 0, maxLevel = 0;
    // The call hands back four values together; only the global level is wanted here.
    SaveManager::get->LoadLevelInfoSafely(level, globalLevel, loops, maxLevel);
    return globalLevel;
}

void LootKey(CurrencyType key) {
    R::get->economyManager->AddCurrency(key, 1, PlacementTransaction::NotSpecified, false);
}

}  // namespace

void DebuggerGameplayUpgrades::SetupScreen(Ref<DebugScreen> screen) {
    screen->ButtonWithInput("Shop Every X Wave", ToText(inGameShopFrequency),
                            [this](const std::string& text) { SetFrequency(text); });
}

void DebuggerGameplayUpgrades::SetFrequency(const std::string& text) {
    // Sets the page's own number and the live setting together, so the page shows the chosen value
    // when it is next set up. A text that is no integer changes neither.
    if (const std::optional<int> waves = TryParseInt(text)) R::get->GS->shopEveryXWaves = inGameShopFrequency = *waves;
}

void GameProgressCustomDebugger::SetupScreen(Ref<DebugScreen> screen) {
    const std::string badLevel = "The new level should be an integer";
    AddNumberField(screen, {"Update the level", "New level", SavedGlobalLevel, &CheatsMenu::JumpToLevel, badLevel},
                   newLevelError);
    AddNumberField(screen,
                   {"Add hard currency", "Add amount", [] { return 0; }, &CheatsMenu::AddAmountHardCurrency,
                    "The new amount should be an integer"},
                   newAmountError);
    AddNumberField(
        screen,
        {"Set skill wheel level", "Skill wheel level", [] { return SaveManager::get->GetTotalSkillsCount(); },
         &CheatsMenu::JumpToSkillWheelLevel, badLevel},
        newSkillWheelError);
}

void GearCustomDebugger::SetupScreen(Ref<DebugScreen> screen) {
    screen->Label("Input must be in exact GearDataID,GearRarity format");
    screen->ButtonWithInput("Loot gear", "GearID, GearRarity", [this, screen](const std::string& text) {
        LootGear(text);
        // Comes after the attempt, so that the warning below appears or goes away at once.
        screen->RefreshWidgets();
    });
    AddWarning(screen, formatError);
    screen->Button("Loot silver key", [] { LootKey(CurrencyType::SilverKey); });
    screen->Button("Loot gold key", [] { LootKey(CurrencyType::GoldKey); });
}

void GearCustomDebugger::LootGear(const std::string& text) {
    const std::vector<std::string> parts = Split(text, ',');
    // The error is set in advance, so that both early returns leave it standing. "Sword" has one
    // part and stops at the count; a second part that is no rarity stops at the next check. Parts
    // after the second are ignored.
    formatError = "Formatting error";
    if (Count(parts) < 2) return Log::Error(formatError);
    if (!CheatsMenu::ParseRarity(parts.at(1))) return;
    CheatsMenu::cheatsMenu->TryLootGear(parts.at(0), parts.at(1));
    // Reached only when both checks have passed, whatever the looting itself then did.
    formatError.clear();
}

void OpenCheatsMenuCustomDebugger::SetupScreen(Ref<DebugScreen> screen) {
    // The message is empty until the first tap, so its row stays hidden. After that it remains for
    // as long as the page does.
    screen->Button("Activate extended cheats menu access", [this, screen] {
        OpenCheatsMenu();
        screen->RefreshWidgets();
    });
    AddWarning(screen, menuopenedMessage);
}

void OpenCheatsMenuCustomDebugger::OpenCheatsMenu() {
    CheatsMenu::cheatsMenu->ShowButton();
    menuopenedMessage =
        "Cheats menu is accessible, close PX and use the button on the top left of the screen to access it";
}

}  // namespace zolvane
