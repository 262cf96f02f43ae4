/*
 * Checks how game content is built from assets and from remote configuration text, and what the
 * built objects then answer. The usual path is to write a text into a static field of
 * RemoteConfigsLoader, call the loader that reads it, and look at the settings object it filled.
 * Bad texts must leave usable content behind, and whether they are also reported differs from
 * loader to loader. Because the configuration is static, the fixture resets what its tests write.
 * The last tests cover the older level format and the league levels.
 */
#include <gmock/gmock.h>

#include "battle/fighters/enemy.h"
#include "foundation/config/remote_balance_adjustments_manager.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/game_assets.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/level_data.h"
#include "foundation/content/wave_rewards.h"
#include "foundation/economy/social_mode_settings.h"
#include "support/error_log.h"
#include "support/stage.h"

namespace zolvane {
namespace {

using testing::AllOf, testing::Each, testing::ElementsAre, testing::FieldsAre, testing::IsEmpty, testing::Pair,
    testing::SizeIs, testing::StartsWith, testing::UnorderedElementsAre;

/// An asset whose loading asks for the one below it, down to depth 0: loading the top one adds many slots at once.
template <int Depth>
struct Nested {
    // Holds the template argument at run time, so a test can tell that the slot of Nested<20>
    // answers with its own object.
    int depth = Depth;
};

// Asks for the asset below before making its own, so Cached is entered again while the outer call
// is still loading. Depth 40 runs 41 loaders, one inside another.
template <int Depth>
Shared<Nested<Depth>> LoadNested() {
    // With a plain if, the branch would be instantiated at depth 0 as well and ask for Nested<-1>,
    // and so on without end.
    if constexpr (Depth > 0) GameAssets::Cached<Nested<Depth - 1>>(LoadNested<Depth - 1>);
    return MakeShared<Nested<Depth>>();
}

// Takes the place of a loader where the slot must already be filled. It still returns an object,
// so a failure is reported and the test can go on.
template <int Depth>
Shared<Nested<Depth>> NeverLoaded() {
    ADD_FAILURE() << "loaded twice at depth " << Depth;
    return MakeShared<Nested<Depth>>();
}

class Content : public Stage {
protected:
    Content() { Log::SetMinimumLevel(LogLevel::Off); }
    ~Content() override {
        // The member is a reference, so this assignment clears the static configuration itself,
        // which outlives the fixture.
        remote = {};
        RemoteConfigsLoader::PaidIGItems = {};
        RemoteConfigsLoader::CharactersReworkConfig = {};
    }

    DifficultyEnemiesGlobalSettings& remote = RemoteConfigsLoader::DifficultyEnemiesGlobalSettings;
    ErrorLog errors;
};

TEST_F(Content, EachKindOfAssetIsLoadedOnceWhoeverAsksAndWhateverItsLoadingAsksFor) {
    const Nested<40>* top = GameAssets::Cached<Nested<40>>(LoadNested<40>).Get();
    EXPECT_EQ(GameAssets::Cached<Nested<40>>(NeverLoaded<40>).Get(), top);
    EXPECT_EQ(GameAssets::Cached<Nested<20>>(NeverLoaded<20>)->depth, 20);
    EXPECT_EQ(GameAssets::Cached<Nested<0>>(NeverLoaded<0>)->depth, 0);
}

TEST_F(Content, RemoteLevelsReplaceTheBuiltInOnesOnlyWhenUsable) {
    const Shared<GameSettings> settings = GameAssets::GS();
    const std::size_t builtIn = settings->levels.size();
    // The texts go wrong at different depths: no JSON, no list, an empty list, a null entry, a
    // level without "W", one without "P", a block with "I" of -1, and a "w" of 77.
    for (const char* text :
         {"not json", "null", "[]", "[null]", R"([{"w": 1, "P": ["A"]}])", R"([{"w": 1, "W": [{}]}])",
          R"([{"w": 1, "P": ["A"], "W": [{"B": [{"I": -1}]}]}])", R"([{"w": 77, "P": ["A"], "W": [{}]}])"}) {
        remote.levelsConfigString = text;
        settings->LoadLevelsFromJSON();
        EXPECT_EQ(settings->levels.size(), builtIn) << text;
    }
    // Falling back to the built-in levels is silent, unlike the rewards below, where each refused
    // text logs a message.
    EXPECT_THAT(errors.Take(), IsEmpty());

    // "w" may be a name or a number. The first level gets its key from "w" and "T", while the
    // second brings its own in "no".
    remote.levelsConfigString = R"([{"w": "Cave", "T": 4, "P": ["A", "B"], "W": [{"mP": 1}, {"mP": 2}]},
                                    {"w": 1, "no": "Own", "P": ["A"], "W": [{}]}])";
    settings->LoadLevelsFromJSON();
    ASSERT_THAT(settings->levels, SizeIs(2));
    const NewLevelData& level = *settings->levels[0];
    EXPECT_EQ(level.GetFullNameKey(), "Level.CaveNight");
    EXPECT_EQ(settings->levels[1]->GetFullNameKey(), "Own");
    // Indexes outside the list are answered from inside it: with two waves, -1 gives the first and
    // 99 the last.
    EXPECT_EQ(level.GetWaveData(-1).maxPower, 1);
    EXPECT_EQ(level.GetWaveData(99).maxPower, 2);
    EXPECT_EQ(level.GetSpawnPresetID(5), "B");
    EXPECT_EQ(level.LoadDioramaSprite().Name(), "worlds/cave/diorama@night");
}

