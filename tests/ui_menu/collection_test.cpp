/*
 * Opens the collection from the main menu and checks what its tabs for items, enemies and
 * challenges unlock, count and pay. A test first writes progress into the save or changes content,
 * then calls Open, which reloads the menu so that the screen is built from that state. The dot on
 * the collection button is checked along with the wallet, since it should show only while
 * something can be claimed.
 */
#include "battle/fighters/enemy.h"
#include "foundation/content/game_assets.h"
#include "foundation/content/game_settings.h"
#include "meta/achievements/achievement.h"
#include "support/menu_fixture.h"
#include "ui_ingame/widgets/notification.h"
#include "ui_menu/collection/achievements_tab.h"
#include "ui_menu/collection/collection_screen.h"
#include "ui_menu/collection/enemies_tab.h"
#include "ui_menu/map/main_menu_map.h"
#include "ui_menu/widgets/not_available_popup.h"

namespace zolvane {
namespace {

using enum CurrencyType;

class Collection : public MenuFixture {
protected:
    void Open(std::string_view tab) {
        ReloadMenu();
        // Popups that come up with the fresh menu would otherwise be in the way of the taps below.
        playtest::DismissPopups(*game);
        Script(Format("tap Collection\ntap Tab{0}\nwait 0.2", tab));
    }
    // Fixes the slime's steps and rewards so that the sums are known. 60 kills pass the steps at
    // 10 and 50 but not the one at 200, which leaves 100 + 250 = 350 coins to claim.
    void SlaySixtySlimes() {
        const Ref<Enemy> slime = R::get->GS->GetEnemyPrefabFromID("Slime");
        slime->collectionThresholds = "10,50,200";
        slime->collectionRewards = "100,250,500";
        SaveManager::get->SetEnemyKillCount("Slime", 60);
    }

    static Ref<MainMenuCollectionScreen> Screen() { return Menu()->map->collectionScreen; }
    static bool HasDot() { return Menu()->map->collectionButtonNotif->visible; }
};

TEST_F(Collection, EachItemLevelPlayedWithPaysOnce) {
    OpenMenu(1);
    for (const char* id : {"sword", "sword2", "sword3"}) SaveManager::get->SetHasPlayedWithItem(id, true);
    Open("Items");
    EXPECT_TRUE(HasDot());
    Script("tap CollectAll");
    EXPECT_EQ(Wallet(Hard), 6);
    EXPECT_FALSE(HasDot());

    // Makes one of the three rewards open again. The first tap on its entry pays 2 gems, as each
    // of the three did before, and the next tap opens the tooltip and pays nothing: 6 + 2 = 8.
    SaveManager::get->SetGotCollectionReward("sword2", false);
    Open("Items");
    Script("tap Entries/sword2\nwait 0.5");
    EXPECT_FALSE(game->Find("CollectAll"));
    EXPECT_TRUE(TextOf("Items/Count").starts_with("3/"));
    Script("tap Entries/sword2\nwait 0.5\ntap ItemTooltip/Close");
    EXPECT_EQ(Wallet(Hard), 8);
}

TEST_F(Collection, TheBestiaryIsLockedAndQuietUntilItsLevel) {
    OpenMenu(3);
    SlaySixtySlimes();
    Open("Enemies");
    // The kills are already in the save, so a dot here would promise a reward behind a locked tab.
    EXPECT_FALSE(game->Find("Enemies/List") || HasDot());
    EXPECT_EQ(Screen()->enemiesTab->tabButton->notAvailablePopup->popUpText->GetText(), MainMenu::UnlockMessage(5));

    game->SetLevel(4);
    Open("Enemies");
    EXPECT_TRUE(game->Find("Enemies/List") && HasDot());
    EXPECT_TRUE(Screen()->achievementsTab->isLocked);
}

TEST_F(Collection, AnEnemysRewardsAreClaimedLowestFirst) {
    OpenMenu(4);
    SlaySixtySlimes();
    Open("Enemies");
    const int coins = Wallet(Soft);
    Script("tap Entries/Slime\nwait 0.5\ntap EnemyTooltip/Claim\nwait 0.5");
    EXPECT_EQ(Wallet(Soft), coins + 100);
    Script("tap EnemyTooltip/Claim\nwait 0.5");
    EXPECT_EQ(Wallet(Soft), coins + 350);
    EXPECT_EQ(TextOf("EnemyTooltip/Defeated"), "60/200");
    EXPECT_EQ(TextOf("NextReward/Amount"), "500<sprite name=Soft>");
    EXPECT_FALSE(game->Find("EnemyTooltip/Claim") || game->Find("CollectAll") || HasDot());
}

TEST_F(Collection, TheBestiaryCountsByTypeAndCollectsAllAtOnce) {
    OpenMenu(4);
    SlaySixtySlimes();
    // Renaming the object must not lose the kills saved for Slime: the count and the rewards may
    // not hang on the object's name.
    R::get->GS->GetEnemyPrefabFromID("Slime")->object->name = "Something else";
    Open("Enemies");
    EXPECT_TRUE(TextOf("Enemies/Count").starts_with("1/"));
    const int coins = Wallet(Soft);
    Script("tap CollectAll");
    EXPECT_EQ(Wallet(Soft), coins + 350);
}

TEST_F(Collection, EveryEnemyHasItsDetails) {
    OpenMenu(4);
    Open("Enemies");
    // A kill count this high gives every enemy a reward to claim. The clicks then open each card's
    // details in turn, so an enemy whose details cannot be built stops the test.
    Screen()->enemiesTab->UnlockAll(100000);
    for (const auto& card : Screen()->object->GetAllInChildren<MainMenuCollectionEnemy>()) {
        EXPECT_TRUE(card->CheckPendingReward()) << card->object->name;
        card->OnClick();
    }
}

TEST_F(Collection, CompletedChallengesComeFirstPayOnceAndSink) {
    OpenMenu(11);
    // Sets every reward, so that the two completed challenges are worth 10 + 25 = 35 gems.
    for (Achievement& achievement : GameAssets::Achievements()->achievements) {
        achievement.rewardAmount = achievement.type == AchievementType::Jedi ? 10 : 25;
    }
    for (const char* name : {"Jedi", "Duel"}) SaveManager::get->SetAchievementCompletionStatus(name, true);
    Open("Challenges");
    const Ref<Object> list = Screen()->achievementsTab->listCont;
    // A set, because the order between the two does not matter. It reads the places anew at each
    // call: 0 and 1 before the claim, the last two of 26 after it.
    const auto places = [&] {
        return std::set{list->Find("Jedi")->SiblingIndex(), list->Find("Duel")->SiblingIndex()};
    };
    EXPECT_EQ(places(), (std::set{0, 1}));

    const int gems = Wallet(Hard);
    Script("tap CollectAll");
    // Everything is collected by now, so clicking each panel again must add nothing to the 35
    // gems.
    for (const auto& panel : list->GetAllInChildren<AchievementPanel>()) panel->OnClick();
    EXPECT_EQ(Wallet(Hard), gems + 35);
    EXPECT_EQ(places(), (std::set{24, 25}));
    EXPECT_EQ(TextOf("Challenges/Count"), "2/26");
}

}  // namespace

}  // namespace zolvane
