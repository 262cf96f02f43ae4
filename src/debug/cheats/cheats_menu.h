#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class CheatStatItem;
class CheatsDateTimeMenu;
class DebugConsole;
class Item;
class PopupBase;
enum class GearRarity : int;

NAMED_ENUM(CheatsInputTypes, TopLeft, TopRight);

/// The testers' hidden menu, which changes the player's progress, the wallet, the run, the game's speed and its clock.
/// There is one, over every scene. Its button stays hidden until a sequence of taps in the top corners, the settings'
/// version line or the debugger reveals it, and from then on shows at every launch.
class CheatsMenu : public Component {
public:
    static inline Ref<CheatsMenu> cheatsMenu;
    /// For a level argument: read the popup's field instead.
    static constexpr int kTypedLevel = -1;

    void ShowButton();
    void ShowMenu();
    void HideMenu() { menuCont->SetActive(false); }

    // Progress.
    void ProgressByOneLevel();
    /// The global level, from 0.
    void JumpToLevel(int level = kTypedLevel);
    void JumpToSkillWheelLevel(int level = kTypedLevel);
    void SetEnemyKillCount();
    void UnlockAllHeroes();
    void SetCharactersLevel();

    // Gifts.
    void ClickGainCurrencyButton();
    void AddAmountHardCurrency(int amount);
    void Gain10OfEachBlueprint();
    void Gain10OfEachHeroShard();
    void AddGearToLoot();
    void TryLootGear(const std::string& ID, const std::string& rarityStr);
    /// By its exact name or its number.
    static std::optional<GearRarity> ParseRarity(std::string_view text);

    // The run.
    void AddItemToLoot();
    void OpenChangeUpgradesPopup();
    void SaveUpgradesEdits();
    void SetNoHit();
    void SetBigDamage();
    /// Holds, whatever the game sets, until the scene is replaced. 1 gives the speed back to the game.
    void SetGameSpeed(int factor);

    // PvP.
    void SetPvPRank();
    void AddPvPMedals();
    void OnPvPIsCheatingToggleValueChange();
    void PvpStatsApply();

    // Diagnostics.
    void ShowSaveProgressionStateDebugger();
    void ShowSlotDropChanceDebugger();
    void ShowTransitionIssuesTextDebugger();
    void CopySaveText();
    void CopyTransitionErrorText();
    void InstantiateDebugConsole();
    void ClearKeyValueStore();
    void ReloadCurrentScene();

    // From assets/data/cheats.json.
    std::vector<CheatsInputTypes> inputsToShow;
    /// While it lies in the future at launch, the league's clock stands at this date.
    DateTime dateCheat;
    JSON_FIELDS(inputsToShow, dateCheat);

    Ref<CanvasGroup> group;
    Ref<Object> showButton;
    Ref<Object> menuCont;
    Ref<Text> clickCounterText;
    Ref<Text> globalLevelText;
    Ref<Text> HeroNoHitButtonText;
    Ref<Text> BigDamageButtonText;
    Ref<DebugConsole> debugConsole;

    // The popups, each followed by its controls.
    Ref<PopupBase> jumpToLevelPopup;
    Ref<TextField> selectLevelToGoToText;
    Ref<PopupBase> setSkillWheelLevelPopup;
    Ref<TextField> selectSkillWheelLevelInputField;
    Ref<PopupBase> enemiesKillCountPopup;
    Ref<TextField> nbKillsEnemiesText;
    Ref<PopupBase> charactersLevelPopup;
    Ref<TextField> charactersLevelText;
    Ref<PopupBase> gainCurrencyPopup;
    Ref<Dropdown> currencyDropdown;
    Ref<TextField> currencyAmountText;
    Ref<PopupBase> selectGearPopup;
    Ref<Dropdown> gearDropDown;
    Ref<Dropdown> gearRarityDropdown;
    Ref<PopupBase> selectItemPopup;
    Ref<Dropdown> itemDropDown;
    Ref<Dropdown> quirkDropDown;
    Ref<Toggle> adLockedOrNotToggle;
    Ref<PopupBase> changeUpgradesPopup;
    Ref<CheatStatItem> cheatStatItemTemplate;
    Ref<Object> cheatItemsCont;
    Ref<PopupBase> pvpCheatsPopup;
    Ref<TextField> pvpRankText;
    Ref<TextField> pvpMedalsToAddText;
    Ref<Toggle> pvpIsCheatingToggle;
    Ref<PopupBase> pvpStatsPopup;
    Ref<TextField> pvpSkillWheelLvlIF;
    Ref<TextField> pvpProgressTrackLvlIF;
    Ref<TextField> pvpHeroUpgradeLvlIF;
    Ref<Dropdown> pvpGearRarityDropdown;
    Ref<TextField> pvpGearLvlIF;
    Ref<PopupBase> saveJsonDisplayerPopup;
    Ref<Text> saveJsonDisplayerText;
    Ref<PopupBase> saveTransitionDebugPopup;
    Ref<Text> saveTransitionDebugText;
    Ref<CheatsDateTimeMenu> cheatsDateTimeMenu;

private:
    void OnWake() override;
    void OnDestroy() override;
    void Update() override;
    void HideButton();
    void FollowCornerSequence(Vec2 press);
    void FillDropdowns();
    void Refresh();
    void InitUpgradesMenu();

    bool isOn = false;
    int inputsDoneCount = 0;
    std::vector<Ref<Item>> allItemsWithUpgrades;
    OrderedMap<std::string, Ref<CheatStatItem>> cheatStatItems;
};

/// With its own canvas.
Ref<CheatsMenu> BuildCheatsMenu();

}  // namespace zolvane
