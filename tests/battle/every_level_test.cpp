#include "battle/field/level.h"
#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/content/game_assets.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/new_level_data.h"
#include "foundation/stats/stats_settings.h"
#include "playtest/player.h"
#include "support/game_fixture.h"

namespace zolvane {

namespace {

constexpr int kLevels = 30;
/// An hour of play; the longest level takes under eight minutes.
constexpr int kFrameLimit = 60 * 60 * 60;

/// One shipped level, played to its end by the playtest driver's player with every upgrade of the skill wheel bought.
/// Under the sanitizers these take minutes, and only the optimised build runs them.
class EveryLevel : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(EveryLevel, IsWonThroughEveryWave) {
    const int level = GetParam();
    Start();
    ASSERT_EQ(Count(R::get->GS->levels), kLevels) << "each level needs an instance of this test";
    game->SetLevel(level);
    game->SetSkills(Count(GameAssets::Stats()->Upgrades()));

    Shared<NewLevelData> played;
    int waveCount = 0;
    std::set<int> fought;
    playtest::PlayUntil(*game, [&] {
        if (R::get->mode == Mode::Game && R::get->game && run::Field() && !Scenes::IsLoadPending()) {
            if (!played) played = run::Field()->data;
            waveCount = run::Field()->data->maxWave();
            if (R::get->game->battleManager->isOn) fought.insert(R::get->game->currentWave);
        }
        // A level that never ends fails here rather than at the test's time-out.
        return game->tally.runsWon + game->tally.runsLost > 0 || game->tally.frames > kFrameLimit;
    });
    RecordProperty("waves", waveCount);
    RecordProperty("gameSeconds", RoundToInt(static_cast<float>(game->tally.frames) * playtest::Session::kFrame));

    EXPECT_EQ(played, R::get->GS->levels.at(level)) << "another level was played";
    EXPECT_EQ(game->tally.runsWon, 1);
    EXPECT_GT(waveCount, 0);
    std::vector<int> missed;
    for (int wave = 0; wave < waveCount; ++wave) {
        if (!fought.contains(wave)) missed.push_back(wave + 1);
    }
    EXPECT_THAT(missed, testing::IsEmpty()) << "waves never fought";
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryLevel, testing::Range(0, kLevels),
                         [](const testing::TestParamInfo<int>& level) { return "Level" + ToText(level.param + 1); });

}  // namespace

}  // namespace zolvane