TEST_F(Content, AWaveListsEachEnemyThatCanSpawnOnce) {
    const Shared<GameSettings> settings = GameAssets::GS();
    // A text without a usable preset leaves more than one preset in place, so the spawn code still
    // has something to choose from.
    for (const char* text : {"null", "{}", R"({"A": null})"}) {
        remote.spawnPresetsConfigString = text;
        settings->LoadSpawnPresets();
        EXPECT_GT(settings->spawnPresets.size(), 1u) << text;
    }
    remote.spawnPresetsConfigString = R"({"A": {"m": 1, "M": 2, "datas": [
        {"t": "Bat", "w": 3}, {"t": "Slime"}, {"t": "Nobody", "w": 1}, {"t": "Bat", "w": 1}]}})";
    settings->LoadSpawnPresets();

    // An unknown ID is answered with preset A. The second Bat row adds nothing, and names keep the
    // order in which they first occur.
    EXPECT_THAT(settings->GetSpawnPreset("Unknown")->GetEnemyStrings(), ElementsAre("Bat", "Slime", "Nobody"));
    // This list is narrower than the names above: Slime has no "w" and Nobody is no enemy here, so
    // Bat alone is left.
    EXPECT_THAT(settings->levels[0]->GetEnemiesInLevel(), ElementsAre(settings->GetEnemyPrefabFromID("Bat")));
}

TEST_F(Content, WaveRewardsGoByPositionAndAreCheckedWhenLoaded) {
    GameSettings settings;
    std::string& text = RemoteConfigsLoader::PaidIGItems.rewardsJsonOverride;
    // The text starts with a UTF-8 byte order mark and a line break, which the parser has to pass
    // over. A bare list is accepted too, and "note" does not count as a wave.
    text =
        "\xEF\xBB\xBF\n"
        R"([{"ID": "A", "Waves": 2, "wave_3": 30, "note": "x", "wave_1": 10}])";
    settings.LoadRewardsFromJSON();
    EXPECT_EQ(settings.rawWaveRewardsRoot->Version, "inline-array");
    // The pairs stay in the order of the text, so wave_3 comes before wave_1. Sorting them by key
    // would change which reward comes first.
    EXPECT_THAT(settings.rawWaveRewardsRoot->Data.at(0).WavesDict(),
                ElementsAre(Pair("wave_3", 30), Pair("wave_1", 10)));

    // In the last two texts a wave holds a word instead of a number, and "Waves" says 2 where one
    // wave is listed. Each text must log exactly one message, so Take has to empty the log on
    // every pass.
    for (const char* bad :
         {R"({"Data": []})", "null", " ", R"([{"Waves": 1, "wave_0": "many"}])", R"([{"Waves": 2, "wave_0": 5}])"}) {
        text = bad;
        settings.LoadRewardsFromJSON();
        EXPECT_EQ(settings.rawWaveRewardsRoot->Version, "1") << bad;
        EXPECT_THAT(errors.Take(), ElementsAre(StartsWith("[REWARDS JSON] parse KO (source=remote)"))) << bad;
    }
    // Gives the inside of the "Data" list without its brackets; a text that has no such wrapper
    // comes back unchanged.
    EXPECT_EQ(GameSettings::DecapsulateData(R"({"Version":1,"Data":[{"a":[1]},2]})"), R"({"a":[1]},2)");
    EXPECT_EQ(GameSettings::DecapsulateData("[1]"), "[1]");
}

TEST_F(Content, SkinLevelsAreSortedAndStartAtZero) {
    GameSettings settings;
    // Zero is added when the text lacks it and not doubled when it is there: "21,12" gives 0, 12,
    // 21. The same settings object is used throughout, so Init must replace the former list.
    const std::pair<const char*, std::vector<int>> cases[] = {{"x", {0}}, {"5, 0", {0, 5}}, {"21,12", {0, 12, 21}}};
    for (const auto& [text, levels] : cases) {
        RemoteConfigsLoader::CharactersReworkConfig.heroSkinsUnlockLevels = text;
        settings.Init();
        EXPECT_EQ(settings.charactersSkinUnlockLevels, levels);
    }
    // The levels are now 0, 12 and 21. Level 11 still has index 0 and 12 reaches index 1, while
    // GetSkinUnlockIndex wants an exact level and gives -1 for 13.
    EXPECT_EQ(settings.GetMaxIndexUnlockedHeroSkins(11), 0);
    EXPECT_EQ(settings.GetMaxIndexUnlockedHeroSkins(12), 1);
    EXPECT_EQ(settings.GetSkinUnlockIndex(13), -1);
}

