#pragma once

#include "debug/debugger/custom_debugger.h"
#include "foundation/prelude.h"

// The game's own pages of the debugger.
namespace zolvane {

/// Changes how often a run's shop comes, until the game quits.
class DebuggerGameplayUpgrades : public CustomDebugger {
public:
    std::string GetTitle() const override { return "Gameplay Upgrades"; }
    void SetupScreen(Ref<DebugScreen> screen) override;

private:
    void SetFrequency(const std::string& text);

    int inGameShopFrequency = 0;
};

/// Sets the level and the skill wheel, and gives gems.
class GameProgressCustomDebugger : public CustomDebugger {
public:
    std::string GetTitle() const override { return "Game Progress"; }
    void SetupScreen(Ref<DebugScreen> screen) override;

private:
    std::string newLevelError;
    std::string newAmountError;
    std::string newSkillWheelError;
};

/// Gives gear and lootbox keys.
class GearCustomDebugger : public CustomDebugger {
public:
    std::string GetTitle() const override { return "Gear"; }
    void SetupScreen(Ref<DebugScreen> screen) override;

private:
    void LootGear(const std::string& text);

    std::string formatError;
};

/// Reveals the button of the cheats menu.
class OpenCheatsMenuCustomDebugger : public CustomDebugger {
public:
    std::string GetTitle() const override { return "Open extended cheats menu"; }
    void SetupScreen(Ref<DebugScreen> screen) override;

private:
    void OpenCheatsMenu();

    std::string menuopenedMessage;
};

}  // namespace zolvane
