/*
 * Plays through the hero screens: buying perks, ascending, unlocking heroes, choosing skins and
 * summoning on the reels. OpenHeroes sets the wallet and goes to the tab, and the scripts go on
 * from there by named taps. Prices are checked by what is left in the wallet, often after a
 * restart, so that the saved state is what counts. The summon tests share one rule: rewards enter
 * the wallet with the payment, while the reels only show them, so the tests watch both.
 */
#include "foundation/content/game_settings.h"
#include "foundation/services/localization.h"
#include "foundation/stats/character_data.h"
#include "foundation/stats/stats_settings.h"
#include "meta/summons/gatcha_manager.h"
#include "meta/summons/gatcha_settings.h"
#include "support/kill.h"
#include "support/menu_fixture.h"
#include "ui_ingame/widgets/currency_widgets.h"
#include "ui_menu/frame/main_menu_panel_top.h"
#include "ui_menu/heroes/gatcha_screen.h"
#include "ui_menu/heroes/hero_skill_tree.h"
#include "ui_menu/heroes/hero_skin_selection_screen.h"

namespace zolvane {
namespace {

using enum CurrencyType;

class HeroScreens : public MenuFixture {
protected:
    void OpenHeroes(std::initializer_list<CurrencyWithAmount> wallet) {
        OpenMenu(12);
        // Comes after OpenMenu, since the wallet belongs to the running game. Currencies that are
        // not listed keep the amount they have.
        for (const auto& [currency, amount] : wallet) game->SetCurrency(currency, amount);
        playtest::DismissPopups(*game);
        Script("tap TabHeroes\nwait 1");
    }
    void OpenSkillTree() { Script("tap Details\nwait 1\ntap TabSkillTree\nwait 1"); }
    void TapPerk(int index) {
        const std::string perk = Format("Perk{0}", index);
        // When the purchase button can already be pressed, a perk's panel is open and tapping the
        // node again could close it. The index then plays no part, and the perk on show is the one
        // bought.
        if (!game->CanPress("CharacterPerkPurchaseButton")) game->Tap(perk);
        Script("wait 0.6\ntap CharacterPerkPurchaseButton\nwait 2");
    }
    void AwaitReels() {
        // Lets the spin begin first. Asked too early, the machine could still be at rest and the
        // wait would end at once.
        game->Frames(2);
        // A failed ASSERT leaves only this helper, and the test that called it goes on.
        ASSERT_TRUE(game->WaitFor([] { return !Machine()->IsAnimating(); }));
        game->Wait(0.6f);
    }

