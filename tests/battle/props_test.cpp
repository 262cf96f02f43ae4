/*
 * Follows one hand-built pick-up from its toss to its payout of 7 soft and 2 hard currency.
 */
#include "battle/battle_fixture.h"
#include "battle/props/collectible.h"
#include "foundation/economy/economy_manager.h"

namespace zolvane {

namespace {

using Props = BattleTest;

TEST_F(Props, ATossedPickUpFliesToItsCollectorAndPaysEachRewardOnce) {
    OpenArena();
    const auto wallet = [](CurrencyType currency) { return R::get->economyManager->GetValue(currency); };
    const int coins = wallet(CurrencyType::Soft);
    const int gems = wallet(CurrencyType::Hard);
    const auto pickUp = Object::Create("PickUp", Scenes::Root())->Add<CurrencyCollectible>();
    pickUp->rb = pickUp->object->Add<Rigidbody>();
    pickUp->rewards = {{CurrencyType::Soft, 7}, {CurrencyType::Hard, 2}};

    pickUp->Init({2, 3, 0});
    game->Wait(0.2f);
    EXPECT_GT(pickUp->object->Position().y, 3);
    pickUp->StartCollection(hero()->object);
    game->Wait(1);
    // The reference turns empty once the pick-up is gone. The wallets are read after that, so a
    // reward paid twice would show as 14 or 4 more.
    EXPECT_FALSE(pickUp);
    EXPECT_EQ(wallet(CurrencyType::Soft), coins + 7);
    EXPECT_EQ(wallet(CurrencyType::Hard), gems + 2);
}

}  // namespace

}  // namespace zolvane
