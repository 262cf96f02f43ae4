#pragma once

#include "foundation/prelude.h"
#include "foundation/save/save_records.h"

namespace zolvane {

/// The root of the save, as the save file holds it. Its own records are in use only until the backend layer has loaded;
/// from then on each section leads to that layer's live record, and the root's own are just the seed of a new save.
class SerializableSaveData {
public:
    /// Makes the sections that are missing.
    void Init();
    /// Brings every number of the root's own records into range, as reading them would.
    void KeepInRange();
    /// Gives the backend layer a copy of each record for which it found nothing stored, and marks it as set up.
    void TransitionToServer();
    void Fields(JsonFields& f);

    Shared<ProgressionSaveData> Progression() const;
    Shared<CharactersSaveData> Characters() const;
    Shared<SkillsSaveData> Skills() const;
    Shared<ItemsSaveData> Items() const;
    Shared<CurrenciesSaveData> Currencies() const;
    Shared<CurrentGameSaveData> Wave() const;
    Shared<GearSaveData> Gear() const;
    Shared<AirplaneFightSaveData> AirplaneFight() const;
    Shared<QuestsSaveData> Quests() const;
    Shared<ShopSaveData> Shop() const;
    Shared<BoostersSaveData> Boosters() const;
    Shared<EnemiesSaveData> Enemies() const;
    Shared<VersionSaveData> Version() const;
    Shared<SocialModeSaveData> SocialMode() const;
    Shared<AchievementsSaveData> Achievements() const;
    Shared<PlayerLevelSaveData> ProgressTrack() const;
    Shared<PvpSaveData> Pvp() const;

    /// This root has still to be filled from the legacy save.
    bool transitionToSaveNotDone = false;
    /// The first-run set-up has been done.
    bool hasInit = false;
    SavedText versionID;

private:
    template <class Visit>
    void ForEachSection(Visit visit);

    Shared<ProgressionSaveData> progression;
    Shared<CharactersSaveData> characters;
    Shared<SkillsSaveData> skills;
    Shared<ItemsSaveData> items;
    Shared<CurrenciesSaveData> currencies;
    Shared<CurrentGameSaveData> wave;
    Shared<GearSaveData> gear;
    Shared<AirplaneFightSaveData> airplaneFight;
    Shared<QuestsSaveData> quests;
    Shared<ShopSaveData> shop;
    Shared<BoostersSaveData> boosters;
    Shared<EnemiesSaveData> enemies;
    Shared<VersionSaveData> version;
    Shared<SocialModeSaveData> socialMode;
    Shared<AchievementsSaveData> achievements;
    Shared<PlayerLevelSaveData> progressTrack;
    Shared<PvpSaveData> pvp = MakeShared<PvpSaveData>();
};

}  // namespace zolvane
