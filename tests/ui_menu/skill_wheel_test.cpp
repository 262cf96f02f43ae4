#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/game_settings.h"
#include "foundation/services/localization.h"
#include "foundation/stats/skin_data.h"
#include "support/menu_fixture.h"
#include "ui_menu/skills/item_unlock_widgets.h"
#include "ui_menu/skills/main_menu_upgrades.h"

namespace zolvane {
namespace {

using enum CurrencyType;

class SkillWheel : public MenuFixture {
protected:
    static constexpr int kPurse = 1000;

    void SetUp() override {
        OpenMenu(5);
        game->SetCurrency(Soft, kPurse);
        playtest::DismissPopups(*game);
        Script("tap TabSkills\nwait 1");
    }

    static int Upgrades() { return SaveManager::get->GetTotalSkillsCount(); }

    void BuyPlainUpgrades(int count) {
        for (int bought = 0; bought < count; ++bought) {
            game->Tap("Upgrade");
            game->Until("Upgrade");
        }
    }
};

TEST_F(SkillWheel, PricesRiseAndTheFifthUpgradeWinsTheJackpot) {
    for (const int price : {30, 40, 50, 60}) {
        const int before = Wallet(Soft);
        BuyPlainUpgrades(1);
        EXPECT_EQ(before - Wallet(Soft), price);
    }
    const int gems = Wallet(Hard);
    game->Tap("Upgrade");
    EXPECT_EQ(Wallet(Soft), kPurse - 250);

    Script("until PrizeScreen/Continue\ntap PrizeScreen/Continue\nuntil Upgrade\nwait 2");
    EXPECT_GT(Wallet(Hard), gems);
    EXPECT_EQ(Upgrades(), 5);
}

TEST_F(SkillWheel, AnUpgradeIsKeptFromTheTapAndCannotBeBoughtTwice) {
    game->Tap("Upgrade");
    game->Wait(0.3f);
    Give(Soft, 1);
    Menu()->upgrades->Refresh();
    EXPECT_FALSE(game->Find("Upgrade"));

    Restart();
    EXPECT_EQ(Upgrades(), 1);
    EXPECT_EQ(Wallet(Soft), kPurse + 1 - 30);
}

TEST_F(SkillWheel, PagingAwayLosesNeitherTheUpgradeNorItsPrize) {
    BuyPlainUpgrades(4);
    const int gems = Wallet(Hard);
    game->Tap("Upgrade");
    game->Wait(0.3f);
    Script("tap TabBattle\nuntil PrizeScreen/Continue\ntap PrizeScreen/Continue\nwait 3\ntap TabSkills\nuntil Upgrade");
    EXPECT_GT(Wallet(Hard), gems);
    EXPECT_EQ(Upgrades(), 5);
}

TEST_F(SkillWheel, PrizesStayForTheirSixHours) {
    const auto prizesNow = [] {
        std::vector<std::string> names;
        for (const SkillWheelPrize& prize : R::get->economyManager->LootsEconomy()->GetCurrentPrizes())
            names.push_back(prize.skin ? prize.skin->ID
                                       : ToText(prize.currency.currency) + ToText(prize.currency.amount));
        return names;
    };
    // The game starts at noon, as does a window.
    std::set seen{prizesNow()};
    Script("clock +5");
    EXPECT_TRUE(seen.contains(prizesNow()));
    for (int window = 0; window < 4; ++window) {
        Script("clock +6");
        seen.insert(prizesNow());
    }
    EXPECT_GT(Count(seen), 1);
}

TEST_F(SkillWheel, APrizeIsCertainAfterFiftyOneUpgradesWithoutOne) {
    RemoteConfigsLoader::SkillsProgressionConfig.chanceInPercentToGetPrize = -1;
    RemoteConfigsLoader::SkillsProgressionConfig.indexInWhichToForceJackpot = -1;
    SaveManager::get->SetTotalPithyCounter(50);
    BuyPlainUpgrades(1);
    Script("tap Upgrade\nuntil PrizeScreen/Continue");
    EXPECT_EQ(SaveManager::get->GetTotalPithyCounter(), 0);
}

TEST_F(SkillWheel, AnUnlockedItemIsAnnouncedInThePlayersLanguage) {
    const Ref<MainMenuItemUnlockedScreen> screen = Menu()->upgrades->rewardPopup;
    const Ref<Item> sword = R::get->GS->FindItem("sword", "");
    for (const auto& [language, announcement] : {std::pair{"EN", "Trusty Sword unlocked!"},
                                                 {"DE", "Treues Schwert freigeschaltet!"},
                                                 {"JA", "愛用の剣解放！"}}) {
        Localization::SetLanguage(language);
        screen->Show(sword);
        EXPECT_EQ(screen->nameText->GetText(), announcement) << language;
    }
    Localization::SetLanguage("EN");
}

}  // namespace
}  // namespace zolvane
