/*
 * Plants out-of-range or repeated values in a saved game, then checks that the next start loads,
 * plays a run and pays within bounds. `Cases` lists the edits, and `HostileSave` writes them into
 * the store that a case names. For a record or the save file, a real game first runs and closes so
 * that there is something to edit, and `WithMember` then rewrites its JSON as text. Legacy cases
 * wipe the data folder and write the old keys by hand. One parameterised test takes every case
 * down the same path and compares the wallet before and after a run.
 */
#include <filesystem>
#include <regex>
#include <set>

#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "foundation/boot/r.h"
#include "foundation/content/game_settings.h"
#include "foundation/economy/booster_types.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/save_ranges.h"
#include "foundation/stats/character_data.h"
#include "support/game_fixture.h"

namespace zolvane {
namespace {

namespace fs = std::filesystem;

constexpr int kMost = std::numeric_limits<int>::max();
// Kept as text because an edit carries JSON. With a 32-bit int this is 2147483647, the largest
// number that `std::stoi` can still return in `WriteLegacyKeys`; one more would throw there.
const std::string kHuge = std::to_string(kMost);
const std::string kVeryNegative = "-999999";
/// The last moment of the calendar, as a saved date.
const std::string kCalendarEnd = "\"3155378975999999999\"";

/// Where a hostile number is planted: in a record's file, in the save file that seeds missing records, or in the
/// key-value store of the oldest versions, which is moved into records at the first start.
enum class Store { Record, SeedSave, LegacyKeys };

// `member` goes into a regular expression as it stands, so it must hold none of the characters
// that are special there. For the legacy store it is the whole key, and `value` must then be a
// plain integer.
struct Edit {
    std::string member;
    std::string value;  // as JSON
};

struct HostileCase {
    std::string name;
    Store store;
    std::string record;  // for Store::Record
    std::vector<Edit> edits;
};

// GoogleTest finds this by argument-dependent lookup and shows the name when a case fails. Without
// it the report would print the bytes of the struct.
void PrintTo(const HostileCase& hostile, std::ostream* out) {
    *out << hostile.name;
}

/// Sets the first member of that name, wherever it is nested. A list or an object is replaced whole.
std::string WithMember(std::string json, const Edit& edit) {
    // The quotes are part of the pattern, so `level` matches neither `AscendLevel` nor
    // `playerLevel`.
    const std::regex member("\"" + edit.member + "\"\\s*:\\s*");
    std::smatch found;
    // Throwing makes a renamed member fail its case. Returning the text unchanged would let the
    // case pass on an ordinary save.
    if (!std::regex_search(json, found, member)) throw std::runtime_error("no member " + edit.member);
    const std::size_t start = found.position() + found.length();
    std::size_t end = start;
    if (json[start] == '[' || json[start] == '{') {
        int depth = 0;
        // The opening bracket raises the depth to 1, so the loop stops just past its partner: over
        // `[[1],2]` the depth goes 1, 2, 1, 0. Brackets inside strings are counted too, so they
        // must be balanced.
        do {
            if (json[end] == '[' || json[end] == '{') ++depth;
            if (json[end] == ']' || json[end] == '}') --depth;
            ++end;
        } while (depth > 0);
    } else {
        // A string is searched from its closing quote, so a comma inside it does not end the
        // value. The comma or brace found stays in the text: setting `level` to -999999 in
        // `{"level":3,"x":1}` gives `{"level":-999999,"x":1}`.
        end = json.find_first_of(",}", json[start] == '"' ? json.find('"', start + 1) : start);
    }
    return json.substr(0, found.position()) + "\"" + edit.member + "\":" + edit.value + json.substr(end);
}

/// The bag of a run, with that many copies of one sword.
std::string SwordsInTheBag(int count) {
    std::string items = "[";
    for (int index = 0; index < count; ++index) {
        // The comma goes before every copy but the first, which keeps the list valid JSON; a count
        // of 0 gives `[]`.
        items += (index ? "," : "") + std::string(R"({"x":1.725,"y":1.0,"z":-0.1,"itemID":"sword2",)") +
                 R"("itemName":"Item.Sword","cpuDirections":[],"quirkLevel":0,"quirkType":0})";
    }
    return items + "]";
}

/// A run of level 12 left in its fourth wave. Most cases of the run's record resume it.
const std::vector<Edit> kLeftARun = {{"leftDuringAGame", "true"}};
const std::vector<Edit> kLeftAPvpRun = {{"leftDuringAGame", "true"}, {"isPvpMode", "true"}};

// Works on its own copy of `edits`, so the shared lists of a left run stay as they are. What
// `more` holds is applied last and would win over an earlier edit of the same member.
std::vector<Edit> And(std::vector<Edit> edits, const std::vector<Edit>& more) {
    edits.insert(edits.end(), more.begin(), more.end());
    return edits;
}

// The three lambdas fix the store, so a case cannot name a record that its store would ignore.
// Members are named without their path, even nested ones such as `rerollsCount` inside
// `upgradesSave`. Values that belong to a run are joined with `kLeftARun` or `kLeftAPvpRun`, which
// mark the run as left so that the next start has one to resume.
std::vector<HostileCase> Cases() {
    const auto record = [](std::string name, std::string record, std::vector<Edit> edits) {
        return HostileCase{std::move(name), Store::Record, std::move(record), std::move(edits)};
    };
    const auto seed = [](std::string name, std::vector<Edit> edits) {
        return HostileCase{std::move(name), Store::SeedSave, "", std::move(edits)};
    };
    const auto legacy = [](std::string name, std::vector<Edit> edits) {
        return HostileCase{std::move(name), Store::LegacyKeys, "", std::move(edits)};
    };
    return {
        record("HeroLevelHuge", "CharactersSaveData", {{"level", kHuge}}),
        record("HeroLevelNegative", "CharactersSaveData", {{"level", kVeryNegative}}),
        record("AscensionHuge", "CharactersSaveData", {{"AscendLevel", kHuge}}),
        record("ResumedWaveNegative", "CurrentGameSaveData", And({{"currentWaveIndex", kVeryNegative}}, kLeftARun)),
        record("ResumedWaveHuge", "CurrentGameSaveData", And({{"currentWaveIndex", kHuge}}, kLeftARun)),
        record("ResumedLifeHuge", "CurrentGameSaveData", And({{"heroLife", kHuge}}, kLeftARun)),
        record("ResumedLifeNegative", "CurrentGameSaveData", And({{"heroLife", kVeryNegative}}, kLeftARun)),
        record("RunUpgradeHuge", "CurrentGameSaveData", And({{"Damage", kHuge}, {"MaxHealth", kHuge}}, kLeftARun)),
        record("BagOfTwentyThousandItems", "CurrentGameSaveData",
               And({{"bagSaveItems", SwordsInTheBag(20000)}}, kLeftARun)),
        record("BoostersRepeated", "CurrentGameSaveData",
               And({{"activeBoosters", "[2, 2, 2, 2, 2, 2, 2, 2]"}}, kLeftARun)),
        record("RerollsHuge", "CurrentGameSaveData",
               And({{"rerollsCount", kHuge}, {"freeRerollsLeft", kHuge}}, kLeftARun)),
        record("LeagueTicketsHuge", "CurrenciesSaveData", {{"CurrencyEventTicketPermanent", kHuge}}),
        record("FreeRerollsNegative", "CurrentGameSaveData", And({{"freeRerollsLeft", kVeryNegative}}, kLeftARun)),
        record("PvpLivesNegative", "CurrentGameSaveData", And({{"pvpHealthLeft", kVeryNegative}}, kLeftAPvpRun)),
        record("PvpLivesHuge", "CurrentGameSaveData", And({{"pvpHealthLeft", kHuge}}, kLeftAPvpRun)),
        record("PvpTierHuge", "CurrentGameSaveData", And({{"pvpUpgradeLevel", kHuge}}, kLeftAPvpRun)),
        record("PvpTierNegative", "CurrentGameSaveData", And({{"pvpUpgradeLevel", kVeryNegative}}, kLeftAPvpRun)),
        record("FurthestLevelHuge", "ProgressionSaveData", {{"maxLevelGlobal", kHuge}}),
        record("LevelNegative", "ProgressionSaveData", {{"currentLevelGlobal", kVeryNegative}}),
        record("LoopsHuge", "ProgressionSaveData", {{"gameLoop", kHuge}}),
        record("BestWaveHuge", "ProgressionSaveData", {{"currentWaveProgression", kHuge}}),
        record("SoftNegative", "CurrenciesSaveData", {{"CurrencySoft", kVeryNegative}}),
        record("GemsNegative", "CurrenciesSaveData", {{"CurrencyHard", kVeryNegative}}),
        record("SkillWheelHuge", "SkillsSaveData", {{"totalSkillsCount", kHuge}}),
        record("MedalsHuge", "PvpSaveData", {{"VP", kHuge}}),
        record("PvpRankHuge", "PvpSaveData", {{"currentRankIndex", kHuge}}),
        record("LeagueHuge", "SocialModeSaveData", {{"leagueIndex", kHuge}, {"bestWaveScore", kHuge}}),
        record("LastEventNegative", "SocialModeSaveData", {{"lastEventPlayed", kVeryNegative}}),
        record("TrackLevelHuge", "PlayerLevelSaveData", {{"playerLevel", kHuge}, {"availableExperience", kHuge}}),
        record("QuestProgressHuge", "QuestsSaveData", {{"currentValue", kHuge}, {"currentWeeklyXP", kHuge}}),
        record("KillsHuge", "EnemiesSaveData", {{"Zombie", kHuge}}),
        record("AirplaneCountdownNegative", "AirplaneFightSaveData", {{"wavesUntilAirplaneCheck", kVeryNegative}}),
        record("OffersRotationHuge", "ShopSaveData",
               {{"dailyOfferAddIndex", kHuge}, {"adsForRewardsCurrentIndex", kHuge}}),
        record("LeagueDatesAtTheCalendarEnd", "SocialModeSaveData",
               {{"lastDayScoresRefreshedBinary", kCalendarEnd}, {"lastDayScoresTicketReceivedBinary", kCalendarEnd}}),
        record("SkillWheelRewardsHuge", "ItemsSaveData", {{"collectedCurrentLevelUpCount", kHuge}}),
        seed("SeedFurthestLevelHuge", {{"maxLevelGlobal", kHuge}, {"firstTutoShown", "true"}}),
        seed("SeedHeroLevelHuge", {{"level", kHuge}, {"AscendLevel", kHuge}}),
        seed("SeedResumedWaveNegative", {{"currentWaveIndex", kVeryNegative}, {"leftDuringAGame", "true"}}),
        legacy("LegacyFurthestLevelHuge", {{"MaxLevelGlobal", kHuge}}),
        legacy("LegacyLevelsAndSkillsHuge",
               {{"CurrentLevelGlobal", kHuge}, {"GameLoop", kHuge}, {"TotalSkillsCount", kHuge}}),
        legacy("LegacyLevelsNegative",
               {{"CurrentLevel", "-3"}, {"CurrentLevelGlobal", kVeryNegative}, {"Level_2_Attempts", "-9"}}),
        legacy("LegacyHeroAndWalletHostile", {{"TotalLevelChara1", kHuge}, {"CurrencySoft", kVeryNegative}}),
    };
}

class HostileSave : public GameTest, public testing::WithParamInterface<HostileCase> {
protected:
    // Takes the first folder with the local prefix and only builds a path, so the record's file
    // need not exist. It throws when no game has made its folder yet.
    std::string RecordFile(const std::string& name) const {
        for (const std::string& folder : Files::ListFolders(options.dataFolder)) {
            if (folder.starts_with("NakamaLocal_")) return options.dataFolder + "/" + folder + "/" + name + ".data";
        }
        throw std::runtime_error("no record folder");
    }

