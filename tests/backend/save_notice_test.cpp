/*
 * Checks the notice that tells the player when saving stops working and when it works again, once
 * in the menu and once in a run. A save is made and flushed under a simulated full disk, frames
 * are run so that the scene can react, and the text on screen is read.
 */
#include "support/menu_fixture.h"
#include "support/saved_game.h"
#include "ui_ingame/ui_manager.h"
#include "ui_menu/widgets/not_available_popup.h"

namespace zolvane {
namespace {

class SaveNotice : public MenuFixture {
protected:
    /// What the notice of the scene that is up says, if it is up.
    static std::string Notice() {
        // The menu and the run have separate notice boxes, and the mode decides which one is read.
        const Ref<Object> box =
            R::get->mode == Mode::Menu ? Menu()->notEnoughCurrencyCont : R::get->ui->notAvailablePopup->object;
        return box->IsActiveInScene() ? box->GetInChildren<Text>()->GetText() : "";
    }

    /// And waits until the disk has taken it or refused it.
    void SaveSomething() {
        // The points go up with every call, so the record really changes and there is something to
        // write.
        SaveManager::get->SetPvpPoints(++points);
        game->Frames(1);
        Files::Flush();
        game->Frames(1);
    }

    int points = 0;
};

TEST_F(SaveNotice, ThePlayerIsToldOnceThatProgressCannotBeSavedAndOnceThatItIsAgain) {
    for (const bool inRun : {false, true}) {
        SCOPED_TRACE(inRun ? "in a run" : "in the menu");
        inRun ? StartRun() : OpenMenu(3);
        SaveSomething();
        EXPECT_EQ(Notice(), "");
        {
            const FullDisk full;
            SaveSomething();
            EXPECT_EQ(Notice(), "Your progress cannot be saved right now.");
            // The wait lets the first notice disappear. An empty text after the next failed save
            // then means that no second one came up.
            game->Wait(3);
            SaveSomething();
            EXPECT_EQ(Notice(), "") << "once is enough";
        }
        // The scope has ended and the disk has room, so this flush completes the write that was
        // refused, without a new save.
        Files::Flush();
        game->Frames(2);
        EXPECT_EQ(Notice(), "Your progress is being saved again.");
        game->Wait(3);
        SaveSomething();
        EXPECT_EQ(Notice(), "");
    }
}

}  // namespace
}  // namespace zolvane
