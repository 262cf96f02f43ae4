/*
 * Covers the save manager's own rules on a launched game: which calls write a record, what missing
 * entries read as, and what a later launch repairs, drops or restores. Changes are made through
 * the manager or directly in its data, and a fresh `Launch` then shows what was stored.
 * `WrittenBy` observes writes through the log, so those tests depend on its wording.
 */
#include "foundation/economy/economy_global_config.h"
#include "foundation/economy/purchase_config.h"
#include "foundation/economy/shop_economy_data.h"
#include "meta/gear/gear_instance.h"
#include "services/sdk/pelmora.h"
#include "support/saved_game.h"

namespace zolvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

class SaveManagerTest : public SavedGame {
protected:
    // Launches before each test body, so `Save()` is ready from the first line.
    void SetUp() override { Launch(); }

    /// The records that an action has written.
    std::vector<std::string> WrittenBy(const Action& action) {
        // Lets writes that are already waiting go out before the log is cleared; otherwise they
        // would be credited to the action. The same wait and flush afterwards let the action's own
        // writes reach the log.
        Wait(kFrame);
        Files::Flush();
        ClearLog();
        action();
        Wait(kFrame);
        Files::Flush();
        std::vector<std::string> names;
        // The text before the first marker also becomes a piece, so the first name is not a record
        // and is dropped below. A log of `x Saved to local: PvpSaveData ...` gives `x` and
        // `PvpSaveData`, and only the second is returned.
        for (const std::string& rest : Split(LogSoFar(), "Saved to local: ")) names.push_back(Split(rest, ' ').front());
        RemoveAt(names, 0);
        return names;
    }
};

TEST_F(SaveManagerTest, SettersSaveTheirOwnRecordAndSomeWaitForItsNextSave) {
    EXPECT_THAT(WrittenBy([] { Save().SetPvpRankIndex(3); }), ElementsAre("PvpSaveData"));
    EXPECT_THAT(WrittenBy([] { Save().SaveBoosters({BoosterType::Banker}); }), ElementsAre("CurrentGameSaveData"));
    // Passing currencies makes this one call write two records.
    EXPECT_THAT(WrittenBy([] { Save().SaveGameState(3, {40, 3}, {}, {}, {{"Coins", 8}}, {1}, true, false); }),
                ElementsAre("CurrentGameSaveData", "CurrenciesSaveData"));
    EXPECT_EQ(Save().GetCurrentHeroSave().life, 40);
    EXPECT_EQ(Save().GetCurrentHeroSave().knightPassiveStacks, 0);
    // Fewer than the 17 record types: two are not written by `SaveAll`.
    EXPECT_EQ(WrittenBy([] { Save().SaveAll(); }).size(), 15);
    // These calls change or read data in memory only. A change made this way lasts only if
    // something later saves its record.
    EXPECT_THAT(WrittenBy([] {
                    Save().SavePvpWave(true, 2, 1, 4);
                    Save().SetLeftDuringAGame(true, true);
                    Save().SetReceivedFirstHeroToken(false);
                    Save().GetCharacterLevel("Chara9");
                }),
                IsEmpty());
    EXPECT_TRUE(Save().HasReceivedFirstHeroToken());
}

TEST_F(SaveManagerTest, MissingEntriesReadAsTheirDefaultsAndOnlySomeAreAdded) {
    const SerializableSaveData& root = *Save().Data();
    EXPECT_EQ(Save().GetEquippedItemSkinID("Bow"), "Bow_BaseSkin");
    // Reading can add an entry: the skin and the gear slot's level are stored by being asked for,
    // while the kill count is not.
    EXPECT_TRUE(root.Items()->itemsSkinsEquipped->contains("Bow"));
    EXPECT_EQ(Save().GetEquippedBagSkinID(), "0");
    EXPECT_EQ(Save().GetGearSlotLevel(GearSlot::Book), 1);
    EXPECT_EQ(Save().GetGeartSlotsLevels().size(), 1);
    EXPECT_EQ(Save().GetEnemyKillCount("Slime"), 0);
    EXPECT_TRUE(root.Enemies()->enemiesKilled->empty());

    EXPECT_EQ(Save().GetLevelAttempt(9), 0);
    Save().AddLevelAttempt(3);
    // Adding at level 3 pads the list with zeros up to index 3. Had the earlier read of level 9
    // padded it too, it would hold ten entries.
    EXPECT_THAT(root.Progression()->levelAttempts, Optional(ElementsAre(0, 0, 0, 1)));
}

TEST_F(SaveManagerTest, TheOlderEventSlotMovesOverWhenRead) {
    EXPECT_EQ(Save().GetLastEventPlayedIndex(), -1);
    Save().Data()->SocialMode()->currentEvent = 4;
    EXPECT_EQ(Save().GetLastEventPlayedIndex(), 4);
    Save().SetLastEventPlayedIndex(5);
    // The value set later wins although `currentEvent` was filled before it.
    EXPECT_EQ(Save().GetLastEventPlayedIndex(), 5);
}

