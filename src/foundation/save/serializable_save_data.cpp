/*
 * Routes each read of a save section to the backend's record once its data are loaded, and to this
 * root's own record until then. One private visitor names the sections and carries the work that
 * treats them alike: creating them, keeping numbers in range, reading and writing JSON, and
 * seeding the backend. The sections must exist before TransitionToServer runs, since it
 * dereferences them unchecked; Init fills in those that are empty.
 */
#include "foundation/save/serializable_save_data.h"

#include "backend/nakama_manager.h"
#include "engine/platform/prefs.h"
#include "foundation/save/save_ranges.h"

namespace zolvane {
namespace {

constexpr const char* kLegacyNameKey = "PlayerName";

// The choice is made anew on each call, so a pointer kept from before the backend loaded still
// leads to the old record. `own` is also the answer when the backend has loaded but holds no
// record of type T.
template <class T>
Shared<T> Live(const Shared<T>& own) {
    const Ref<NakamaManager> backend = NakamaManager::Instance;
    const Shared<T> loaded = backend && backend->DatasLoaded() ? backend->GetData<T>() : nullptr;
    return loaded ? loaded : own;
}

/// A stored record is progress, whatever the version record says: that one may just have been lost. A copy is handed
/// over so that the seed stays as it is for the next new save of this process.
template <class T>
void Seed(const Shared<T>& own) {
    // The flag is read through Live, so it describes the backend's record only once that has
    // loaded; the instance is then used unchecked.
    if (Live(own)->HasBeenInitializedFromDefault()) NakamaManager::Instance->ReplaceData(own->Copy());
}

}  // namespace

// clang-format off
Shared<ProgressionSaveData>   SerializableSaveData::Progression() const   { return Live(progression); }
Shared<CharactersSaveData>    SerializableSaveData::Characters() const    { return Live(characters); }
Shared<SkillsSaveData>        SerializableSaveData::Skills() const        { return Live(skills); }
Shared<ItemsSaveData>         SerializableSaveData::Items() const         { return Live(items); }
Shared<CurrenciesSaveData>    SerializableSaveData::Currencies() const    { return Live(currencies); }
Shared<CurrentGameSaveData>   SerializableSaveData::Wave() const          { return Live(wave); }
Shared<GearSaveData>          SerializableSaveData::Gear() const          { return Live(gear); }
Shared<AirplaneFightSaveData> SerializableSaveData::AirplaneFight() const { return Live(airplaneFight); }
Shared<QuestsSaveData>        SerializableSaveData::Quests() const        { return Live(quests); }
Shared<ShopSaveData>          SerializableSaveData::Shop() const          { return Live(shop); }
Shared<BoostersSaveData>      SerializableSaveData::Boosters() const      { return Live(boosters); }
Shared<EnemiesSaveData>       SerializableSaveData::Enemies() const       { return Live(enemies); }
Shared<VersionSaveData>       SerializableSaveData::Version() const       { return Live(version); }
Shared<SocialModeSaveData>    SerializableSaveData::SocialMode() const    { return Live(socialMode); }
Shared<AchievementsSaveData>  SerializableSaveData::Achievements() const  { return Live(achievements); }
Shared<PlayerLevelSaveData>   SerializableSaveData::ProgressTrack() const { return Live(progressTrack); }
Shared<PvpSaveData>           SerializableSaveData::Pvp() const           { return Live(pvp); }
// clang-format on

template <class Visit>
void SerializableSaveData::ForEachSection(Visit visit) {
    // These names are the JSON keys, and TransitionToServer compares them as text, so renaming one
    // changes the save format. A section missing from this list would be neither created, kept in
    // range, saved nor seeded.
    visit("progression", progression);
    visit("characters", characters);
    visit("skills", skills);
    visit("items", items);
    visit("currencies", currencies);
    visit("wave", wave);
    visit("gear", gear);
    visit("airplaneFight", airplaneFight);
    visit("quests", quests);
    visit("shop", shop);
    visit("boosters", boosters);
    visit("enemies", enemies);
    visit("version", version);
    visit("socialMode", socialMode);
    visit("achievements", achievements);
    visit("progressTrack", progressTrack);
    visit("pvp", pvp);
}

void SerializableSaveData::Init() {
    ForEachSection([]<class T>(std::string_view, Shared<T>& section) {
        // Records that are already there are kept, so calling this again loses nothing.
        if (!section) section = MakeShared<T>();
    });
}

void SerializableSaveData::KeepInRange() {
    ForEachSection([](std::string_view, const auto& section) {
        // The namespace is needed: inside the class, the bare name finds this method, which takes
        // no argument.
        if (section) zolvane::KeepInRange(*section);
    });
}

void SerializableSaveData::Fields(JsonFields& f) {
    ForEachSection([&f](std::string_view key, auto& section) { f(key, section); });
    f("transitionToSaveNotDone", transitionToSaveNotDone);
    f("hasInit", hasInit);
    f("versionID", versionID);
    // The format has each section a second time, capitalised, as the game sees it at that moment.
    ForEachSection([&f](std::string_view key, const auto& section) {
        // "airplaneFight" is written again as "AirplaneFight". The two differ once the backend has
        // loaded: the first holds the root's own record, the second the live one.
        f.WriteOnly(ToUpper(key.substr(0, 1)).append(key.substr(1)), Live(section));
    });
}

void SerializableSaveData::TransitionToServer() {
    // The name must be in place before the seeding below, which copies the record. The key is then
    // deleted, so a later run cannot put the old name back.
    if (Prefs::HasKey(kLegacyNameKey)) socialMode->playerName = Prefs::GetString(kLegacyNameKey);
    Prefs::DeleteKey(kLegacyNameKey);

    ForEachSection([](std::string_view key, const auto& section) {
        if (key != "items" && key != "version" && key != "pvp") Seed(section);
    });

    const Shared<VersionSaveData> live = Version();
    // Set to true whatever the root's own `hasInit` says, while the next two values are carried
    // over from the root. The loop skips the version record, so this is where it gets them.
    live->hasInit = true;
    live->versionID = versionID;
    live->transitionToSaveNotDone = transitionToSaveNotDone;
}

}  // namespace zolvane
