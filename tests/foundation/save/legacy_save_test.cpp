/*
 * Checks how a player's old key-value store is moved into records at launch. Each test plants keys
 * with `LaunchOn`, which launches the game on them, then reads the outcome from the transition's
 * report, the keys left behind and the save manager. A further `Launch` shows what was really
 * stored, as opposed to what was still in memory.
 */
#include "support/saved_game.h"

namespace zolvane {
namespace {

using testing::ElementsAre;
using testing::Optional;
using testing::StartsWith;

class LegacySave : public SavedGame {
protected:
    /// Launches on a store of the last legacy version, unless `keys` say otherwise.
    void LaunchOn(std::initializer_list<Json::Member> keys) {
        // The given keys are written last, so a test can replace the version or `HasInit`. Values
        // must be strings or integers, as anything that is not a string is read with `AsInt`.
        EditPrefs([&] {
            Prefs::SetInt("HasInit", 1);
            Prefs::SetString("VersionID", "1.2.0_Gear");
            for (const auto& [key, value] : keys) {
                value.IsString() ? Prefs::SetString(key, value.AsString()) : Prefs::SetInt(key, value.AsInt());
            }
        });
        Launch();
    }

    // Stays empty when the whole move went through.
    static std::string Report() { return Save().transitionManager->transitionFuckedUpText; }
};

TEST_F(LegacySave, ProgressHeroesWalletGearAndNameMoveOver) {
    LaunchOn({{"CurrentLevel", 45},
              {"CurrentLevelGlobal", 85},
              {"MaxLevelGlobal", 3},
              {"Level_1_Attempts", 4},
              {"FirstTutoShown", 1},
              {"UnlockChara2", 1},
              {"TotalLevelChara2", 12},
              {"Gems", 70},
              {"AllOwnedGear", "3,8"},
              {"Gear3DataID", "Cap"},
              {"Gear3Rarity", "Rare"},
              {"Gear3Level", 6},
              {"Gear8DataID", "Tome"},
              {"Gear8Rarity", "Common"},
              {"GearOnHead", 3},
              {"GearOnBody", 8},
              {"PlayerName", "Ada"},
              {"Sword3PlayerWith", 1}});
    // These checks look at the launch that did the move: the old level 45 is brought down to 5,
    // the done mark is set and the name's key is gone.
    EXPECT_EQ(Report(), "");
    EXPECT_EQ(Prefs::GetInt("CurrentLevel"), 5);
    EXPECT_EQ(Prefs::GetInt("TransitionFromPlayerPrefsDone"), 1);
    EXPECT_FALSE(Prefs::HasKey("PlayerName"));
    EXPECT_TRUE(Json::Parse(Save().saveJSON->GetFullJsonString())["items"]["itemsPlayedWith"]["Sword3"].AsBool());

    // From here on the values come from storage. The old global level 85 has become `gameLoop` 2,
    // which fits loops of 40 levels: 85 = 2 x 40 + 5.
    Launch();
    EXPECT_FALSE(Save().thereWasAnIssueWithTheTransition);
    EXPECT_EQ(Save().Data()->Progression()->gameLoop, 2);
    EXPECT_THAT(Save().Data()->Progression()->levelAttempts, Optional(ElementsAre(0, 4, 0)));
    EXPECT_TRUE(Save().GetFirstTutoShown());
    EXPECT_TRUE(Save().IsCharacterUnlocked("Chara2"));
    EXPECT_EQ(Save().GetCharacterLevel("Chara2"), 12);
    EXPECT_EQ(Save().GetCurrencyValue("Gems"), 70);
    EXPECT_EQ(Save().GetGearInstanceRarity(3), GearRarity::Rare);
    EXPECT_EQ(Save().GetGearSlotEquippedID(GearSlot::Head), 3);
    // Gear 8 is a `Tome`, which belongs in the Book slot, so the Body slot reads as empty, -1.
    EXPECT_EQ(Save().GetGearSlotEquippedID(GearSlot::Body), -1);
    EXPECT_EQ(Save().GetPlayerName(), "Ada");
}

TEST_F(LegacySave, UnknownGearIsReportedAndTheRestStillMoves) {
    LaunchOn({{"AllOwnedGear", "3,4"},
              {"Gear3DataID", "Cap"},
              {"Gear3Rarity", "Rare"},
              {"Gear4DataID", "Gone"},
              {"LastAirplaneTimePurchaseTimeString", "01/05/2026 12:00:00"}});
    // Only the start is compared, because the exception's own message follows it.
    EXPECT_THAT(Report(), StartsWith("\n Gear issues at 3\nException message:"));
    EXPECT_EQ(Save().GetAllOwnedGear().size(), 1);
    EXPECT_EQ(Save().GetLastAirplaneTimePurchaseTimeString(), "01/05/2026 12:00:00");
}

TEST_F(LegacySave, TheOldestLayoutIsRefundedAndBroughtForwardEvenBeforeLevelsAreLoaded) {
    // Has to be set before `LaunchOn`, which already runs the move.
    legacyContent.levelCount = 0;
    LaunchOn({{"VersionID", ""},
              {"CurrentLevel", 7},
              {"CurrentLevelGlobal", 7},
              {"Coins", 50},
              {"SkillLevelDamage", 2},
              {"SkillLevelCritDamage", 3},
              {"Item.BowLocked", 0},
              {"Item.SwordLocked", 1}});
    EXPECT_EQ(Report(), "");
    // The 50 coins grow by a refund of 300. `Damage` falls back to 0, while the critical damage
    // level stays 3 under its newer name.
    EXPECT_EQ(Coins(), 350);
    EXPECT_EQ(MaxLevel(), 7);
    EXPECT_EQ(Save().Data()->Skills()->skillLevels->at("Damage"), 0);
    EXPECT_EQ(Save().Data()->Skills()->skillLevels->at("CritDmg"), 3);
    EXPECT_EQ(Prefs::GetInt("BowLocked"), 1);
    // The flag changes its key and its sense: locked 0 becomes 1 and 1 becomes 0. The default of
    // -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs::GetInt("SwordLocked", -1), 0);
    EXPECT_EQ(Prefs::GetString("VersionID"), "1.2.0_Gear");
}

TEST_F(LegacySave, ASaveFileBehindTheLegacyStoreIsMovedAgainWithoutTouchingTheLiveRecords) {
    LaunchOn({{"MaxLevelGlobal", 3}});
    Play(9);
    Close();
    // An empty save file forces a second move, from a store that still says level 3. The record's
    // 9 has to win.
    folder.Write("SaveFiles/playerSave.savefile", "");
    Launch();
    EXPECT_TRUE(Save().thereWasAnIssueWithTheTransition);
    EXPECT_EQ(MaxLevel(), 9);
}

}  // namespace
}  // namespace zolvane
