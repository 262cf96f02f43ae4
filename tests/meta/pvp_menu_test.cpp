/*
 * Drives the main menu's PvP page and checks its leaderboard, its ladder of ranks and its name
 * field. The tests write state straight into the save or the leaderboard manager's records, open a
 * popup, and read the row widgets back. The save is changed before the popup opens, while records
 * may also arrive when it is already up.
 */
#include "backend/leaderboard/nakama_leaderboard_manager.h"
#include "meta/meta_fixture.h"
#include "playtest/player.h"
#include "ui_ingame/pvp/popup_pvp_leaderboard.h"
#include "ui_ingame/pvp/popup_pvp_rankings.h"
#include "ui_ingame/widgets/leaderboard_item.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/pvp/main_menu_leaderboard.h"
#include "ui_menu/pvp/main_menu_pvp.h"

namespace zolvane {
namespace {

class PvpMenu : public MetaTest {
protected:
    void OpenPage(int level = 11) {
        StartInMenu(level);
        playtest::DismissPopups(*game);
        game->Tap("TabTournament");
        game->Until("PvpPage/Leaderboard");
    }
    // Looked up on each call, so that it gives the new page after Restart.
    static Ref<MainMenuPVP> Page() { return R::get->mainMenu->pvp; }
    static std::vector<std::string> Names(Ref<MainMenuLeaderboard> list) {
        std::vector<std::string> names;
        // Rows that are switched off stay in listItems; without the check they would count as
        // shown.
        for (const auto& row : list->listItems) {
            if (row->object->IsActiveSelf()) names.push_back(row->textName->GetText());
        }
        return names;
    }
    static bool IsInView(Ref<MainMenuLeaderboard> list, int row) {
        return list->object->WorldRect().Contains(list->listItems.at(row)->object->Position());
    }
};

TEST_F(PvpMenu, ALockedPageOffersNoMatchAndWithoutABackendTheLeaderboardInventsNoRow) {
    OpenPage(10);
    EXPECT_FALSE(game->CanPress("FindMatch"));
    EXPECT_THAT(TextOf("Locked/Reason"), testing::HasSubstr("12"));
    game->Tap("PvpPage/Leaderboard");
    game->Until("PopupPVPLeaderboard/Waiting");
    EXPECT_THAT(Names(Page()->leaderboardPopup->leaderboard), testing::IsEmpty());
}

TEST_F(PvpMenu, TheLadderHasTheHighestRankOnTopAndTicksThoseReached) {
    OpenPage();
    Save()->SetPvpRankIndex(2);
    game->Tap("PvpPage/Ranks");
    game->Until("PopupPvPRankings/Close");
    const auto& rows = Page()->rankingsPopup->leaderboard->listItems;
    ASSERT_EQ(Count(rows), 8);
    for (int row = 0; row < 8; ++row) {
        // Row 0 carries rank 8 and row 7 rank 1. Rank indices start at 0, so index 2 ticks ranks 1
        // to 3, which are rows 5 to 7.
        EXPECT_THAT(rows.at(row)->textName->GetText(), testing::EndsWith(ToText(8 - row)));
        EXPECT_EQ(rows.at(row)->currencyValidatedImage->object->IsActiveSelf(), row >= 5);
    }
}

TEST_F(PvpMenu, RecordsThatArriveLateAreShownAndThePlayerJoinsThemOnlyAtTheLastRank) {
    OpenPage();
    Save()->SetPlayerName("Me");
    const Ref<MainMenuLeaderboard> list = Page()->leaderboardPopup->leaderboard;
    game->Tap("PvpPage/Leaderboard");
    game->Wait(2);
    auto& records = NakamaLeaderboardManager::Instance->topRecords;
    // The popup is already open, so it has to pick these up without another tap. The entry marked
    // as a real player must not be listed.
    records = {{.fullName = "<size=900>A", .currentPoints = 150},
               {.fullName = "B", .currentPoints = 120},
               {.fullName = "Stale", .currentPoints = 100, .isRealPlayer = true},
               {.fullName = "C", .currentPoints = 90}};
    game->Wait(1.1f);
    EXPECT_THAT(Names(list), testing::ElementsAre("<size=900>A", "B", "C"));
    EXPECT_LT(list->listItems.at(0)->textName->PreferredSize().y, 100) << "a name's tags are not read";

    // Index 7 is the last of the eight ranks. At 120 points the player ties with B and comes after
    // it.
    Save()->SetPvpRankIndex(7);
    Save()->SetPvpPoints(120);
    Page()->ClickLeaderboardButton();
    EXPECT_THAT(Names(list), testing::ElementsAre("<size=900>A", "B", "Me", "C"));

    // The four records stay and 116 with 500 points follow. They outrank the player's 120, so the
    // own row lies far down and the list has to scroll to it.
    records.resize(120, {.fullName = "D", .currentPoints = 500});
    Page()->ClickLeaderboardButton();
    game->Wait(1);
    const int own = IndexOf(Names(list), "Me");
    EXPECT_GT(own, 90);
    EXPECT_TRUE(IsInView(list, own));

    list->Init(10);
    list->Show(std::vector<FakePlayerInfo>(5));
    EXPECT_EQ(Count(Names(list)), 5);
}

TEST_F(PvpMenu, ATypedNameSurvivesARestart) {
    OpenPage();
    // Emptied first, so that the typed text is the whole name.
    Page()->playerName->SetText("");
    game->Tap("PvpPage/PlayerName");
    game->Type("Wren");
    Restart();
    EXPECT_EQ(Page()->playerName->GetText(), "Wren");
}

}  // namespace
}  // namespace zolvane
