/*
 * Completes achievements and plays a wave to see the in-game toasts come and go. Challenge toasts
 * follow one another in a queue and stay away below their level, while the progress widget shows
 * itself after a wave and leaves again. Each wait ends at a chosen point within or after a
 * showing, so the tests depend on how long the toasts last.
 */
#include "ui_ingame/toasts/toasts.h"
#include "battle/run/game_manager.h"
#include "foundation/boot/r.h"
#include "meta/achievements/achievements_manager.h"
#include "playtest/player.h"
#include "support/game_fixture.h"
#include "ui_ingame/hud/menu_ingame.h"
#include "ui_ingame/ui_manager.h"
#include "ui_menu/progress_track/progress_track_cartel.h"

namespace zolvane {
namespace {

class Toasts : public GameTest {
protected:
    static void Complete(int index) {
        R::get->game->achievementManager->ValidateAchievementAndShowCongrats(
            GameAssets::Achievements()->achievements.at(index));
    }
    static Sprite IconOf(int index) { return GameAssets::Achievements()->achievements.at(index).icon; }
};

TEST_F(Toasts, ChallengesShowInTurnAndOnlyFromTheirLevelOn) {
    StartRun(11);
    Complete(0);
    game->Wait(1);
    EXPECT_FALSE(game->Find("ChallengeToast"));

    StartRun(12);
    // Completed in one frame, so they have to queue: at 3.8 seconds each, the looks at 2, 5.8 and
    // 9.6 seconds must find toasts 0, 1 and 2.
    for (int i = 0; i < 3; ++i) Complete(i);
    for (int i = 0; i < 3; ++i) {
        game->Wait(2);
        EXPECT_TRUE(game->Find("ChallengeToast"));
        EXPECT_EQ(R::get->ui->achievementCompletedCartel->panelLogo->sprite, IconOf(i));
        game->Wait(1.8f);
    }
    EXPECT_FALSE(game->Find("ChallengeToast"));
}

TEST_F(Toasts, TheTracksWidgetComesAndGoesAfterAWave) {
    StartRun(2);
    const Ref<ProgressTrackCartel> widget = R::get->ui->menuIngame->experienceCartel;
    playtest::PlayUntil(*game, [&] { return widget->content->object->IsActiveInScene(); });
    game->Wait(2);
    EXPECT_FLOAT_EQ(widget->fillBar->fillAmount, 5.0f / 250);
    game->Wait(2.5f);
    EXPECT_FALSE(widget->content->object->IsActiveSelf());
}

}  // namespace

}  // namespace zolvane