TEST_F(SaveManagerTest, QuestProgressGoesOutWithTheRecordsNextSave) {
    EXPECT_FALSE(Save().GetCurrentQuests(QuestDuration::Daily));
    const auto quest = MakeShared<Quest>();
    Save().SetCurrentQuests({quest, nullptr}, QuestDuration::Daily);
    // Sends out the first write, so the 7 set next can reach the file only with the write that the
    // weekly XP triggers. The manager shares the quest object, so no second `SetCurrentQuests` is
    // needed. The null quest is not stored.
    Wait(kFrame);
    quest->currentValue = 7;
    Save().SetCurrentWeeklyXP(1);
    Launch();
    const auto quests = Save().GetCurrentQuests(QuestDuration::Daily).value();
    ASSERT_EQ(quests.size(), 1);
    EXPECT_EQ(quests[0]->currentValue, 7);
}

TEST_F(SaveManagerTest, UnknownGearIsKeptUnlistedAndGearInTheWrongSlotIsTakenOff) {
    GearSaveData& gear = *Save().Data()->Gear();
    gear.AddNewInstanceData(1, "FromALaterVersion", 9, GearRarity::Epic);
    gear.AddNewInstanceData(2, "Tome", 3, GearRarity::Rare);
    // ID 2 is already taken, so this call changes nothing and the gear stays a `Tome`.
    gear.AddNewInstanceData(2, "Cap", 1, GearRarity::Common);
    Save().SetGearSlotEquippedID(GearSlot::Head, 2);
    Launch();

    const auto owned = Save().GetAllOwnedGear();
    ASSERT_EQ(owned.size(), 1);
    EXPECT_EQ(owned[0]->data->ID, "Tome");
    EXPECT_EQ(Save().GetGearInstanceLevel(1), 9);
    // This getter also repairs: the first call leaves out the Head slot, logs the error and
    // empties the slot, so the second call returns all 4.
    EXPECT_EQ(Save().GetCurrentGearFromSave().size(), 3);
    EXPECT_EQ(errors.back(), "Book gear saved in Head slot... emptying slot");
    EXPECT_EQ(Save().GetCurrentGearFromSave().size(), 4);
}

TEST_F(SaveManagerTest, ANewVersionDropsTheRunAndTellsOnlySomeReturningPlayersOfTheTrack) {
    struct Case {
        int maxLevel, playerLevel;
        bool popupSkipped;
    };
    // The cases sit on the limits. Level 19 is too low to be told, level 20 with track level 20 is
    // told, and track level 21 is past it. A popup that is to be skipped is marked as seen.
    for (const Case& player : {Case{19, 0, true}, Case{20, 20, false}, Case{20, 21, true}}) {
        Save().SetLevelValues(0, 0, 0, player.maxLevel);
        Save().SaveProgressTrackData(player.playerLevel, 0, 0, 0, 0);
        // All rounds share one save, so the mark left by the round before has to be cleared.
        Save().SetOldPlayersPopupProgressTrack2Seen(false);
        Save().SaveCurrentWave(2);
        Save().SetLeftDuringAGame(true);
        Launch();
        EXPECT_TRUE(Save().GetLeftDuringAGame());

        Save().Data()->Version()->versionID = "2.0.0";
        // The version was changed directly in the data, so it has to be saved by hand before the
        // launch compares it.
        Save().SaveVersion();
        Launch();
        EXPECT_FALSE(Save().GetLeftDuringAGame());
        EXPECT_EQ(Save().IsOldPlayersPopupProgressTrack2Seen(), player.popupSkipped);
        EXPECT_EQ(Save().Data()->Version()->versionID, "2.1.0");
    }
}

TEST_F(SaveManagerTest, LegacyPurchasesAreRestoredOnceWithWhatTheyUnlocked) {
    const auto shop = MakeShared<ShopEconomyData>();
    const auto offer = [](std::string key) {
        const auto made = MakeShared<IAPPurchaseConfig>();
        made->PlayerPref = key;
        return made;
    };
    shop->NoAdPurchase = offer("NoAds");
    shop->GearBundle = offer("Gear");
    shop->GearBundle->UnlocksGear = true;
    shop->HeroesBundle = offer("Heroes");
    shop->HeroesBundle->UnlocksHeroes = true;
    Save().economy = MakeShared<EconomyGlobalConfig>();
    Save().economy->ShopEconomyDatas = {nullptr, shop};
    // Only two of the three offers count as bought. The heroes' key is never set, which is why
    // heroes stay locked at the end.
    Prefs::SetInt("NoAds", 1);
    Prefs::SetInt("Gear", 1);

    ASSERT_TRUE(Save().CheckIfNeedToRestorePurchasesFromPlayerPrefs());
    Save().RestorePurchasesFromPlayerPrefs();
    EXPECT_TRUE(Pelmora::IsPremium());
    // Switching premium off shows that the next launch turns it on again from the save, without a
    // second restore.
    Pelmora::DisablePremium();
    Launch();
    EXPECT_FALSE(Save().CheckIfNeedToRestorePurchasesFromPlayerPrefs());
    EXPECT_TRUE(Save().GetHasBoughtNoAds());
    EXPECT_TRUE(Pelmora::IsPremium());
    EXPECT_TRUE(Save().IsGearUnlocked());
    EXPECT_FALSE(Save().IsHeroesUnlocked());
}

}  // namespace
}  // namespace zolvane
