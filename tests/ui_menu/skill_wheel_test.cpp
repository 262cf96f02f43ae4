#include "support/menu_fixture.h"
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

}  // namespace
}  // namespace zolvane
