/*
 * Checks how a player's records travel between the device's files and the cloud, with time moved
 * on by Wait. SetUp leaves one running device whose 5 coins and level 5 have been uploaded. Tests
 * then change the cloud copy behind its back, break requests or damage files, and check which side
 * wins. A changed cloud copy replaces the local coins, whereas progression goes to the higher
 * level.
 */
#include "backend/online_game.h"
#include "backend/time/trusted_time.h"

namespace zolvane {
namespace {

using test_backend::Refusal;
using testing::HasSubstr;

class CloudSave : public OnlineGame {
protected:
    // Writes straight into the backend, so the running device still holds the old versions. The
    // gameLoop of 99 marks the progression as coming from the cloud.
    void AnotherDeviceWrites(int coins, int maxLevel) {
        backend.Store(user, "CurrenciesSaveData", Format(R"({{"values":{{"Coins":{0}}}}})", coins));
        backend.Store(user, "ProgressionSaveData", Format(R"({{"maxLevelGlobal":{0},"gameLoop":99}})", maxLevel));
    }

    void SetUp() override {
        PlayAndUpload(folder, 5);
        user = UserId();
    }

    std::string user;
};

TEST_F(CloudSave, EachRecordIsOneRequestAndPassesAreFifteenSecondsApart) {
    // The 33 writes so far are the base: two changed records, at one request each, make 35.
    EXPECT_EQ(Writes(), 17 + 16);
    EXPECT_EQ(Cloud("PvpSaveData").Dump(), R"({"VP":5})");
    EXPECT_EQ(Cloud("GearSaveData").Dump(), R"({"equippedIDs":{},"slotLevels":{"Head":5},"ownedGearInstances":{}})");

    Save().SetCurrencyValue("Coins", 6);
    Save().SetPvpPoints(6);
    // Nothing goes out after 14 seconds, both records do at 15, and with nothing changed no more
    // follow.
    Wait(14);
    EXPECT_EQ(Writes(), 33);
    Wait(1);
    EXPECT_EQ(Writes(), 35);
    EXPECT_EQ(CloudCoins(), 6);
    Wait(100);
    EXPECT_EQ(Writes(), 35);
}

TEST_F(CloudSave, AClockThatStepsBackDoesNotHoldUploads) {
    // If the pause were measured against this clock, the next upload would be held for an hour
    // more.
    TrustedTime::DEBUG_addHours(-1);
    Save().SetCurrencyValue("Coins", 6);
    Wait(kCooldown);
    EXPECT_EQ(CloudCoins(), 6);
}

TEST_F(CloudSave, AChangedCloudCopyWinsButProgressionOnlyWhenHigher) {
    // The local level is 5. Coins become 104, 105 and 106, but gameLoop turns 99 only at level 6,
    // so a tie keeps the local progression. Level 6 comes last because it raises the local level.
    for (const int level : {4, 5, 6}) {
        Close();
        AnotherDeviceWrites(100 + level, level);
        Launch();
        EXPECT_EQ(Coins(), 100 + level);
        EXPECT_EQ(Save().Data()->Progression()->gameLoop, level > 5 ? 99 : 0);
        EXPECT_THAT(RecordText("CurrenciesSaveData"), HasSubstr(ToText(100 + level)));
    }
}

TEST_F(CloudSave, AnUnchangedCloudCopyNeverReplacesLaterLocalProgress) {
    // The 6 is saved locally but not uploaded. The cloud still has the version that the device
    // last saw, so its 5 counts as older.
    Play(6);
    Launch();
    EXPECT_EQ(Coins(), 6);
    EXPECT_EQ(CloudCoins(), 5);
}

TEST_F(CloudSave, ARefusedVersionIsReadAgainAndTheWinnerIsWritten) {
    AnotherDeviceWrites(100, 2);
    // The write carries an outdated version and is refused. On reading again, the cloud's 100
    // coins win, but the local level 6 beats its 2 and is uploaded later.
    Play(6);
    Wait(kCooldown);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(MaxLevel(), 6);

    Save().SetCurrencyValue("Coins", 101);
    Wait(kCooldown);
    EXPECT_EQ(CloudCoins(), 101);
    EXPECT_EQ(Cloud("ProgressionSaveData")["maxLevelGlobal"].AsInt(), 6);
}

TEST_F(CloudSave, AnotherPlayersObjectsOrAnotherCollectionsNeverReplaceTheSave) {
    const std::string stranger = backend.CreateAccount("device", "someone-else");
    // Each pair breaks one rule: first the owner is wrong, then the collection.
    for (const auto& [collection, owner] : {std::pair{"PlayerData", stranger}, std::pair{"Inventory", user}}) {
        SCOPED_TRACE(collection);
        Close();
        const auto object = [&](const char* key, const char* value) {
            Json made = Json::Object();
            made.Set("collection", collection);
            made.Set("key", key);
            made.Set("user_id", owner);
            made.Set("value", value);
            made.Set("version", "theirs");
            return made;
        };
        Json answer = Json::Object();
        Json& objects = answer.Set("objects", Json());
        objects.Add(object("CurrenciesSaveData", R"({"values":{"Coins":999999}})"));
        objects.Add(object("ProgressionSaveData", R"({"maxLevelGlobal":29})"));
        // Only the read at launch gets the forged answer; later requests reach the real store.
        backend.AddFault({.method = "POST", .path = "/v2/storage", .times = 1, .answer = {{200, answer.Dump()}}});
        log.clear();
        Launch();
        EXPECT_EQ(Coins(), 5);
        EXPECT_EQ(MaxLevel(), 5);
        EXPECT_THAT(log, HasSubstr("Refused a cloud object that is not this player's record: " +
                                   std::string(collection) + "/CurrenciesSaveData"));

        // Nothing was learnt of the player's own copies, which later writes still find where they were.
        Save().SetCurrencyValue("Coins", 6);
        Wait(kCooldown);
        EXPECT_EQ(CloudCoins(), 6);
        // Puts 5 back in the files and the cloud, as the next round expects it.
        Save().SetCurrencyValue("Coins", 5);
        Wait(kCooldown);
    }
}

TEST_F(CloudSave, AnEmptyOrUnreadableCloudValueNeverReplacesAGoodRecord) {
    // An empty text, one cut short, a null, an array, and an object whose values are no object.
    for (const char* value : {"", "{\"values\":", "null", "[]", R"({"values":7})"}) {
        Close();
        backend.Store(user, "CurrenciesSaveData", value);
        Launch();
        EXPECT_EQ(Coins(), 5) << value;
    }
    Save().SaveCurrencies();
    Wait(kCooldown);
    EXPECT_EQ(CloudCoins(), 5);
}

TEST_F(CloudSave, AFailedWriteIsSentAgainByALaterPass) {
    // Each kind of failure costs one pass, and the next sends the same value: coins go from 5 to
    // 6, 7 and 8.
    for (const test_backend::Answer& answer : {Refusal(500, 13), test_backend::Answer{}, test_backend::Garbage()}) {
        const int before = CloudCoins();
        backend.AddFault({.method = "PUT", .times = 1, .answer = answer});
        Save().SetCurrencyValue("Coins", before + 1);
        Wait(kCooldown);
        EXPECT_EQ(CloudCoins(), before);
        Wait(kCooldown);
        EXPECT_EQ(CloudCoins(), before + 1);
    }
}

TEST_F(CloudSave, AWriteStoredWithoutAnAcknowledgementDoesNotRollProgressBack) {
    for (const bool restarts : {false, true}) {
        const int start = Coins();
        // From 5 coins, the write of 6 is stored but its answer is lost. The writes of 7 and 8
        // then carry an outdated version, so the cloud stays at 6 while the device has 8.
        backend.AddFault({.method = "PUT", .dropAnswer = true});
        for (int more = 1; more <= 3; ++more) {
            Save().SetCurrencyValue("Coins", start + more);
            Wait(kCooldown);
        }
        backend.ClearFaults();
        ASSERT_EQ(CloudCoins(), start + 1);
        // A backend is free to reorder what it stores.
        backend.Store(user, "CurrenciesSaveData", Format(R"({{ "values": {{"Gems": 0, "Coins": {0}}} }})", start + 1));

        // The device must recognise the 6 as its own write, by content and not by exact text, even
        // after a restart. Otherwise it would pass for another device's change and undo the 8.
        if (restarts) Launch();
        Save().SaveCurrencies();
        Wait(kCooldown);
        Wait(kCooldown);
        EXPECT_EQ(Coins(), start + 3);
        EXPECT_EQ(CloudCoins(), start + 3);
    }
}

TEST_F(CloudSave, WhatIsSavedWhileAWriteIsOnItsWayIsSentNext) {
    Save().SetCurrencyValue("Coins", 6);
    loop->Step(kCooldown);
    // Makes sure that the write of 6 is still open when the data is replaced. Its acknowledgement
    // must not mark the 7 as uploaded.
    ASSERT_GT(Http::Pending(), 0);
    const auto replacement = MakeShared<CurrenciesSaveData>();
    replacement->values = {{{"Coins", 7}}};
    NakamaManager::Instance->ReplaceData(replacement);
    Settle();
    EXPECT_THAT(RecordText("CurrenciesSaveData"), HasSubstr("\"Coins\":7"));
    Wait(kCooldown);
    EXPECT_EQ(CloudCoins(), 7);
}

TEST_F(CloudSave, LostFilesComeBackFromTheCloud) {
    Save().SetFirstTutoShown(true);
    // Everything has to be in the cloud before the files go, or the comparison could not hold.
    Wait(kCooldown);
    const auto records = StoredRecords();
    const std::string path = RecordFolderPath();
    Close();
    Files::Remove(path);
    Launch();
    EXPECT_EQ(StoredRecords(), records);
}

TEST_F(CloudSave, ADamagedRecordComesBackEvenAfterOfflineStarts) {
    const std::string path = RecordPath("CurrenciesSaveData");
    Close();
    std::ofstream(path) << "???";
    TakeBackendDown();
    // Two starts without a backend: the damage must still be known after the second. Otherwise the
    // 1 set below would pass for later progress and overwrite the 5 in the cloud.
    Launch();
    Launch();
    ASSERT_EQ(Coins(), 0);
    Save().SetCurrencyValue("Coins", 1);
    Wait(kCooldown);

    backend.ClearFaults();
    const int loadsBefore = loads;
    Wait(kCooldown);
    // The recovered record takes effect through a restart.
    RunUntil([&] { return loads > loadsBefore; });
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(CloudCoins(), 5);
}

TEST_F(CloudSave, FilesThatTheDiskRefusedNeverOverwriteTheNewerCloud) {
    // Nothing can be written through a folder of that name.
    const std::string obstacle = RecordPath("CurrenciesSaveData") + ".temp";
    // Finishes earlier writes first, so that only the new one meets the obstacle.
    Files::Flush();
    Files::CreateFolder(obstacle);
    Save().SetCurrencyValue("Coins", 6);
    Wait(kFrame);
    Files::Flush();
    Wait(kCooldown);
    // Closed while the obstacle is still there, so the file keeps 5 while the cloud has 6. The
    // next start must take the 6.
    Close();
    Files::Remove(obstacle);
    Launch();
    EXPECT_EQ(Coins(), 6);
}

}  // namespace
}  // namespace zolvane