    // Whichever hero is equipped at the time of the call, so a result kept across a restart would
    // belong to the game before it.
    static Shared<CharacterData> Pip() { return R::get->GS->GetEquippedHero(); }
    static Ref<GatchaResultsScreen> Machine() { return Menu()->gatchaScreen->resultsScreen; }
};

TEST_F(HeroScreens, PerksAlternateAndGetDearer) {
    OpenHeroes({{Soft, 200}, {HeroToken, 5}});
    OpenSkillTree();
    EXPECT_EQ(Menu()->upgradeHeroScreen->skillTree->cont->ChildCount(), 11) << "one node past the cap";
    // Every fifth level also raises a stat of every hero.
    const Shared<StatData> global = R::get->stats->GetStat(Pip()->GetGlobalUpgradeAtLevel(5));
    // Nodes count from zero, so Perk4 is the fifth level.
    EXPECT_EQ(Menu()
                  ->upgradeHeroScreen->skillTree->cont->Find("Perk4")
                  ->Get<MainMenuHeroUpgradeItem>()
                  ->globalUpgradeDescriptionText->GetText(),
              Localization::GetTranslation(global->fullName_key) + "+" + ToText(global->globalValue) +
                  (global->isPercent ? "%" : ""));
    TapPerk(0);
    EXPECT_EQ(Wallet(Soft), 150);
    EXPECT_EQ(Wallet(HeroToken), 4);
    EXPECT_EQ(Pip()->GetPerksCountForStat(StatType::Damage), 1);
    // The first perk took 50 coins and 1 token. This one takes 70 and 2, which leaves 80 coins and
    // 2 tokens.
    TapPerk(1);

    Restart();
    EXPECT_EQ(Wallet(Soft), 80);
    EXPECT_EQ(Wallet(HeroToken), 2);
    EXPECT_EQ(Pip()->GetPerksCountForStat(StatType::MaxHealth), 1);
}

TEST_F(HeroScreens, APerkOpenedWhileTheTreeGlidesCanStillBeClosed) {
    OpenHeroes({{Soft, 200}, {HeroToken, 5}});
    OpenSkillTree();
    // As a tap that lands while the tree still glides.
    const Ref<MainMenuHeroSkillTree> tree = Menu()->upgradeHeroScreen->skillTree;
    // The speed is set by hand and the panel opened directly, because a scripted tap would not
    // reliably land during the glide.
    tree->scroll->velocity = 6000;
    tree->ShowInfoCartel(game->Find("Perk0")->Get<MainMenuHeroUpgradeItem>(), false);
    game->Wait(1);
    EXPECT_TRUE(game->CanPress("HeroSkillTree/Selected"));
    Script("tap HeroSkillTree/Selected\nwait 0.5");
    EXPECT_FALSE(tree->infoCartel->object->IsActiveSelf());
}

TEST_F(HeroScreens, GemsMakeUpForAPerksMissingCoinsAndTokens) {
    OpenHeroes({{Soft, 90}, {HeroToken, 1}, {Hard, 100}});
    OpenSkillTree();
    TapPerk(0);
    // The first perk leaves 40 coins and no tokens. The second needs 70 and 2, so the tap only
    // leads to an offer: 56 gems for the missing 30 coins and 2 tokens. Until it is accepted the
    // level stays at 1.
    TapPerk(1);
    EXPECT_EQ(Pip()->Level(), 1);

    Script("tap PayWithGems\nwait 2");
    EXPECT_EQ(Pip()->Level(), 2);
    EXPECT_EQ(Wallet(Hard), 100 - 56);
    EXPECT_EQ(Wallet(Soft), 0);
    EXPECT_EQ(Wallet(HeroToken), 0);
}

TEST_F(HeroScreens, AscendingCostsShardsAndCoinsAndRaisesTheCap) {
    OpenHeroes({{Soft, 3000}, {ShardHero1, 44}});
    EXPECT_EQ(Pip()->MaxLevelWithCurrentAscension(), 10);
    // Costs 1000 coins and 10 shards and lifts the cap by ten levels. The second ascension takes
    // 2000 and 30, so 4 shards remain.
    Script("tap Details\nwait 1\ntap Ascend\nwait 2.5\ntap 500,1000\nwait 1");
    EXPECT_EQ(Pip()->MaxLevelWithCurrentAscension(), 20);
    EXPECT_EQ(Wallet(Soft), 2000);
    EXPECT_EQ(Wallet(ShardHero1), 34);

    Script("tap Ascend\nwait 2.5\ntap 500,1000\nwait 1");
    EXPECT_FALSE(game->CanPress("Ascend")) << "with too few shards";
    Restart();
    EXPECT_EQ(Pip()->AscendLevel(), 2);
    EXPECT_EQ(Wallet(Soft), 0);
    EXPECT_EQ(Wallet(ShardHero1), 4);
}

TEST_F(HeroScreens, FromHalfTheShardsGemsMakeUpAnAscension) {
    OpenHeroes({{Soft, 1000}, {ShardHero1, 4}, {Hard, 5000}});
    Script("tap Details\nwait 1");
    EXPECT_FALSE(game->CanPress("Ascend"));
    // The price is 10 shards: 4 are below half and keep the button dead, while 5 are enough to let
    // gems cover the rest.
    Give(ShardHero1, 1);
    // Leaves the details and opens them again, so that the screen is shown with the new shard in
    // the wallet.
    Script("tap Back\nwait 0.5\ntap Details\nwait 1\ntap Ascend\nuntil PayWithGems\ntap PayWithGems\nwait 1");
    EXPECT_EQ(Pip()->AscendLevel(), 1);
    EXPECT_EQ(Wallet(ShardHero1), 0);
    EXPECT_LT(Wallet(Hard), 5000);
}

TEST_F(HeroScreens, AHeroIsPaidForOnceAndThenPlayed) {
    const int gems = 1000;
    OpenHeroes({{Hard, gems}});
    Script("tap Chara6\nwait 1\ntap Unlock\nwait 1");
    EXPECT_FALSE(game->Find("Unlock"));
    Restart();
    EXPECT_EQ(R::get->GS->GetEquippedHero()->ID, "Chara6");
    // Reads the price from the hero now equipped, so one payment is checked whatever the content
    // asks for.
    EXPECT_EQ(Wallet(Hard), gems - R::get->GS->GetEquippedHero()->UnlockPrice());
}

TEST_F(HeroScreens, TheSkinCarouselWrapsAndForgetsAPlaceThatTheNextHeroLacks) {
    OpenHeroes({});
    const Ref<MainMenuHeroSkinSelectionScreen> skins = Menu()->skinSelectionScreen;
    const auto nameOf = [](const auto& skin) { return Localization::GetTranslation(skin->fullName_key); };
    // Going back from the first skin must land on the last one. That also leaves the carousel at
    // the far end of its list for the next step.
    Script("tap Details\nwait 1\ntap TabSkin\nwait 1\ntap Previous\nwait 1");
    EXPECT_EQ(skins->skinNameText->GetText(), nameOf(Pip()->specialSkins.back()));

    // The skin that is worn leaves the list, which then ends before that place.
    R::get->GS->charactersSkinUnlockLevels.at(0) = -1;
    skins->Show(Pip());
    // The remembered place is past the end of the shorter list, so the carousel has to start over.
    // Index 1 is the first skin left once the worn one at index 0 is out.
    EXPECT_EQ(skins->skinNameText->GetText(), nameOf(Pip()->levelUnlockedSkins.at(1)));
}

TEST_F(HeroScreens, AMultipleSummonIsPaidOnceAndGivesWhatTheReelsShow) {
    OpenHeroes({{GatchaCoin, 100}, {Hard, 50}});
    std::map<CurrencyType, int> expected;
    // Every currency is noted, not just those expected to change, so a stray gain or loss also
    // fails the test at the end.
    for (const CurrencyType type : EnumValues<CurrencyType>()) expected[type] = Wallet(type);
    Script("tap Summon\nwait 1\ntap SummonMany");
    expected[GatchaCoin] = 20;
    EXPECT_EQ(Wallet(GatchaCoin), 20);

    // The text counts the summons still to come, the current one included. Each costs 10 gems for
    // its one reroll, 30 of the 50 in all.
    for (const std::string left : {"3", "2", "1"}) {
        AwaitReels();
        EXPECT_THAT(Machine()->remainingText->GetText(), testing::EndsWith(left));
        const auto held = Machine()->UIElements[0]->currentReward;
        // Copied as values, because the reward is held by reference: a reroll that changed the
        // same object in place would pass the identity check alone.
        const std::pair heldReward{held->GetCurrentCurrencyType(), held->GetCurrentAmount()};
        game->Tap("Hold");
        game->Tap("Reroll");
        expected[Hard] -= 10;
        AwaitReels();
        EXPECT_EQ(Machine()->UIElements[0]->currentReward, held);
        EXPECT_EQ(std::pair(held->GetCurrentCurrencyType(), held->GetCurrentAmount()), heldReward);

        std::set<CurrencyType> kinds;
        for (const auto& reel : Machine()->UIElements) {
            for (const auto& cell : reel->elements) {
                // Only the cell on the middle line of a reel counts as won. Those above and below
                // it are just passing by.
                if (std::abs(cell->object->LocalPosition().y) > 1) continue;
                expected[cell->GetCurrentCurrencyType()] += cell->GetCurrentAmount();
                kinds.insert(cell->GetCurrentCurrencyType());
            }
        }
        // Three reels can show one to three kinds. Three of a kind add 10 tokens, a pair adds 2,
        // and three different ones add nothing.
        const std::map<int, int> bonusByKinds{{1, 10}, {2, 2}, {3, 0}};
        expected[HeroToken] += bonusByKinds.at(Count(kinds));
        // The second tap follows straight on the first. It must not pay twice or skip a summon,
        // which the next round's count and the final sums would show.
        Script("tap Claim\ntap Claim\nwait 1.1");
    }
    Script("until SummonMany\nwait 3");
    for (const auto& [type, amount] : expected) EXPECT_EQ(Wallet(type), amount) << ToText(type);
}

TEST_F(HeroScreens, AGameKilledWhileTheReelsSpinKeepsBothThePriceAndTheRewards) {
    OpenHeroes({{GatchaCoin, 100}});
    std::map<CurrencyType, int> paid;
    for (const CurrencyType type : EnumValues<CurrencyType>()) paid[type] = Wallet(type);
    Script("tap Summon\nwait 1\ntap SummonOne\nwait 0.2");
    std::map<CurrencyType, int> granted;
    for (const CurrencyType type : EnumValues<CurrencyType>()) granted[type] = Wallet(type);
    // What the wallet would hold if only the price had been taken. The real one must differ from
    // it already, 0.2 seconds into the spin.
    paid[GatchaCoin] -= R::get->gatchaManager->settings->singleCost;
    EXPECT_EQ(granted[GatchaCoin], paid[GatchaCoin]);
    EXPECT_NE(granted, paid) << "the rewards are the player's from the payment";

    // The game ends in mid-spin, with no Claim. The next start must find the same wallet, so both
    // the price and the rewards had been saved by then.
    KillGame(game, folder);
    Start();
    for (const auto& [type, amount] : granted) EXPECT_EQ(Wallet(type), amount) << ToText(type);
}

TEST_F(HeroScreens, GemsWonOnTheReelsCannotPayForARerollBeforeTheyAreTaken) {
    OpenHeroes({{GatchaCoin, 100}, {Hard, 5}});
    // Works on a copy and swaps the reference, so the settings the game loaded stay as they were.
    // With a single entry to draw from, each reel shows 20 gems.
    auto settings = MakeShared<GatchaSettings>(*R::get->gatchaManager->settings);
    settings->configs = {MakeShared<GatchaLootConfig>(GatchaLootConfig{.currencyType = Hard, .amount = 20})};
    R::get->gatchaManager->settings = settings;
    Script("tap Summon\nwait 1\ntap SummonOne");
    AwaitReels();
    EXPECT_FALSE(game->CanPress("Reroll"));
    // Calls the handler directly, past the dead button, as the rule has to hold there too. A
    // reroll costs 10 gems and only 5 were the player's before the spin.
    Machine()->OnRerollClicked();
    EXPECT_FALSE(Machine()->IsAnimating()) << "a reroll paid with gems not yet the player's";

    Script("tap Claim\nwait 1.1");
    // The 5 gems are untouched and the three reels of 20 come on top, which makes 65.
    EXPECT_EQ(Wallet(Hard), 5 + 3 * 20);
}

TEST_F(HeroScreens, TheTopBarsWayToTheShopDoesNotThrowAwayPaidSummons) {
    OpenHeroes({{GatchaCoin, 100}});
    Script("tap Summon\nwait 1\ntap SummonMany\nwait 0.5");
    // Asks for the shop while summons that have been paid for are still running. The machine must
    // stay, so that the reels come to rest and Claim can be pressed.
    Menu()->panelTop->OnClickOnHardPanel();
    AwaitReels();
    EXPECT_TRUE(game->CanPress("Claim"));
}

}  // namespace
}  // namespace zolvane