TEST_F(Content, BadBalancePairsAreSkippedOneByOne) {
    // Two pairs survive. The four messages belong to the second 5, where the first one stands, the
    // factor 0, the decimal comma in "1,5" and the empty piece after the last slash.
    EXPECT_THAT(RemoteBalanceAdjustmentsManager::ProcessString("5:0.8/5:1.2/7:0/3:1,5/10:2/"),
                ElementsAre(Pair(5, 0.8f), Pair(10, 2.0f)));
    EXPECT_THAT(errors.Take(), SizeIs(4));
}

constexpr char kOldLevel[] = R"({"maxWave": 12, "waveThresholds": [
    {"waveID": 3, "waveData": {"name": "Mix", "enemies": [{"prefab": "Slime", "rarityValue": 3}, {"prefab": "Bat", "rarityValue": 1}]}},
    {"waveID": 11, "waveData": {"name": "Bosses", "isBoss": true, "bossEnemies": ["BossToad", "BossLich"]}}]})";

TEST_F(Content, AnOldLevelConvertsForPvpAndForTheStory) {
    auto level = FromJson<LevelData>(kOldLevel);
    // For PvP each threshold's name becomes a preset of the level, and all 12 waves are alike.
    level.SetupNewLevelDataFromLegacyPVP();
    EXPECT_THAT(level.newLevelData->spawnPresetsInLevel, ElementsAre("Mix", "Bosses"));
    EXPECT_THAT(level.newLevelData->waveDatas, AllOf(SizeIs(12), Each(FieldsAre(false, SizeIs(1), 100))));

    // Replaces the PvP result on the same object. Going through the JSON and back also proves that
    // the written text can be read. The last wave, index 11, gets one block for each of its two
    // bosses.
    level.SetupNewLevelDataFromLegacy(0);
    const auto story = FromJson<NewLevelData>(level.GetNewDataJSON());
    EXPECT_LT(story.waveDatas.at(0).maxPower, story.waveDatas.at(10).maxPower);
    EXPECT_THAT(story.waveDatas.at(11).blockDatas, AllOf(SizeIs(2), Each(FieldsAre(0, true, 1, 1))));
}

TEST_F(Content, AnOldWaveDealsItsExactMixFromEachPool) {
    const Shared<WaveData> wave = FromJson<LevelData>(kOldLevel).GetWaveData(0);
    // The weights 3 and 1 make a pool of four. Four draws empty it in some order, and the second
    // round shows that it fills up again with the same mix.
    for (int pool = 0; pool < 2; ++pool) {
        std::vector<std::string> drawn;
        for (int draw = 0; draw < 4; ++draw) drawn.push_back(wave->GetRandomEnemy()->object->name);
        EXPECT_THAT(drawn, UnorderedElementsAre("Slime", "Slime", "Slime", "Bat"));
    }
    EXPECT_THAT(wave->MakeSpawnPreset()->datas, ElementsAre(FieldsAre("Slime", 3), FieldsAre("Bat", 1)));
    EXPECT_THROW(FromJson<WaveData>(R"({"bossEnemies": ["Nobody"]})"), JsonError);
}

TEST_F(Content, ALeagueLevelNeverEndsAndSpawnsTheLeaguesOwnWaves) {
    const Shared<SocialModeSettings> league = GameAssets::League();
    const SocialModeLevelData level({}, SocialModeGameplayModifierType::EnemiesMoveFaster, league->waves, 3);
    EXPECT_FALSE(level.WasThisLastWave(1000));
    EXPECT_EQ(level.GetDifficultyValue(), 13);
    // A new wave is answered with the enemies of the old wave at the same index, so the two lists
    // must run in step.
    EXPECT_EQ(level.GetEnemiesInWave(league->waves.at(1)), league->oldWaves.at(1)->GetEnemies());
    EXPECT_EQ(league->GetModifierData(level.modifier)->GetDescription(), "Enemies move 1.5 times as fast.");
}

TEST_F(Content, EachKindOfLeaguePlayerHasOneMultiplier) {
    // A copy, so that the changed multipliers do not reach the shared asset.
    SocialModeSettings league = *GameAssets::League();
    EXPECT_EQ(league.GetPlayerTypeMultiplier(FakePlayerType::Dolphin), 6);
    league.pointMultipliers.push_back({FakePlayerType::Whale, 2});
    // Two rows for Whale make even the lookup of Dolphin throw: the whole list is checked, not
    // just the wanted row. A kind without a row throws out_of_range instead.
    EXPECT_THROW(league.GetPlayerTypeMultiplier(FakePlayerType::Dolphin), std::invalid_argument);
    league.pointMultipliers = {{FakePlayerType::Whale, 10}};
    EXPECT_THROW(league.GetPlayerTypeMultiplier(FakePlayerType::Nullos), std::out_of_range);
}

}  // namespace
}  // namespace zolvane
