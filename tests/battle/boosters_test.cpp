/*
 * Checks which boosters are offered, when a timed one runs and how its purchase limit resets. A
 * purchase takes effect only once the game scene is loaded again, so the tests buy, call
 * ReloadScene and then look at the state.
 */
#include "battle/battle_fixture.h"
#include "battle/run/boosters_manager.h"
#include "foundation/content/game_settings.h"
#include "foundation/economy/booster_data.h"

namespace zolvane {

namespace {

class Boosters : public BattleTest {
protected:
    static Ref<BoostersManager> boosters() { return R::get->boostersManager; }
    static Shared<BoosterData> Data(BoosterType type) {
        return FindFirst(R::get->GS->boosterDatas, [type](const auto& data) { return data->type == type; });
    }
    void ReloadScene() {
        Scenes::Load(kGameScene);
        game->Frames(2);
    }
};

TEST_F(Boosters, TheOffersAreThreeDifferentOnesThatAreNotActive) {
    StartRun();
    // Twenty draws follow, since a single random one could leave the Banker out by luck.
    boosters()->OnPurchaseBooster(Data(BoosterType::Banker));
    for (int drawn = 0; drawn < 20; ++drawn) {
        std::set<BoosterType> offered;
        for (const auto& offer : boosters()->GetRandomAvailableBoosters()) offered.insert(offer->type);
        EXPECT_EQ(Count(offered), 3);
        EXPECT_FALSE(offered.contains(BoosterType::Banker));
    }
    // With every type active there is nothing inactive left to offer, yet three offers still come.
    boosters()->RestoreActiveBoosters(EnumValues<BoosterType>());
    EXPECT_EQ(Count(boosters()->GetRandomAvailableBoosters()), 3);
}

TEST_F(Boosters, ATimedOneRunsFromTheNextSceneAndIsLimitedForHalfADay) {
    options.now = {2026, 1, 5, 11, 0};
    StartRun();
    const Shared<BoosterData> banker = Data(BoosterType::Banker);
    banker->duration = {BoosterDurationType::Minutes, 1};
    banker->limitPer12h = 1;

    boosters()->OnPurchaseBooster(banker);
    EXPECT_FALSE(boosters()->HasActiveBooster(BoosterType::Banker));
    EXPECT_FALSE(boosters()->IsOverLimit(BoosterType::Banker));
    // A second purchase before the reload adds no time: the booster is on at 55 s and off at 62 s,
    // not at 120 s.
    boosters()->OnPurchaseBooster(banker);
    ReloadScene();
    game->Wait(55);
    EXPECT_TRUE(boosters()->HasActiveBooster(BoosterType::Banker));
    game->Wait(7);
    EXPECT_FALSE(boosters()->HasActiveBooster(BoosterType::Banker));

    // The limit goes by fixed halves of the day, not by hours since the purchase: bought at 11:00,
    // it still binds at 11:59 and is lifted at 12:00.
    Clock::Fix({2026, 1, 5, 11, 59});
    ReloadScene();
    EXPECT_TRUE(boosters()->IsOverLimit(BoosterType::Banker));
    Clock::Fix({2026, 1, 5, 12, 0});
    ReloadScene();
    EXPECT_FALSE(boosters()->IsOverLimit(BoosterType::Banker));
}

}  // namespace

}  // namespace zolvane
