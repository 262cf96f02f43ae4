/*
 * Copies the legacy save into a new SerializableSaveData, one section of the game at a time.
 * DoTransition first has the old store brought up to its last layout, then runs the table of
 * sections, each with a fresh Move that reads from the old manager and writes into the records of
 * the root. An exception ends only the section it came from, and is added to the report with the
 * last step reached. The old keys are not removed here, and the finished root goes back to the
 * caller.
 */
#include "foundation/save/legacy/transition_manager.h"

#include "engine/platform/prefs.h"
#include "foundation/save/legacy/old_save_manager.h"
#include "foundation/save/serializable_save_data.h"

namespace zolvane {
namespace {

/// One move under way. A section sets `step` before whatever can fail, as the report quotes it.
struct Move {
    // Both are borrowed, so a Move must not outlive the DoTransition call that made it. The root
    // is const, but the records it hands out can be changed.
    const OldSaveManager& old;
    const SerializableSaveData& root;
    int step = 0;

    void Progression() {
        ProgressionSaveData& record = *root.Progression();
        step = 1;
        // The index within the level list is needed only for the call. It has no place in the
        // record, as SaveManager works it out from the global level.
        int levelInList = 0;
        old.LoadLevelInfoSafely(levelInList, record.currentLevelGlobal, record.gameLoop, record.maxLevelGlobal);
        step = 6;
        // LoadLevelInfoSafely has already brought the maximum into range, which bounds this loop.
        // A maximum of 3 copies levels 0, 1 and 2; a maximum of 0 copies none.
        for (int level = 0; level < record.maxLevelGlobal; ++level) {
            record.SetLevelAttempts(level, old.GetLevelAttempt(level));
        }
        record.firstTutoShown = old.GetFirstTutoShown();
    }

    void Heroes() {
        CharactersSaveData& record = *root.Characters();
        record.currentlyPlayingCharacterID = old.GetCurrentCharID();
        step = 1;
        for (const LegacyContent::Hero& hero : old.content.heroes) {
            OneCharacterSaveData& entry = record.SafeGetCharacterSaveData(hero.ID);
            entry.level = old.GetCharacterLevel(hero.ID);
            entry.isUnlock = old.IsCharacterUnlocked(hero.ID);
        }
    }

    void Skills() {
        SkillsSaveData& record = *root.Skills();
        record.skillsItemUnlockedCount = old.GetSkillsItemsUnlockedCount();
        record.totalSkillsCount = old.GetTotalSkillsCount();
        step = 3;
        // Global stats are stored by type and so cover every enumerator, while the skill levels
        // below follow only the stats that the content gives an ID.
        for (const StatType type : EnumValues<StatType>())
            record.SetGlobalStatLevel(type, old.GetGlobalStatLevel(type));
        step = 4;
        for (const auto& [type, statID] : old.content.statIDs) record.SetSkillLevel(statID, old.GetSkillLevel(statID));
    }

    // Upgrades share the two flag maps with the items, each under its own ID.
    void Items() {
        for (const LegacyContent::Item& item : old.content.items) {
            ItemFlags(item.ID);
            for (const std::string& upgradeID : item.upgradeIDs) ItemFlags(upgradeID);
        }
    }

    void ItemFlags(const std::string& itemID) {
        Created(root.Items()->itemsPlayedWith)[itemID] = old.HasPlayedWithItem(itemID);
        Created(root.Items()->itemsRewardCollected)[itemID] = old.GotCollectionReward(itemID);
    }

    void Currencies() {
        for (const std::string& key : old.content.currencyKeys) {
            Created(root.Currencies()->values)[key] = old.GetCurrencyValue(key);
        }
    }

    void Gear() {
        GearSaveData& record = *root.Gear();
        record.popupGearSeen = old.IsPopupGearSeen();
        record.gearUnlocked = old.IsGearUnlocked();
        step = 3;
        const std::vector<std::string> ownedIDs = old.GetAllOwnedGearIDStrings();
        // Without owned gear, slot levels and equipped IDs stay out of the record; SaveManager
        // then starts them at level 1 and kNoInstance when they are read.
        if (ownedIDs.empty()) return;
        for (const std::string& id : ownedIDs) {
            const std::optional<OneGearInstanceSaveData> piece = old.GetGearInstanceFromInstanceID(ParseInt(id));
            // Ends the whole section: pieces added so far stay in the record, but the slot levels
            // and equipped gear after the loop are not reached.
            if (!piece) throw std::runtime_error("The gear of instance " + id + " is unknown");
            record.AddNewInstanceData(piece->ID, piece->dataID, piece->level, piece->rarity);
        }
        for (const GearSlot slot : EnumValues<GearSlot>()) record.slotLevels[slot] = old.GetGearSlotLevel(slot);
        record.equippedIDs = old.GetCurrentGearFromSave();
    }

    void AirplaneFight() {
        root.AirplaneFight()->wavesUntilAirplaneCheck = old.GetWavesUntilAirplaneCheck();
        root.AirplaneFight()->lastAirplaneTimePurchaseTimeString = old.GetLastAirplaneTimePurchaseTimeString();
    }

    // Shows how far the progression came: the record is filled directly, so it holds whatever was
    // loaded before the exception.
    std::string LevelsSoFar() const {
        const ProgressionSaveData& record = *root.Progression();
        return Format("Current level global: {0}\nMax level global: {1}\nGame loop: {2}\n", record.currentLevelGlobal,
                      record.maxLevelGlobal, record.gameLoop);
    }
};

// The first name goes into the report text, the second into the log message.
struct Section {
    const char* reportName;
    const char* logName;
    void (Move::*run)();
};

constexpr Section kSections[] = {
    {"Progression", "progression", &Move::Progression},
    {"Heroes", "characters", &Move::Heroes},
    {"Skills", "skills", &Move::Skills},
    {"Items", "items", &Move::Items},
    {"Currencies", "currencies", &Move::Currencies},
    {"Gear", "gear", &Move::Gear},
    {"Airplane", "airplane fight", &Move::AirplaneFight},
};

}  // namespace

Shared<SerializableSaveData> SaveFromPlayerprefsToJSONTransitionManager::DoTransition() {
    oldSaveManager->Init();
    // Cleared on each run, so the text describes the last move alone.
    transitionFuckedUpText.clear();
    const auto root = MakeShared<SerializableSaveData>();
    root->Init();

    for (const Section& section : kSections) {
        // A new Move for each section starts again at step 0, so a failure never quotes the step
        // of an earlier section.
        Move move{*oldSaveManager, *root};
        try {
            (move.*section.run)();
        } catch (const std::exception& error) {
            transitionFuckedUpText += Format("\n {0} issues at {1}\n", section.reportName, move.step);
            // Only the progression has levels worth quoting, and its row is recognised by its
            // member pointer.
            if (section.run == &Move::Progression) transitionFuckedUpText += move.LevelsSoFar();
            transitionFuckedUpText += Format("Exception message:{0}\n", error.what());
            Log::Error("Error when transitioning {} from old save manager. Details:{}", section.logName, error.what());
        }
    }

    // Set even when a section failed; such failures show only in the report text and the log.
    Prefs::SetInt("TransitionFromPlayerPrefsDone", 1);
    return root;
}

}  // namespace zolvane