    // A record is JSON in Base64, so it is decoded, edited and encoded again. Each edit works on
    // the result of the one before. A missing file throws at `value()`, and text that does not
    // decode is not checked for.
    void EditRecord(const std::string& name, const std::vector<Edit>& edits) const {
        const std::string file = RecordFile(name);
        std::string json = *DecodeBase64(Files::Read(file).value());
        for (const Edit& edit : edits) json = WithMember(json, edit);
        Files::Replace(file, EncodeBase64(json));
    }

    /// The save file is read at every start, but its records only fill those that nothing else holds.
    void EditSeedSave(const std::vector<Edit>& edits) const {
        const std::string file = options.dataFolder + "/SaveFiles/playerSave.savefile";
        std::string json = Files::Read(file).value();
        for (const Edit& edit : edits) json = WithMember(json, edit);
        Files::Replace(file, json);
        // The record's name serves only to reach the folder; the whole folder goes, with every
        // record in it.
        fs::remove_all(fs::path(RecordFile("VersionSaveData")).parent_path());
    }

    // Must run with no game open: it wipes the data folder, opens it for the key-value store, and
    // saves and closes that before `Start` opens it again. The base keys describe a player past
    // the tutorial with one hero and a small wallet, so that a case has to name only what is
    // hostile.
    void WriteLegacyKeys(const std::vector<Edit>& edits) const {
        fs::remove_all(options.dataFolder);
        DataFolder::Open(options.dataFolder);
        for (const auto& [key, value] : std::initializer_list<std::pair<const char*, int>>{{"HasInit", 1},
                                                                                           {"CurrentLevelGlobal", 5},
                                                                                           {"MaxLevelGlobal", 5},
                                                                                           {"FirstTutoShown", 1},
                                                                                           {"UnlockChara1", 1},
                                                                                           {"CurrencySoft", 100}}) {
            Prefs::SetInt(key, value);
        }
        Prefs::SetString("VersionID", "1.2.0_Gear");
        // Comes after the base keys so that a hostile value replaces the ordinary one:
        // `MaxLevelGlobal` goes from 5 to 2147483647.
        for (const Edit& edit : edits) Prefs::SetInt(edit.member, std::stoi(edit.value));
        Prefs::Save();
        DataFolder::Close();
    }

