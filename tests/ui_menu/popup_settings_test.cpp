/*
 * Checks the settings popup in a running menu: what is saved, when a new language rebuilds the
 * menu, the hidden tap count and the version line. SetUp opens the popup for each test. Popup()
 * looks it up anew on each call, because a restart or a change of language replaces the menu and
 * what belongs to it.
 */
#include "ui_ingame/popups/popup_settings.h"

#include "engine/platform/prefs.h"
#include "foundation/boot/r.h"
#include "foundation/save/save_manager.h"
#include "playtest/player.h"
#include "services/sdk/remote_config/orvell_persistent_data.h"
#include "support/game_fixture.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/widgets/toggle_button.h"

namespace zolvane {
namespace {

class SettingsPopup : public GameTest {
protected:
    void SetUp() override {
        StartInMenu();
        Open();
    }

    void Open() {
        // Popups that a start brings could cover the Settings button, so they are closed first.
        playtest::DismissPopups(*game);
        Script("tap Settings \n until PopupSettings/Close");
    }
    static Ref<PopupSettings> Popup() { return R::get->mainMenu->settings; }
};

TEST_F(SettingsPopup, ChangesSurviveARestart) {
    Script("tap PopupSettings/Music \n tap PlayerName \n type <b>Ada");
    // The field may already hold a name, so only the ending is known and the whole text is kept
    // for comparison. The tag must come back as typed.
    const std::string name = Popup()->playerName->GetText();
    EXPECT_THAT(name, testing::EndsWith("<b>Ada"));
    Restart();
    Open();
    EXPECT_FALSE(Popup()->music->isOn);
    EXPECT_TRUE(Popup()->sfx->isOn);
    EXPECT_EQ(Popup()->playerName->GetText(), name);
}

TEST_F(SettingsPopup, OnlyAChangeOfLanguageRebuildsTheMenu) {
    const Ref<MainMenu> menu = R::get->mainMenu;
    // One step back and one forward end at the language it began with, so closing must leave the
    // menu alive.
    Script("tap PreviousLanguage \n tap NextLanguage \n tap PopupSettings/Close \n wait 1");
    EXPECT_TRUE(menu);

    Open();
    Script("tap PreviousLanguage \n tap PopupSettings/Close \n wait 0.1");
    // The Ref turns false once its object is destroyed, which shows that the old menu is gone.
    EXPECT_FALSE(menu);
    game->FinishLoading();
    EXPECT_EQ(SaveManager::get->GetLanguage(), "ZH-TW");
}

TEST_F(SettingsPopup, TheSeventhTapOnTheVersionRevealsTheCheats) {
    int reveals = 0;
    Popup()->onCheatCode.Add([&] { ++reveals; });
    for (int tap = 1; tap <= 7; ++tap) {
        game->Tap("Version");
        // Whole-number division gives 0 for taps 1 to 6 and 1 for tap 7.
        EXPECT_EQ(reveals, tap / 7);
    }
}

TEST_F(SettingsPopup, TheVersionLineNamesTheTestsOutsideTheirControlGroup) {
    // Tests and cohorts are matched by position. "Ads" is in "Control" and is left out; "Hard
    // Price" with "Variant B" shortens to "HP:VB".
    Prefs::SetString(OrvellPersistentData::kKey, R"({"tests": [{"Name": "Ads"}, {"Name": "Hard Price"}],
        "cohorts": [{"Name": "Control"}, {"Name": "Variant B"}]})");
    EXPECT_EQ(PopupSettings::GetABAndCohortText(), "_HP:VB");
}

}  // namespace
}  // namespace zolvane
