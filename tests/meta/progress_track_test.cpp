/*
 * Checks how experience is earned from waves, turned into levels, cashed in as rewards and granted
 * as compensation. Load writes a chosen state to the save and has the manager read it again, and
 * tests call Init a second time to prove that a change was stored and not just held in memory.
 */
#include "bag/items/items_manager.h"
#include "foundation/content/new_level_data.h"
#include "meta/league/social_mode_manager.h"
#include "meta/meta_fixture.h"
#include "meta/progress_track/progress_track_manager.h"

namespace zolvane {
namespace {

class ProgressTrack : public MetaTest {
protected:
    static Ref<ProgressTrackManager> Track() { return R::get->progressTrackManager; }
    static void Load(int level, int validated, int available, int collected = 0) {
        Save()->SaveProgressTrackData(level, validated, available, 0, collected);
        Track()->Init();
    }
    // Uses the game's own wave counter as the loop variable, because OnWaveOver reads the wave
    // from there. Wave w gives 5 + w, so ten waves give 50 + 45 = 95.
    static int GainOfTenWaves() {
        const int before = Track()->availableExperience;
        for (Game()->currentWave = 0; Game()->currentWave < 10; ++Game()->currentWave) Track()->OnWaveOver();
        return Track()->availableExperience - before;
    }
};

TEST_F(ProgressTrack, OnlyStoryWavesOfTheNewestChapterGiveExperience) {
    StartRun(1);
    EXPECT_EQ(GainOfTenWaves(), 0) << "not unlocked yet";
    StartRun(4);
    EXPECT_EQ(GainOfTenWaves(), 95);
    R::get->socialModeManager->TurnOn();
    EXPECT_EQ(GainOfTenWaves(), 0);
    StartRun(3);
    EXPECT_EQ(GainOfTenWaves(), 0);
    // The total outlives the start of another run, and neither the league nor the older chapter
    // added to it.
    EXPECT_EQ(Track()->availableExperience, 95);
}

TEST_F(ProgressTrack, ExperienceIsAppliedALevelAtATime) {
    Start();
    // Level 0, negative experience and a reward index of 9 are all out of range. They are brought
    // back to level 1, no experience and reward 1, so 600 is enough for two levels of 250, with
    // 100 left over.
    Load(0, -5, 600, 9);
    EXPECT_EQ(Track()->levelLastRewardCollected, 1) << "repaired";
    EXPECT_EQ(Track()->GetReachableLevel(), 3);

    std::vector<std::pair<bool, int>> steps;
    while (Track()->availableExperience > 0) {
        auto& [reached, consumed] = steps.emplace_back();
        // Each call goes at most to the next level and fills both variables, which refer to the
        // pair just added.
        Track()->ConsumeExperienceToNextLevel(reached, consumed);
    }
    EXPECT_EQ(steps, (std::vector<std::pair<bool, int>>{{true, 250}, {true, 250}, {false, 100}}));
    Track()->Init();
    EXPECT_EQ(Track()->playerLevel, 3);
    EXPECT_EQ(Track()->validatedExperience, 100);

    Load(1, 0, 250);
    EXPECT_EQ(Track()->GetReachableLevel(), 1) << "an exact fit is not counted";
}

TEST_F(ProgressTrack, TakingALevelGrantsEveryRewardUpToItOnce) {
    using Kind = ProgressTrackData::ProgressTrackRewardType::RewardType;
    StartInMenu(4);
    auto& rewards = Track()->data->levelUnlocks;
    // Searched from the end, so that the item found belongs to a late level and is still locked.
    // It is fetched before the first four entries are overwritten.
    const Ref<Item> locked = std::ranges::find(rewards.rbegin(), rewards.rend(), Kind::Item, [](const auto& reward) {
                                 return reward.rewardType;
                             })->item;
    rewards.at(0) = {Kind::None};
    rewards.at(1) = {Kind::Currency, {}, CurrencyType::Soft, 100};
    rewards.at(2) = {Kind::Item, locked};
    rewards.at(3) = {Kind::Currency, {}, CurrencyType::Soft, 50};
    Load(5, 0, 0);
    const int coins = Owned(CurrencyType::Soft);
    ASSERT_TRUE(R::get->itemsManager->IsItemLocked(locked));

    Track()->TakeReward(4, {});
    // Reading the save again between the two calls shows that the collected level was stored: the
    // second call pays nothing, and the total stays at 100 + 50.
    Track()->Init();
    Track()->TakeReward(4, {});
    EXPECT_EQ(Owned(CurrencyType::Soft), coins + 150);
    EXPECT_FALSE(R::get->itemsManager->IsItemLocked(locked));
}

TEST_F(ProgressTrack, CompensationIsTwiceWhatWasMissedUpToACapLessWhatIsHeld) {
    Start();
    R::get->maxLevelGlobal = 4;
    const int waves = R::get->GS->levels.at(3)->maxWave();
    // The sum of 5 + w over the chapter's waves, doubled. With 10 waves it would be 2 * 95 = 190.
    EXPECT_EQ(Track()->GetOldPlayersCompensationXP(), 2 * (5 * waves + waves * (waves - 1) / 2));
    R::get->maxLevelGlobal = 200;
    Load(1, 100, 400);
    // The 100 and 400 already held come off the cap, which therefore stands at 12500.
    EXPECT_EQ(Track()->GetOldPlayersCompensationXP(), 12000);
}

}  // namespace
}  // namespace zolvane