    // Reads the live economy through `R::get`, so it needs a running game.
    int Wallet(CurrencyType type) const { return R::get->economyManager->GetValue(type); }
};

// Every case opens on its hostile save, plays a run or the run it resumes, and comes back to the menu: the driver fails
// on a fault and on a wave or a screen that does not end. What the game then reads is within range, and the run paid
// no more than a run pays.
TEST_P(HostileSave, StartsPlaysARunAndReturnsToTheMenuWithoutAWindfall) {
    const HostileCase& hostile = GetParam();
    if (hostile.store != Store::LegacyKeys) {
        // The run makes the game write records that hold a run's own members, which `WithMember`
        // must find. Closing comes before the edit, so that the game's own saving cannot replace
        // the planted values.
        StartInMenu(12);
        Script("play 1");
        game->Close();
        if (hostile.store == Store::Record) EditRecord(hostile.record, hostile.edits);
        if (hostile.store == Store::SeedSave) EditSeedSave(hostile.edits);
        Restart();
    } else {
        WriteLegacyKeys(hostile.edits);
        Start();
    }
    Script("wait 3");
    // Read after the load and before the next run. The checks below therefore judge what loading
    // made of the save, and the differences at the end hold only what was paid from here on.
    const int soft = Wallet(CurrencyType::Soft), hard = Wallet(CurrencyType::Hard);
    EXPECT_GE(soft, 0);
    EXPECT_GE(hard, 0);
    EXPECT_LE(R::get->maxLevelGlobal, saved::kLastLevel);
    for (const auto& hero : R::get->GS->heroesData) EXPECT_LE(hero->Level(), saved::kMostUpgrades) << hero->ID;
    const std::vector<BoosterType> boosters = SaveManager::get->GetActiveBoosters();
    // Eight copies of booster 2 have to load as one. If they were kept, the set would hold 1 entry
    // and the list 8.
    EXPECT_EQ(std::set(boosters.begin(), boosters.end()).size(), boosters.size()) << "a booster would count twice";

    Script("play 1\nexpect scene == MainMenu");
    // A won run of a late level, a rank's rewards or a finished quest pay a few hundred; a windfall pays millions.
    constexpr int kMostSoftOfARun = 5000, kMostHardOfARun = 50;
    // A wallet that loaded at the int maximum is not compared, since it has no room left for a
    // payment to show. With both figures at zero or more, the subtraction cannot overflow.
    if (soft < kMost) EXPECT_LE(Wallet(CurrencyType::Soft) - soft, kMostSoftOfARun);
    if (hard < kMost) EXPECT_LE(Wallet(CurrencyType::Hard) - hard, kMostHardOfARun);
}

// The case's name ends the test's name, so it must be unique and hold only letters, digits and
// underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(EveryRecordSeedAndLegacyKey, HostileSave, testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zolvane
