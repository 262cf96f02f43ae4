/*
 * Places plain targets on a canvas of their own and checks where a hint's bubble goes, when it
 * opens and what closes it. A hint is opened directly through the manager or by a trigger on the
 * target, which waits until the target can be seen. They share one id, by which OpenHint finds the
 * hint on show.
 */
#include "ui_ingame/tutorial/tuto_tooltip.h"

#include "foundation/boot/r.h"
#include "support/game_fixture.h"
#include "ui_ingame/popups/popup_summary.h"
#include "ui_ingame/tooltip/menu_item_tooltip.h"
#include "ui_ingame/ui_manager.h"

namespace zolvane {
namespace {

class Hints : public GameTest {
protected:
    void SetUp() override { StartRun(); }

    static Ref<Object> TargetAt(Anchor anchor) {
        return Node("Target").Size(100).At(anchor).Under(OverlayCanvas("Targets").Under(Scenes::Root()).object).object;
    }
    static Ref<TutoTooltip> ShowAt(Ref<Object> target) {
        return TutoTooltipManager::get->ShowOnce("test", target, "Tuto.Reroll", TutoTooltipManager::kNoTimeLimit);
    }
    static Ref<TutoTooltip> OpenHint() {
        return FindFirst(TutoTooltipManager::get->object->GetAllInChildren<TutoTooltip>(),
                         [](Ref<TutoTooltip> hint) { return hint->Id == "test"; });
    }
};

TEST_F(Hints, OneInTheTopCornerFlipsBelowStaysOnScreenAndIsShownOnceEver) {
    const Ref<Object> target = TargetAt(Anchor::TopLeft);
    const Ref<TutoTooltip> hint = ShowAt(target);
    game->Wait(0.5f);
    const Rect bubble = hint->bubble->WorldRect();
    // Above the target there is no room, so the bubble sits below it and the arrow is turned
    // round. The gaps are 50 units to the target, 30 to the screen's edge and 50 from the bubble's
    // left side to the arrow.
    EXPECT_EQ(hint->arrow->LocalRotation().z, 180);
    EXPECT_NEAR(bubble.max.y, target->WorldRect().min.y - 50, 0.1f);
    EXPECT_NEAR(bubble.min.x, 30, 0.1f);
    EXPECT_NEAR(hint->arrow->Position().x, bubble.min.x + 50, 0.1f);

    game->Tap(Vec2{560, 1400});
    game->Wait(0.5f);
    ASSERT_TRUE(hint);
    game->Tap(target->WorldRect().Center());
    game->Wait(0.5f);
    EXPECT_FALSE(hint);

    Restart();
    // That the hint was shown outlives the restart, so the same id gives an empty reference even
    // for a new target.
    EXPECT_FALSE(ShowAt(TargetAt(Anchor::Center)));
}

TEST_F(Hints, ATriggerWaitsUntilItsTargetCanBeSeenAndThenRunsOut) {
    const Ref<Object> target = TargetAt(Anchor::Top);
    target->Add<TutoTooltipTrigger>("test", "Tuto.Reroll");
    game->Wait(1);
    R::get->ui->menuPause->Show(true);
    // The pause menu covers the centre now, so the moved target is still out of sight and the hint
    // has to wait.
    Node(target).At(Anchor::Center);
    game->Wait(1);
    EXPECT_FALSE(OpenHint());

    R::get->ui->menuPause->Hide(true);
    game->Wait(0.4f);
    EXPECT_TRUE(OpenHint());
    game->Wait(4.3f);
    EXPECT_FALSE(OpenHint());
}

TEST_F(Hints, OneStaysInSightOverAnItemsCard) {
    OpenLoot();
    const Ref<TutoTooltip> hint = ShowAt(TargetAt(Anchor::Center));
    game->Wait(0.5f);
    Script("tap sword\nwait 0.5");
    ASSERT_TRUE(R::get->ui->menuItem->object->IsActiveSelf());
    ASSERT_TRUE(hint);
    EXPECT_TRUE(hint->bubble->IsActiveSelf());
}

}  // namespace
}  // namespace zolvane
