// The texts of the remote configuration, followed from the settings through the loading scene into a run.

#include "bag/actions/actions.h"
#include "bag/items/item.h"
#include "battle/fighters/enemy.h"
#include "battle/run/game_manager.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "support/game_fixture.h"

namespace zolvane {
namespace {

class RemoteContent : public GameTest {
protected:
    /// Opens the game afresh on one wave of slimes, with these further members, and gives the first one's life.
    int FirstSlimesLife(std::string_view members) {
        game.reset();
        SetRemoteConfig(fmt::format(R"({{"DifficultyEnemiesGlobalSettings": {{{}, {}}}}})", kSlimesOnly, members));
        StartRun(0);
        OpenLoot();
        R::get->game->StartBattle();
        const std::vector<Ref<Enemy>>& enemies = R::get->game->battleManager->enemies;
        EXPECT_TRUE(game->WaitFor([&] { return !enemies.empty(); }));
        return enemies.at(0)->maxLife;
    }

private:
    static constexpr std::string_view kSlimesOnly = R"(
        "spawnPresetsConfigString": "{\"only\": {\"m\": 1, \"M\": 1, \"datas\": [{\"t\": \"Slime\", \"w\": 1}]}}",
        "levelsConfigString": "[{\"T\": 1, \"w\": 1, \"P\": [\"only\"], \"W\": [{\"B\": [{\"MA\": 3}]}]}]")";
};

TEST_F(RemoteContent, AnEnemyRowAndALevelsMultiplierSetTheLifeOfWhatSpawns) {
    const auto row = [](int life) {
        return fmt::format(R"("enemiesConfigString": "[{{\"Id\": \"Slime\", \"HpBase\": {}, \"JumpTime\": 1}}]")",
                           life);
    };
    const int life = FirstSlimesLife(row(1000));
    EXPECT_GT(life, 100);
    EXPECT_NEAR(FirstSlimesLife(row(3000)), 3 * life, 3);
    EXPECT_NEAR(FirstSlimesLife(row(1000) + R"(, "hpMultipliersByLevelString": "0:2/1:5")"), 2 * life, 2);
}

TEST_F(RemoteContent, AnItemRowShowsInTheLoot) {
    // Where items are paid for, a new player's first loot is fixed and holds a dagger.
    SetRemoteConfig(R"({"PaidIGItems": {"usesPaidItems": true}, "WeaponsConfig": {"WeaponsJson":
        "[{\"ItemID\": \"dagger\", \"MaxLvl\": 3, \"CD_3\": \"1,5\", \"CD_1\": 2, \"CD_2\": 3, )"
                    R"(\"DEF_1\": 7, \"DEF_2\": 8, \"DEF_3\": 9}]"}})");
    Start();
    OpenLoot();

    const Ref<Item> dagger = game->Find("Loot/dagger")->Get<Item>();
    EXPECT_EQ(dagger->maxCooldown, 1.5f);
    EXPECT_FALSE(dagger->object->Get<ActionDamage>());
    EXPECT_EQ(dagger->object->Get<ActionShield>()->GetShieldAmount(), 7);
}

}  // namespace
}  // namespace zolvane
