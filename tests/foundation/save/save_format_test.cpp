/*
 * Pins the exact text in which saves are stored. The first test serialises new records without a
 * game, the second sends values through a launch and reads the record's text, and the third does
 * the same for the save file. Comparisons are by characters, so the order, spelling and spacing of
 * members count as well as their values. A new member or a changed default in a record shows up
 * here first.
 */
#include "support/saved_game.h"

namespace zolvane {
namespace {

using SaveFormat = SavedGame;
using testing::HasSubstr;
using testing::StartsWith;

// These texts are in players' files and in the cloud: a failure here means that their saves would not load.
TEST_F(SaveFormat, NewRecordsHaveTheirStoredNamesAndNullCollections) {
    // Odd spellings such as `AchivementRewardCollected` are stored names and must stay as they
    // are, since a corrected name would not match the text already saved. Most collections start
    // as null, but a few start empty, such as `stashSaveItems` and `equippedIDs`; the two are
    // different texts, so a member must not switch from one to the other. The event indexes start
    // at -1, because 0 would be a real index.
    const std::vector<std::pair<Shared<ServerBaseData>, std::string>> forms = {
        {MakeShared<ProgressionSaveData>(),
         R"({"currentWaveProgression":0,"currentLevelGlobal":0,"gameLoop":0,"maxLevelGlobal":0,"levelAttempts":null,)"
         R"("firstTutoShown":false,"gatchaTutoShown":false,"bestiaryTutoShown":false,"tutoTooltipsSeen":null,)"
         R"("gatchaUnlocked":false})"},
        {MakeShared<CharactersSaveData>(),
         R"({"heroesUnlocked":false,"currentlyPlayingCharacterID":null,"charactersSaveData":null,)"
         R"("CheckGatchaOldUsers":false})"},
        {MakeShared<SkillsSaveData>(),
         R"({"globalStatsLevels":null,"skillLevels":null,"totalSkillsCount":0,"skillsItemUnlockedCount":0,)"
         R"("pithyCounter":0})"},
        {MakeShared<ItemsSaveData>(),
         R"({"hasSkillWheelBeenOpened":false,"collectedCurrentLevelUpCount":0,"collectedCurrentItemUnlockReward":false,)"
         R"("itemsPlayedWith":null,"itemsRewardCollected":null,"itemsSkinsEquipped":null,"itemsSkinsUnlocked":null,)"
         R"("bagSkinsUnlocked":null,"bagSkinEquipped":null,"tutoWardrobeShown":false,"lastPackShownID":null})"},
        {MakeShared<CurrenciesSaveData>(), R"({"values":null,"hasReceivedFirstHeroToken":false})"},
        {MakeShared<CurrentGameSaveData>(),
         R"({"currentWaveIndex":0,"leftDuringAGame":false,"heroLife":0,"knightPassiveStacks":0,"bagSaveItems":null,)"
         R"("stashSaveItems":[],"activeBoosters":null,"upgradesSave":{"dicoUpgradesLevel":null,"rerollsCount":0,)"
         R"("freeRerollsLeft":0,"bagSlotsUnlocked":null},"inAcceleratedMode":false,"RVUnlockedSlots":null,)"
         R"("isSocialMode":false,"isPvpMode":false,"pvpHealthLeft":0,"pvpUpgradeLevel":0,"pvpLastUpgradeWave":0})"},
        {MakeShared<GearSaveData>(),
         R"({"equippedIDs":{},"slotLevels":{},"ownedGearInstances":{},"gearUnlocked":false,"popupGearSeen":false,)"
         R"("openedASilverChestAlready":false})"},
        {MakeShared<AirplaneFightSaveData>(),
         R"({"wavesUntilAirplaneCheck":0,"lastAirplaneTimePurchaseTimeString":null})"},
        {MakeShared<QuestsSaveData>(),
         R"({"lastDayPlayedString":null,"dailyBonusCollectedToday":false,"additionalDailyQuestsAddedToday":false,)"
         R"("lastWeekPlayedIndex":0,"totalDaysPlayed":0,"currentWeeklyXP":0,"currentRewardsCollectedIndex":null,)"
         R"("currentDailyQuests":null,"currentWeeklyQuests":null,"dailyMissionProgress":null,)"
         R"("weeklyMissionProgress":null})"},
        {MakeShared<ShopSaveData>(),
         R"({"dailyOfferAddIndex":0,"adsForRewardsCurrentIndex":0,"lastAdsForRewardResetTimeBinary":null,)"
         R"("purchasedShopConfigs":null,"purchasedNoAds":false,"purchasesTransferedFromPlayerPrefs":false,)"
         R"("premiumSubUntilBinary":null,"premiumSubPopupLastShownBinary":null})"},
        {MakeShared<BoostersSaveData>(),
         R"({"lastBoosterActivationDates":null,"lastBoosterResetDate":null,"boostersTakenThisHalfDay":null})"},
        {MakeShared<EnemiesSaveData>(),
         R"({"enemiesKilled":null,"EnemiesDiscovered":{},"enemiesRewardCollected":null})"},
        {MakeShared<VersionSaveData>(), R"({"transitionToSaveNotDone":false,"hasInit":false,"versionID":null})"},
        {MakeShared<SocialModeSaveData>(),
         R"({"lastDayScoresRefreshedBinary":null,"lastDayScoresTicketReceivedBinary":null,"currentEvent":-1,)"
         R"("lastEventPlayed":-1,"bestWaveScore":0,"leagueIndex":0,"fakePlayerInfos":null,"tutorialPopupShown":false,)"
         R"("playerName":null,"gotCurrentEventReward":false,"hasRewardsPending":false})"},
        {MakeShared<AchievementsSaveData>(), R"({"AchievementsSaved":{},"AchivementRewardCollected":{}})"},
        {MakeShared<PlayerLevelSaveData>(),
         R"({"playerLevel":0,"validatedExperience":0,"availableExperience":0,"lastCompletedChapter":0,)"
         R"("levelLastRewardCollected":0,"tutoShown":false,"oldPlayersPopup2Shown":false})"},
        {MakeShared<PvpSaveData>(), R"({"attempts":0,"VP":0,"currentRankIndex":0,"tutoShown":false})"},
    };
    // The name is added to a failure because the loop has one assertion for all 17 records.
    for (const auto& [record, text] : forms) EXPECT_EQ(ToJson(*record), text) << record->Name();
}

TEST_F(SaveFormat, EnumerationsAreNamesAsKeysAndNumbersAsValues) {
    Launch();
    Save().SetBoostersActivatedSinceLastReset(BoosterType::ExtraLife, 2);
    Save().SaveBoosters({BoosterType::Banker});
    // The coordinates are sums of powers of two, so a float holds them exactly and they print
    // without rounding digits.
    Save().SaveBagState({BagSaveItem("Cpu", {0.5f, 1.5f, -0.25f}, "Item.Cpu", {{0, -1}}, QuirkType::SellBonus, 3)});
    // A `Cap` fits the Head slot, so the equipped ID 7 is still there after the relaunch.
    Save().Data()->Gear()->AddNewInstanceData(7, "Cap", 4, GearRarity::Epic);
    Save().SetGearSlotEquippedID(GearSlot::Head, 7);
    Save().SetGotEnemyCollectionReward("Slime", 1, true);
    // The second launch makes the game store the changes and read them back, so the texts below
    // are what a later start would find.
    Launch();

    // As a key the booster is written by name, `ExtraLife`; as a value in the next check `Banker`
    // is its number, 4. Reordering the enumeration would therefore change the meaning of stored
    // lists, and renaming an entry would orphan stored keys.
    EXPECT_THAT(RecordText("BoostersSaveData"), HasSubstr(R"({"ExtraLife":2})"));
    EXPECT_THAT(RecordText("CurrentGameSaveData"), HasSubstr(R"("activeBoosters":[4])"));
    // `magnitude` is written along with the direction: (0, -1) has length 1.0. The last checks
    // show that the direction comes back from such a text unchanged.
    EXPECT_THAT(RecordText("CurrentGameSaveData"),
                HasSubstr(R"([{"x":0.5,"y":1.5,"z":-0.25,"itemID":"Cpu","itemName":"Item.Cpu",)"
                          R"("cpuDirections":[{"x":0,"y":-1,"magnitude":1.0}],"quirkLevel":3,"quirkType":2}])"));
    // The instance's ID is stored twice, as the key "7" and as the number in `ID`, while the
    // rarity `Epic` is stored as 3.
    EXPECT_THAT(RecordText("GearSaveData"),
                StartsWith(R"({"equippedIDs":{"Head":7},"slotLevels":{},)"
                           R"("ownedGearInstances":{"7":{"level":4,"rarity":3,"dataID":"Cap","ID":7}})"));
    // Claiming threshold 1 stores a state for thresholds 0 to 2, with the other two false.
    EXPECT_THAT(RecordText("EnemiesSaveData"),
                HasSubstr(R"([{"enemyTypeID":"Slime","thresholdCollectionState":{"0":false,"1":true,"2":false}}])"));
    EXPECT_EQ(Save().GetSavedBagInfo().at(0).cpuDirections.at(0), (Vec2Int{0, -1}));
    EXPECT_TRUE(Save().GotEnemyCollectionReward("Slime", 1));
}

TEST_F(SaveFormat, TheSaveFileHoldsEachSectionTwiceAndIsWrittenOnlyOnce) {
    Launch();
    const std::string path = folder.Path("SaveFiles/playerSave.savefile");
    const std::string text = Files::Read(path).value();
    // The file begins with a byte order mark, so a reader has to accept one before the first
    // brace.
    EXPECT_THAT(text, StartsWith(std::string(kByteOrderMark) + "{\n"));

    const Json file = Json::Parse(text);
    // The 17 records appear under two spellings, such as `AirplaneFight` and `airplaneFight`, with
    // 3 single members beside them, which makes 37. A new record type adds two.
    EXPECT_EQ(file.Members().size(), 17 + 3 + 17);
    EXPECT_EQ(file.At("hasInit"), Json(true));
    EXPECT_TRUE(file.At("versionID").IsNull());
    EXPECT_EQ(file.At("AirplaneFight"), file.At("airplaneFight"));
    EXPECT_EQ(file["socialMode"]["playerName"].Text(), Save().GetPlayerName());

    Play(4);
    Launch();
    // Progress after the first launch goes into the records alone, so the file keeps the state of
    // the first start.
    EXPECT_EQ(Files::Read(path), text);

    // Only the spelling with a small first letter is read back: the 3 under `Pvp` is dropped and
    // `VP` is 0 after `Init`, while the 2 under `skills` is kept.
    auto root = FromJson<SerializableSaveData>(R"({"Pvp":{"VP":3},"skills":{"pithyCounter":2}})");
    root.Init();
    EXPECT_EQ(ToJsonValue(root)["pvp"]["VP"].AsInt(), 0);
    EXPECT_EQ(ToJsonValue(root)["skills"]["pithyCounter"].AsInt(), 2);
}

}  // namespace
}  // namespace zolvane
