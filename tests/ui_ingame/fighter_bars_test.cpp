/*
 * Spawns enemies over a story run paused at its first loot, then calls the methods of their bars,
 * and of the hero's bar and the sell dock, directly instead of fighting. Enemies are picked from
 * the game's content by their traits, so a test names the kind it needs and not an entry. After
 * each call the test steps the clock with Wait and reads back fill amounts, activity and text, so
 * the lengths of the waits are part of what is checked. Tests that need the sell dock set the
 * remote config before StartLoot.
 */
#include "battle/fighters/enemy.h"
#include "battle/fighters/hero.h"
#include "hud_fixture.h"
#include "ui_ingame/bars/character_ui.h"
#include "ui_ingame/bars/enemy_icon_ui.h"
#include "ui_ingame/bars/enemy_ui.h"
#include "ui_ingame/loot/loot_sell_zone.h"
#include "ui_ingame/tutorial/tuto_tooltip.h"

namespace zolvane {
namespace {

class FighterBarsTest : public HudTest {
protected:
    // Gives the first match in the dictionary's order, or an empty Ref if there is none. The
    // callers use the result unchecked, so the condition has to fit at least one enemy of the
    // content.
    static Ref<Enemy> Template(const std::function<bool(const Enemy&)>& test) {
        for (const auto& [id, enemy] : R::get->GS->enemiesDictionary) {
            if (test(*enemy)) return enemy;
        }
        return {};
    }
    // Enemies with a shield or a barrier are passed over, so neither plays a part in what the bar
    // shows.
    static Ref<Enemy> Spawn(EnemyType type) {
        return Run()->battleManager->SpawnEnemy(
            Template([&](const Enemy& enemy) { return enemy.type == type && !enemy.hasShield && !enemy.hasBarrier; }));
    }
};

TEST_F(FighterBarsTest, AHitDropsTheRedAtOnceAndTheWhiteAfterIt) {
    StartLoot();
    const Ref<EnemyUI> ui = Spawn(EnemyType::Base)->ui;
    EXPECT_FALSE(ui->object->IsActiveSelf());
    ui->UpdateLifebar(0.9f, false, false);
    EXPECT_TRUE(ui->lifeBarCont->IsActiveInScene());
    EXPECT_FLOAT_EQ(ui->fill->fillAmount, 0.9f);
    // Three looks at one slide: at 0.13 s the white has not moved, at 0.28 s it is between 0.9 and
    // 1, at 0.48 s it has arrived. A change to the delay or the duration has to keep to these
    // marks.
    game->Wait(0.13f);
    EXPECT_EQ(ui->fillWhite->fillAmount, 1);
    EXPECT_TRUE(ui->fillWhite->IsEnabled());
    game->Wait(0.15f);
    EXPECT_THAT(ui->fillWhite->fillAmount, testing::AllOf(testing::Gt(0.9f), testing::Lt(1)));
    game->Wait(0.2f);
    EXPECT_FLOAT_EQ(ui->fillWhite->fillAmount, 0.9f);
    // Caught up, the trail lies wholly under the fill, and is not drawn until the next hit.
    EXPECT_FALSE(ui->fillWhite->IsEnabled());
    ui->UpdateLifebar(0.95f, false, true);
    game->Wait(0.6f);
    EXPECT_FLOAT_EQ(ui->fillWhite->fillAmount, 0.95f);
    EXPECT_FALSE(ui->fillWhite->IsEnabled());
    ui->UpdateLifebar(0.5f, false, false);
    EXPECT_TRUE(ui->fillWhite->IsEnabled());
    // The drop to 0.5 has only just put the trail on show. With the second argument true the trail
    // goes at once, without waiting to catch up.
    ui->UpdateLifebar(0.4f, true, false);
    EXPECT_FALSE(ui->fillWhite->IsEnabled());
}

TEST_F(FighterBarsTest, AChangeOfLifeEndsTheSlidesOfTheLastOne) {
    StartLoot();
    const Ref<EnemyUI> ui = Spawn(EnemyType::Base)->ui;
    ui->UpdateLifebar(0.5f, false, true);
    // Long enough for the trail to have left 1, too short for it to reach 0.5. The bounds on the
    // trail below depend on this.
    game->Wait(0.25f);
    ui->UpdateLifebar(0.8f, false, false);
    const float trail = ui->fillWhite->fillAmount;
    EXPECT_THAT(trail, testing::AllOf(testing::Gt(0.5f), testing::Lt(1)));
    game->Wait(0.1f);
    // Neither the red nor the trail goes on towards half: the new trail waits its delay where the old one stopped.
    EXPECT_FLOAT_EQ(ui->fill->fillAmount, 0.8f);
    EXPECT_FLOAT_EQ(ui->fillWhite->fillAmount, trail);
    // The trail may have stopped above or below 0.8, and has to end there from either side.
    game->Wait(0.5f);
    EXPECT_FLOAT_EQ(ui->fillWhite->fillAmount, 0.8f);
}

TEST_F(FighterBarsTest, ABossShowsItsStatusesButNoBar) {
    StartLoot();
    const Ref<EnemyUI> ui = Spawn(EnemyType::Boss)->ui;
    const Ref<Object> poison = ui->object->Find("Canvas/Statuses/Poison");
    // The same call brings up the bar of a base enemy in the first test; for a boss it must not.
    ui->UpdateLifebar(0.9f, false, false);
    ui->SetValue(UIEffectType::Poison, 1);
    EXPECT_TRUE(poison->IsActiveInScene());
    EXPECT_FALSE(ui->lifeBarCont->IsActiveInScene());
    ui->SetValue(UIEffectType::Poison, 0);
    EXPECT_FALSE(poison->IsActiveInScene());
}

TEST_F(FighterBarsTest, TheHerosBarShowsShieldAndBuffsOnlyWhileThereAreAny) {
    StartLoot();
    const Ref<CharacterUI> ui = Run()->battleManager->hero->ui;
    ui->AddShield(12);
    ui->AddShield(0);
    EXPECT_TRUE(ui->shieldText->object->IsActiveInScene());
    EXPECT_EQ(ui->shieldText->GetText(), "12");
    // The argument is what remains, not what is taken: taking 0 away from 12 would leave the text
    // up.
    ui->RemoveShield(0);
    EXPECT_FALSE(ui->shieldText->object->IsActiveInScene());

    ui->SetupItemsBuffs(
        {{StatType::Damage, 12.5f, BuffDurationType::Wave}, {StatType::AtkSpeed, 3, BuffDurationType::Seconds}});
    EXPECT_EQ(ui->itemBuffsIcons.at(0).amountText->GetText(), "+12%");
    EXPECT_EQ(ui->itemBuffsIcons.at(1).amountText->GetText(), "3.0s");
    // A shorter list has to switch off the second icon, which the longer list before it had
    // filled.
    ui->SetupItemsBuffs({{StatType::Damage, 4, BuffDurationType::Wave}});
    EXPECT_FALSE(ui->itemBuffsIcons.at(1).object->IsActiveSelf());
}

TEST_F(FighterBarsTest, AFliersIconHoversAndTheSeagullsWingCoversItsBody) {
    StartLoot();
    const Ref<EnemyIconUI> icon = BuildEnemyIconUI(100, 100);
    // Each pair names the part that must be the last child, and so lie in front of the others.
    for (const auto& [typeID, front] : {std::pair{"Seagull", icon->wingTop}, {"Bat", icon->body}}) {
        const Ref<Enemy> flier = Template([&](const Enemy& enemy) { return enemy.typeID == typeID; });
        icon->SetupCommonScale(flier);
        EXPECT_EQ(icon->object->Children().back(), front->object);
        const Vec2 size = EnemyIconUI::GetVisualSize(flier);
        EXPECT_GT(size.x * size.y, EnemyIconUI::GetBodyArea(flier));
    }
}

TEST_F(FighterBarsTest, TheSellDockStopsFurtherOutOnWiderScreens) {
    SetRemoteConfig(R"({"PaidIGItems": {"usesPaidItems": true}})");
    StartLoot();
    const Ref<LootSellZone> dock = Run()->LootZone()->lootSellZone;
    // The samples fit a straight line from 1.28 down to 0, held at its ends: halfway between the
    // two ratios gives half of 1.28, which is 0.64.
    EXPECT_FLOAT_EQ(dock->GetAnimPositionX(1), 1.28f);
    EXPECT_NEAR(dock->GetAnimPositionX((dock->minRatio + dock->maxRatio) / 2), 0.64f, 1e-5);
    EXPECT_FLOAT_EQ(dock->GetAnimPositionX(2.3f), 0);

    dock->Show(9);
    // The dock is hidden in the same frame in which it began to show. Half a second later its left
    // edge must still be beyond the right edge of the view, so no slide may go on bringing it in.
    dock->Hide(/*instant=*/true);
    game->Wait(0.5f);
    EXPECT_GT(dock->movingDock->Position().x - kSellDockSize.x / 2, Camera::Main()->View().max.x);
}

TEST_F(FighterBarsTest, TheSellHintOutlastsItsDockUntilItsTimeRunsOut) {
    SetRemoteConfig(R"({"PaidIGItems": {"usesPaidItems": true}})");
    StartLoot();
    // Counts the hints instead of looking for one, so that a second copy fails the test too.
    const auto openHints = [] {
        return Count(Where(TutoTooltipManager::get->canvasRect->GetAllInChildren<TutoTooltip>(),
                           [](const Ref<TutoTooltip>& hint) { return hint->Id == "tuto.sell"; }));
    };
    const Ref<LootSellZone> dock = Run()->LootZone()->lootSellZone;
    dock->Show(9);
    game->Wait(1);
    EXPECT_EQ(openHints(), 1);
    dock->Hide(/*instant=*/false);
    // The hint is still there 1.8 s after Show and gone by 4.8 s, whatever the dock does
    // meanwhile.
    game->Wait(0.8f);
    EXPECT_EQ(openHints(), 1);
    game->Wait(3);
    EXPECT_EQ(openHints(), 0);
}

}  // namespace
}  // namespace zolvane
