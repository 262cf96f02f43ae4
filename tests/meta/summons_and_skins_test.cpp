/*
 * Checks the hero summons and the skins of items, both for the player and for PvP bots. The summon
 * tests compare the draw with the odds computed from the same weights, as heroes become fully
 * ascended. The skin tests change the save or the bot's name and ask the skins manager what is
 * worn.
 */
#include "bag/items/item.h"
#include "bag/items/items_manager.h"
#include "foundation/content/items_settings.h"
#include "meta/meta_fixture.h"
#include "meta/pvp/pvp_manager.h"
#include "meta/skins/items_skins_manager.h"
#include "meta/summons/gatcha_manager.h"
#include "meta/summons/summon_probability_provider.h"

namespace zolvane {
namespace {

using enum CurrencyType;
using Summons = MetaTest;
using ItemSkins = MetaTest;

TEST_F(Summons, TheDrawAndTheOddsFollowTheWeightsAndDropAFullyAscendedHero) {
    Start();
    const Ref<GatchaManager> summons = R::get->gatchaManager;
    summons->settings = MakeShared<GatchaSettings>();
    auto& rows = summons->settings->configs;
    // The weights 1, 0 and 3 add up to 4, so the rows have shares of 0.25, 0 and 0.75. A draw at
    // 0.2 falls in the first row, one at 0.3 skips the weightless row and lands in the third, and
    // 1 still belongs to the last row with weight.
    rows = {MakeShared<GatchaLootConfig>(Soft, 1, 1.0f), MakeShared<GatchaLootConfig>(Hard, 1, 0.0f),
            MakeShared<GatchaLootConfig>(ShardHero6, 1, 3.0f)};
    const auto odds = [&] {
        std::vector<double> shares;
        // The odds take their weights from the manager, so a hero dropped from the draw leaves
        // them too.
        const auto weight = [&](const GatchaLootConfig& row) { return summons->GetCurrentWeight(row); };
        for (const auto& entry : SummonProbabilityProvider::Build(summons->settings, weight)) {
            shares.push_back(entry.probability);
        }
        return shares;
    };
    EXPECT_EQ(summons->GetItemAt(0.2f), rows.at(0));
    EXPECT_EQ(summons->GetItemAt(0.3f), rows.at(2));
    EXPECT_EQ(summons->GetItemAt(1), rows.at(2));

    // The ascend level alone does not drop the shard; the hero must be unlocked as well.
    Save()->SetCharacterAscendLevel("Chara6", 4);
    EXPECT_THAT(odds(), testing::ElementsAre(0.25, 0.75)) << "the hero is still locked";
    Save()->UnlockCharacter("Chara6");
    EXPECT_THAT(odds(), testing::ElementsAre(1.0));
    EXPECT_EQ(summons->GetItemAt(1), rows.at(0));

    // No row has weight now, so the draw has to give null and the odds no entries.
    rows.at(0)->weight = 0;
    EXPECT_FALSE(summons->GetRandomItem());
    EXPECT_THAT(odds(), testing::IsEmpty());
}

TEST_F(Summons, EveryShardAscendsTheHeroThatItIsDrawnFor) {
    Start();
    for (const auto& row : R::get->gatchaManager->settings->configs) {
        if (!IsHeroShard(row->currencyType)) continue;
        // GetHeroID leads from shard to hero and the hero's data leads back to a currency; the two
        // must agree, or a drawn shard would serve another hero.
        EXPECT_EQ(R::get->GS->GetCharacterData(GatchaManager::GetHeroID(row->currencyType))->ascendCurrency,
                  row->currencyType);
    }
}

TEST_F(ItemSkins, ThePlayersChoiceIsWornAndAnUnknownOneFallsBack) {
    Start();
    const Ref<ItemsSkinsManager> skins = R::get->itemsManager->skinsManager;
    EXPECT_EQ(skins->GetPlayerEquippedItemSkin("sword")->ID, "sword_BaseSkin");
    int unlocked = 0;
    EXPECT_EQ(skins->GetTotalSkinsCount("sword", unlocked), 3);
    EXPECT_EQ(unlocked, 1);

    skins->EquipItemSkin(skins->GetItemSkin("sword_Frost", {}));
    EXPECT_EQ(skins->GetPlayerEquippedItemSkin("sword")->ID, "sword_Frost");
    // Written past EquipItemSkin, to stand for a saved ID that no skin has.
    Save()->SetEquippedItemSkinID("sword", "sword_Withdrawn");
    EXPECT_EQ(skins->GetPlayerEquippedItemSkin("sword")->ID, "sword_BaseSkin");
}

TEST_F(ItemSkins, ABotsSkinsFollowFromItsNameAndAreCommonerTheStrongerItIs) {
    StartRun();
    const Ref<ItemsSkinsManager> skins = R::get->itemsManager->skinsManager;
    const Ref<Item> sword = R::get->itemsManager->itemSettings->GetItemByBaseItemID("sword");
    // Both names refer to one config, so changing bot->name below changes the opponent that the
    // skins manager sees.
    const auto bot = Game()->pvpManager->enemyConfig = MakeShared<PvpManager::EnemyConfig>();
    const auto dressedOfAThousand = [&](PvpSettings::PvpStrength strength) {
        int dressed = 0;
        // Gives the 1000 names of one to 1000 letters. Asking twice for each shows that the choice
        // is repeatable.
        for (bot->name = "a"; bot->name.size() <= 1000; bot->name += "a") {
            const auto skin = skins->GetOpponentEquippedItemSkin(sword, strength);
            EXPECT_EQ(skins->GetOpponentEquippedItemSkin(sword, strength), skin);
            dressed += skin != sword->fallbackBaseSkin;
        }
        return dressed;
    };
    // The accepted ranges, 35 to 85 and 95 to 165, do not overlap, so passing both also proves
    // that stronger bots are dressed more often.
    EXPECT_NEAR(dressedOfAThousand(PvpSettings::PvpStrength::Weak), 60, 25);
    EXPECT_NEAR(dressedOfAThousand(PvpSettings::PvpStrength::Strong), 130, 35);
}

}  // namespace
}  // namespace zolvane
