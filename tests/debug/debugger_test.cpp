/*
 * Opens the debugger by a long press in a corner of the screen, walks its pages and compares the
 * texts they show with the state of the game. Controls are found by object names, which are the
 * page labels without their spaces. Most checks rest on which texts are active, so a hidden error
 * message counts as absent. Going back to the home page is needed before another page can be
 * tapped.
 */
#include "debug/debugger/debugger.h"

#include "backend/time/trusted_time.h"
#include "debug/debug_fixture.h"
#include "debug/debugger/debug_screen.h"
#include "engine/platform/settings.h"
#include "foundation/content/game_settings.h"
#include "foundation/stats/gear_global_settings.h"
#include "meta/gear/gear_manager.h"

namespace zolvane {
namespace {

using testing::ElementsAre;

class DebuggerTest : public DebugTest {
protected:
    static Ref<Debugger> Shell() { return Scenes::FindComponent<Debugger>(); }

    static std::vector<std::string> TextsOf(Ref<Object> root) {
        std::vector<std::string> texts;
        for (const Ref<Text>& text : root->GetAllInChildren<Text>()) {
            // Inactive texts are left out, so a message that exists but is hidden does not count
            // as shown.
            if (text->IsActiveAndEnabled()) texts.push_back(text->GetText());
        }
        return texts;
    }

    // Matches a whole text, not part of one: "6" is not found in "16".
    static bool Shows(const std::string& text) { return Contains(TextsOf(Shell()->window), text); }

    void Open() {
        game->Press({20, Screen::Height() - 20});
        // The press is held for 3.2 seconds near the top left corner before release; a short tap
        // is not what opens the window.
        game->Wait(3.2f);
        game->Release();
    }

    void Submit(const std::string& button, const std::string& text) {
        // The input sits in a row named after its button, so "Lootgear" is typed into
        // "LootgearRow/Input".
        Enter(button + "Row/Input", text);
        Tap(button);
    }

    void WorkEveryPage() {
        Open();
        for (const Ref<Button>& page : Shell()->home->parent->GetAllInChildren<Button>()) {
            game->Tap(page->object);
            game->Frames(2);
            for (const std::string& text : kAwkwardInputs) WorkEveryControl(Shell()->window, text);
            // WorkEveryControl leaves Back untouched, so the page is still open here and the next
            // page button can be reached.
            Tap("Header/Back");
        }
        EXPECT_GT(controlsWorked, 0);
    }
};

TEST_F(DebuggerTest, ListsItsPagesAndRevealsTheCheats) {
    StartRun();
    Open();
    EXPECT_THAT(TextsOf(Shell()->home->object),
                ElementsAre("ContextSDK Debugger", "Game Progress", "Gameplay Upgrades", "Gear",
                            "Open extended cheats menu", "Ostrel Debugger", "Orvell", "Options"));
    Tap("Openextendedcheatsmenu");
    Tap("Activateextendedcheatsmenuaccess");
    Tap("Header/Close");
    EXPECT_TRUE(game->CanPress("ShowCheats"));
}

TEST_F(DebuggerTest, TheProgressPageShowsTheSavedLevelAndComplainsOfNonsense) {
    StartInQuietMenu();
    Open();
    Tap("GameProgress");
    // The quiet menu starts at level 6.
    EXPECT_TRUE(Shows("6"));
    Submit("Updatethelevel", "abc");
    EXPECT_TRUE(Shows("The new level should be an integer"));
    Submit("Updatethelevel", "5");
    EXPECT_FALSE(Shows("The new level should be an integer"));
    EXPECT_EQ(R::get->currentLevelGlobal, 5);

    const int gems = Wallet(CurrencyType::Hard);
    Submit("Addhardcurrency", "30");
    // Here a negative amount is subtracted, unlike in the cheats menu: 30 and then -20 adds 10.
    Submit("Addhardcurrency", "-20");
    EXPECT_EQ(Wallet(CurrencyType::Hard), gems + 10);

    Tap("Header/Back");
    Tap("GameplayUpgrades");
    Submit("ShopEveryXWave", "7");
    // Text that is no number must leave the 7 in place.
    Submit("ShopEveryXWave", "often");
    EXPECT_EQ(R::get->GS->shopEveryXWaves, 7);
}

TEST_F(DebuggerTest, GearComesOnlyAtARarityThatExists) {
    StartInQuietMenu();
    Open();
    Tap("GearRow/Gear");
    const std::string id = GameAssets::Gear()->allGearData.at(0)->ID;
    const struct {
        std::string text;
        bool wellFormed;
        int pieces;
    } cases[] = {{id + ",Rare", true, 1},  {id + ", 4 ", true, 1}, {id + " ,Rare", true, 0}, {id, false, 0},
                 {id + ",rare", false, 0}, {id + ",5", false, 0},  {id + ",-1", false, 0}};
    for (const auto& [text, wellFormed, pieces] : cases) {
        // Counted afresh for each case, since pieces from earlier ones stay owned.
        const int before = Count(R::get->gearManager->allOwnedGear);
        Submit("Lootgear", text);
        EXPECT_EQ(Count(R::get->gearManager->allOwnedGear) - before, pieces) << text;
        EXPECT_NE(Shows("Formatting error"), wellFormed) << text;
    }
}

TEST_F(DebuggerTest, TheServicePagesShowWhatIsStored) {
    StartInQuietMenu();
    Open();
    Tap("OstrelDebugger");
    Tap("EnableTestAds");
    // Leaving and reopening the page makes the switch show the stored setting.
    Tap("Header/Back");
    Tap("OstrelDebugger");
    EXPECT_TRUE(game->Find("EnableTestAds")->Get<Toggle>()->IsOn());

    Tap("Header/Back");
    Tap("ContextSDKDebugger");
    EXPECT_TRUE(Shows("150 ms") && Shows("{}"));

    Tap("Header/Back");
    // The page is opened while offline, and the connection is back before Retry, which must then
    // load the content.
    Settings::Get().reachable = false;
    Tap("Orvell");
    Settings::Get().reachable = true;
    Tap("Retry");
    EXPECT_TRUE(Shows("A/B tests"));

    Tap("Header/Back");
    Tap("OptionsRow/Options");
    const std::int64_t before = TrustedTime::Timestamp();
    Tap("AddOneDay");
    Tap("MinusOneHour");
    // A day less an hour is 23 hours, or 82,800 seconds; the 3 seconds allow for time passing
    // during the taps.
    EXPECT_NEAR(TrustedTime::Timestamp() - before, 23 * 3600, 3);
    // The page shows the shifted clock, not the time at which it was opened. Within a frame it may lag by a second.
    game->Frames(1);
    const auto reading = [](std::int64_t at) { return TrustedTime::ToString(at, "yyyy-MM-dd HH:mm:ss"); };
    const std::int64_t now = TrustedTime::Timestamp();
    EXPECT_TRUE(Shows(reading(now)) || Shows(reading(now - 1)));
}

TEST_F(DebuggerTest, EveryControlTakesAwkwardInputInTheMenu) {
    StartInQuietMenu();
    WorkEveryPage();
}

TEST_F(DebuggerTest, EveryControlTakesAwkwardInputInARun) {
    // The same sweep with a run under way, so the pages act on live run state too.
    StartRun(3);
    WorkEveryPage();
}

}  // namespace
}  // namespace zolvane
