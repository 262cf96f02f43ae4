/*
 * Pins down what hits, shields, barriers, freezes, poisons and kickbacks do to an enemy, how the
 * battle picks targets, and how floating numbers are pooled and animated. Enemies made with Place
 * stand idle, so a change in their life comes from the test itself. Timing matters throughout: the
 * tests step by seconds or by frames, 60 to the second, and read the state in the middle of an
 * effect. The text tests often take the front of the pool first, because that is the text the next
 * call will show.
 */
#include <limits>

#include "battle/battle_fixture.h"
#include "battle/fighters/gaits/enemy_animation.h"
#include "battle/fighters/gaits/gaits.h"
#include "battle/run/boosters_manager.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/items_settings.h"
#include "foundation/services/fx.h"

namespace zolvane {

namespace {

using enum HitReturnType;

class EnemyHits : public BattleTest {
protected:
    void SetUp() override { OpenArena(); }
};

TEST_F(EnemyHits, AShieldStopsSmallerHitsAndNothingOfTheOneThatBreaksIt) {
    struct Case {
        int damage;
        bool piercing;
        HitReturnInfo result;
        int shieldLeft;
    };
    // Each case gets a fresh slime with 100 life and a shield of 10. A hit of 9 wears the shield
    // down to 1, one of 10 uses it up, and a piercing hit of 5 passes it by and leaves it at 10.
    for (const Case& test :
         {Case{9, false, {BlockedByShield, 0, 0}, 1}, Case{10, false, {HitReturnType::Hit, 10, 0}, 0},
          Case{5, true, {HitReturnType::Hit, 5, 5}, 10}}) {
        const Ref<Enemy> enemy = Place("Slime");
        enemy->currentShield = 10;
        EXPECT_EQ(enemy->Hit(test.damage, false, test.piercing, false, false), test.result) << test.damage;
        EXPECT_EQ(enemy->currentShield, test.shieldLeft);
        EXPECT_EQ(enemy->currentLife, 100 - test.result.damageAmount);
    }
}

TEST_F(EnemyHits, EachChargeOfABarrierSwallowsOneOfAnything) {
    const Ref<Enemy> enemy = Place("Slime");
    // The three charges go to the hit of 500, to the freeze and to the first poison tick. The
    // poison deals 20 in two ticks of 10, so only the second one lands and 100 becomes 90.
    enemy->currentBarrier = 3;
    EXPECT_EQ(enemy->Hit(500, false, true, false, false).type, BlockedByBarrier);
    enemy->Freeze(4, {});
    EXPECT_FALSE(enemy->frozen);
    enemy->AddDOTEffect(20, 2, 0.1f, DOTType::Poison);
    game->Wait(1);
    EXPECT_EQ(enemy->currentLife, 90);
    // The result tells the 90 life that was left apart from the 500 that was asked for.
    EXPECT_EQ(Hit(enemy, 500), (HitReturnInfo{HitReturnType::Hit, 90, 500}));
}

TEST_F(EnemyHits, AnEliteIsFrozenForLessEachTime) {
    const Ref<Enemy> elite = Place("SlimeElite");
    const Ref<Enemy> common = Place("Slime");
    // The elite loses one of the four seconds with each freeze, so the fifth gives it none. The
    // common slime takes the full four each time.
    for (const float seconds : {4.0f, 3.0f, 2.0f, 1.0f}) {
        elite->Freeze(4, {});
        common->Freeze(4, {});
        EXPECT_FLOAT_EQ(elite->freezeTimer, seconds);
        EXPECT_FLOAT_EQ(common->freezeTimer, 4);
        // Outlasts the longest freeze, so that each round starts with both of them thawed.
        game->Wait(4.1f);
    }
    elite->Freeze(4, {});
    EXPECT_FALSE(elite->frozen);
}

TEST_F(EnemyHits, AHitFlashesTheBodyAndTheWingsAfreshFromFull) {
    const Ref<Enemy> bat = Place("Bat");
    std::vector<Ref<SpriteRenderer>> parts = bat->enemyAnimation.As<FlyingSlimeAnimation>()->wings;
    ASSERT_FALSE(parts.empty());
    // The body is checked along with the wings, so that a flash reaching only some of the
    // renderers is caught.
    parts.push_back(bat->refHolder->spriteRenderer);
    Hit(bat, 1);
    game->Wait(0.1f);
    // A tenth of a second in, the flash has to be fading: below its full value, but not yet gone.
    for (const auto& part : parts) EXPECT_THAT(part->flash, testing::AllOf(testing::Gt(0.5f), testing::Lt(0.95f)));
    // Two hits in one frame, as a poison of two charges lands: the second ends the first's flash before it has begun.
    Hit(bat, 1);
    Hit(bat, 1);
    game->Frames(1);
    // Were the last hit's flash left running, the new one would start from where that one had faded to.
    for (const auto& part : parts) EXPECT_GT(part->flash, 0.99f);
    game->Wait(0.25f);
    for (const auto& part : parts) EXPECT_EQ(part->flash, 0);
}

TEST_F(EnemyHits, TheEffectsOfTheBodyStayOutOfTheTreeUntilTheyPlay) {
    const Ref<Enemy> enemy = Place("Slime");
    const Ref<FX> poison = enemy->refHolder->dotFXs.at(0).fx;
    const Ref<FX> death = enemy->refHolder->deathFX;
    const auto playing = [](const Ref<FX>& effect) {
        const std::vector<Ref<ParticleSystem>> particles = effect->GetChildrenFXs();
        // The check for an empty list is needed because all_of is true for no elements, and an
        // effect without particles would then count as playing.
        return effect->object->IsActiveInScene() && !particles.empty() &&
               std::ranges::all_of(particles, [](const Ref<ParticleSystem>& each) { return each->IsPlaying(); });
    };
    EXPECT_FALSE(poison->object->IsActiveInScene());
    EXPECT_FALSE(death->object->IsActiveInScene());
    enemy->AddDOTEffect(20, 2, 0.1f, DOTType::Poison);
    EXPECT_TRUE(playing(poison));
    Hit(enemy, 100);
    game->Wait(0.2f);
    EXPECT_TRUE(playing(death));
}

TEST_F(EnemyHits, APoisonFlashOverAnotherGoesBackToTheBodysOwnColour) {
    const Ref<Enemy> enemy = Place("Slime");
    const Ref<SpriteRenderer> body = enemy->refHolder->spriteRenderer;
    // Read before the first flash, while the body still has its own colour.
    const Color own = body->color;
    enemy->FlashPoison();
    game->Wait(0.1f);
    EXPECT_NE(body->color, own);
    // Begins while the body is still tinted. Were the colour of that moment taken as the one to go
    // back to, the body would keep the tint for good.
    enemy->FlashPoison();
    game->Wait(0.6f);
    EXPECT_EQ(body->color, own);
}

TEST_F(EnemyHits, DamageOverTimeComesInEvenTicksOfAtLeastOne) {
    const Ref<Enemy> rounded = Place("Slime");
    const Ref<Enemy> weak = Place("Slime");
    // Ten over three ticks is 3.33 each, rounded to 3, so 9 is lost in all. Two over four ticks
    // would be 0.5 each, but a tick deals at least 1, so the weaker effect takes 4.
    rounded->AddDOTEffect(10, 3, 0.5f, DOTType::Poison);
    weak->AddDOTEffect(2, 4, 0.5f, DOTType::Burn);
    game->Wait(3);
    EXPECT_EQ(rounded->currentLife, 91);
    EXPECT_EQ(weak->currentLife, 96);
    // Only the poisoned slime is counted; the burning one is not.
    EXPECT_EQ(battle()->enemiesCurrentlyPoisoned.Value(), 1);
}

TEST_F(EnemyHits, WhatIsLeftOfAPoisonSpreadsAtDeath) {
    Buy("PoisonSpread");
    const Ref<Enemy> survivor = Place("Slime");
    const Ref<Enemy> cured = Place("Slime");
    const Ref<Enemy> killedByTheLastTick = Place("Slime", 1, 10);
    // Two ways of having no poison left at death: this one has had its single tick before it dies,
    // and the next is killed by the very tick that ends its poison. Neither may pass anything on.
    cured->AddDOTEffect(1, 1, 0.1f, DOTType::Poison);
    killedByTheLastTick->AddDOTEffect(10, 1, 0.1f, DOTType::Poison);
    game->Wait(0.5f);
    cured->Die();
    game->Wait(0.5f);
    EXPECT_TRUE(survivor->dotCharges.empty());

    const Ref<Enemy> carrier = Place("Slime");
    // With five seconds between ticks, neither charge has dealt anything when the carrier dies.
    // Both are still whole, 12 and 18, so the survivor takes 30 and falls from 100 to 70.
    carrier->AddDOTEffect(12, 2, 5, DOTType::Poison);
    carrier->AddDOTEffect(18, 4, 5, DOTType::Poison);
    carrier->Die();
    game->Wait(5);
    EXPECT_EQ(survivor->currentLife, 70);
}

TEST_F(EnemyHits, NothingAimsAtAnEnemyThatIsAsGoodAsDeadUntilTheShotHasMissed) {
    const Ref<Enemy> enemy = Place("Slime");
    // Announces damage that is still on its way: hiddenLife falls to 1 and the slime can still be
    // chosen. One more brings it to 0, and targeting skips the slime although its real life is
    // untouched.
    enemy->HiddenHit(99, false, false);
    EXPECT_EQ(battle()->GetClosestEnemyOnScreen(true), enemy);
    enemy->HiddenHit(1, false, false);
    EXPECT_FALSE(battle()->GetClosestEnemyOnScreen(true));
    // No real hit follows, so after about a second the announced damage is given back and
    // hiddenLife is 100 again.
    game->Wait(1.1f);
    EXPECT_EQ(battle()->GetClosestEnemyOnScreen(true), enemy);
    EXPECT_EQ(enemy->hiddenLife, 100);
}

TEST_F(EnemyHits, ASlowDoesNotStackAndLeavesNothingBehind) {
    const Ref<Enemy> enemy = Place("Slime");
    enemy->Slow();
    // The second call must leave the multiplier at that of a single slow, and the one Unslow below
    // must undo both.
    enemy->Slow();
    EXPECT_FLOAT_EQ(enemy->enemyAnimation->moveSpeedMultiplier, R::get->GS->itemsSettings->slowMultiplier);
    enemy->Unslow();
    EXPECT_EQ(enemy->enemyAnimation->moveSpeedMultiplier, 1);
}

TEST_F(EnemyHits, AKickbackMovesByRankAndTheEnemyWalksBack) {
    // The engaged enemies strike at the hero while the test runs, and those of earlier rounds stay
    // in the arena.
    hero()->GiveLotsOfLife();
    for (const auto& [id, moved] : {std::pair{"Slime", 1.0f}, {"SlimeElite", 0.75f}, {"BossToad", 0.0f}}) {
        const Ref<Enemy> enemy = Engage(id);
        enemy->Kickback(1);
        game->Wait(0.4f);
        // An engaged enemy starts on its own spot, at its attack distance, so whatever exceeds
        // that distance is the push.
        EXPECT_NEAR(DistanceOf(enemy) - enemy->attackDistance, moved, 0.01f) << id;
        // Being knocked away must not end the fight: the enemy has to come back within reach, able
        // to attack, in ten seconds.
        EXPECT_TRUE(game->WaitFor([&] { return enemy->CanAttack() && enemy->IsCloseEnoughToAttack(); }, 10)) << id;
    }
}

TEST_F(EnemyHits, QueriesChooseAmongThoseInRangeAndTheEarliestWinsATie) {
    const Ref<Enemy> far = Place("Slime", 3, 50);
    const Ref<Enemy> flier = Place("Bee", 1, 80);
    const Ref<Enemy> middle = Place("Slime", 2, 50);
    // Just out of reach. With a life of 1 it would win the query for the lowest life if range were
    // ignored.
    Place("Slime", 3.4f, 1);
    EXPECT_EQ(battle()->GetClosestEnemyOnScreen(true), flier);
    // The second flag leaves fliers out, so the bee at 1 gives way to the slime at 2.
    EXPECT_EQ(battle()->GetClosestEnemyOnScreen(true, true), middle);
    // Both slimes in range have 50 life, and the one placed first wins although it stands farther
    // off.
    EXPECT_EQ(battle()->GetLowestHPEnemyOnScreen(true), far);
    EXPECT_EQ(battle()->GetHighestHPEnemyOnScreen(true), flier);
    EXPECT_EQ(battle()->GetHighestMaxHPEnemyOnScreen(true, true), far);
    // The other side has no hero in a battle against monsters, and nothing to aim at.
    for (const auto& query : {&BattleManager::GetClosestEnemyOnScreen, &BattleManager::GetLowestHPEnemyOnScreen,
                              &BattleManager::GetHighestHPEnemyOnScreen, &BattleManager::GetHighestMaxHPEnemyOnScreen,
                              &BattleManager::GetRandomEnemyOnScreen}) {
        EXPECT_FALSE(((*battle()).*query)(false, false));
    }
    // A search around a position includes an enemy standing right there, even with a radius of 0.
    // A search around a target leaves the target itself out, and the nearest other enemy is 1
    // away, beyond the 0.5.
    EXPECT_TRUE(Contains(battle()->GetEnemiesAroundPos(true, flier->object->Position(), 0), flier));
    EXPECT_TRUE(battle()->GetEnemiesAroundTarget(true, flier, 0.5f).empty());
    // A hero whose place has been lost to a bad number has nothing in reach, however near things look.
    hero()->object->SetPosition({std::numeric_limits<float>::quiet_NaN(), hero()->object->Position().y, 0});
    EXPECT_FALSE(battle()->GetClosestEnemyOnScreen(true));
    EXPECT_FALSE(battle()->GetLowestHPEnemyOnScreen(true));
}

TEST_F(EnemyHits, FloatingTextsComeFromAPoolThatGrowsAndRefillsOnRealTime) {
    // Seven are more than the pool holds at the start, so it has to grow, and all seven have to
    // come back.
    for (int shown = 0; shown < 7; ++shown) battle()->ShowFloatingText({0, 4, 0}, 5, FloatingTextType::Luck);
    EXPECT_TRUE(battle()->poolFloatingText.empty());
    Time::scale = 0.1f;
    // Fifty frames are about 0.83 s of real time but only 0.083 s at this time scale. The texts
    // can be back by then only if their flight ignores the scale.
    game->Frames(50);
    ASSERT_EQ(Count(battle()->poolFloatingText), 7);
    EXPECT_EQ(battle()->poolFloatingText[0]->currentText->GetText(), "<sprite=0> 5!");
}

TEST_F(EnemyHits, FloatingTextsMadeAheadAreTakenInTheirOrderOnlyWhenNoneIsBack) {
    // Texts made ahead for a crowded moment wait until none is back in the pool, and go in the order they were made.
    for (int placed = 0; placed < 4; ++placed) Place("Slime", 3);
    game->Frames(10);
    // Copies of both queues, so that the same texts can still be looked at after the battle has
    // taken them out.
    const std::deque<Ref<FloatingText>> ahead = battle()->floatingTextsAhead;
    const std::deque<Ref<FloatingText>> back = battle()->poolFloatingText;
    ASSERT_GT(Count(ahead), 2);
    // Runs one time more than the pool has texts, so exactly one is taken from those made ahead.
    for (int text = 0; text <= Count(back); ++text) battle()->ShowFloatingText({0, 4, 0}, 5, FloatingTextType::Normal);
    EXPECT_TRUE(ahead[0]->object->IsActiveSelf());
    EXPECT_FALSE(ahead[1]->object->IsActiveSelf());

    // Long enough for the flights to end. The pool has texts again, so the next one comes from
    // there and the second one made ahead stays unused.
    game->Wait(1);
    battle()->ShowFloatingText({0, 4, 0}, 5, FloatingTextType::Normal);
    EXPECT_TRUE(back.front()->object->IsActiveSelf());
    EXPECT_FALSE(ahead[1]->object->IsActiveSelf());

    // Past the last one made ahead, the pool grows on demand.
    game->Wait(1);
    // One more than both queues hold together, which empties them and forces a text to be made on
    // the spot.
    const int shown = Count(battle()->poolFloatingText) + Count(battle()->floatingTextsAhead) + 1;
    for (int text = 0; text < shown; ++text) battle()->ShowFloatingText({0, 4, 0}, 5, FloatingTextType::Normal);
    EXPECT_TRUE(battle()->floatingTextsAhead.empty());
    EXPECT_TRUE(battle()->poolFloatingText.empty());
    EXPECT_TRUE(ahead.back()->object->IsActiveSelf());
}

TEST_F(EnemyHits, EachFloatingTextIsDrawnOverThoseShownBeforeItEvenWhenItComesBackFromThePool) {
    // A text back from the pool lies in the tree before the texts made since, which tree order alone would draw over
    // it: a new number would hide behind an old one, and two could read as one.
    const auto orderOf = [](const Ref<FloatingText>& text) { return text->canvas->sorting.order; };
    for (int shown = 0; shown < 8; ++shown) battle()->ShowFloatingText({0, 4, 0}, 5, FloatingTextType::Normal);
    game->Wait(1);
    // The front of the pool is the text that the next call takes, so it can be followed through
    // its second showing.
    const Ref<FloatingText> reused = battle()->poolFloatingText.front();
    battle()->ShowFloatingText({0, 4, 0}, 6, FloatingTextType::Normal);
    ASSERT_TRUE(reused->object->IsActiveSelf());
    for (const Ref<FloatingText>& other : battle()->object->GetAllInChildren<FloatingText>()) {
        if (other != reused) EXPECT_LT(orderOf(other), orderOf(reused));
    }
}

TEST_F(EnemyHits, OrdinaryHitNumbersShownOneAfterAnotherDifferInColour) {
    // Two white numbers side by side at one height read as one long one ("15" and "6" as "156").
    const auto colourOfNext = [&](FloatingTextType type) {
        const Ref<FloatingText> text = battle()->poolFloatingText.front();
        battle()->ShowFloatingText({0, 4, 0}, 5, type);
        // A text starts out transparent, so alpha is evened out to compare the colours alone.
        return text->currentText->color.WithAlpha(1);
    };
    const Color first = colourOfNext(FloatingTextType::Normal);
    EXPECT_NE(colourOfNext(FloatingTextType::Normal), first);
    // Two shades take turns, so the third number has the colour of the first.
    EXPECT_EQ(colourOfNext(FloatingTextType::Normal), first);
}

TEST_F(EnemyHits, AFloatingTextPopsRisesSettlesAndFades) {
    const Ref<FloatingText> text = battle()->poolFloatingText.front();
    battle()->ShowFloatingText({0, 4, 0}, 5, FloatingTextType::Luck);
    const Ref<Object> shown = text->object;
    EXPECT_EQ(shown->LocalScale().x, 0);
    EXPECT_EQ(text->currentText->color.a, 0);

    struct Moment {
        int frames;
        float scale;
        float alpha;
    };
    // At 0.2 s the luck text is at its largest, 1.3 times its own size of 1.3; at 0.4 s it has settled and stopped
    // rising; half way through its fade, an easing in, it shows three quarters.
    for (const auto& [frames, scale, alpha] : {Moment{12, 1.69f, 1}, Moment{12, 1.3f, 1}, Moment{21, 1.3f, 0.75f}}) {
        game->Frames(frames);
        EXPECT_NEAR(shown->LocalScale().x, scale, 1e-3f) << frames;
        EXPECT_NEAR(text->currentText->color.a, alpha, 1e-3f) << frames;
    }
    // A text starts 0.25 above the place it is asked for. Its rise and sideways drift vary, hence
    // ranges rather than exact values.
    const Vec3 risen = shown->Position() - Vec3(0, 4.25f, 0);
    EXPECT_TRUE(risen.y >= 0.08f && risen.y <= 0.36f && std::abs(risen.x) <= 0.17f) << risen.x << ", " << risen.y;
    game->Frames(3);
    EXPECT_FALSE(shown->IsActiveSelf());
}

TEST_F(EnemyHits, AFloatingTextShownAgainInFlightPlaysItsNewFlightWhole) {
    // Shown again before its first flight has ended, the text must not let that flight's clock play the new one, which
    // would find every strand played already and jump to its end: it pops up again as on its first showing.
    const Ref<FloatingText> text = battle()->poolFloatingText.front();
    battle()->ShowFloatingText({0, 4, 0}, 5, FloatingTextType::Normal);
    // Half a second into a flight of 0.8 s, so the text is still in the air when it is shown
    // again.
    game->Frames(30);
    text->Show({0, 2, 0}, "6", FloatingTextType::Normal);
    game->Frames(12);
    // Twelve frames into the new flight a normal text is at its peak, 1.3 times its size of 1.
    // With the old clock still running it would have settled already.
    EXPECT_NEAR(text->object->LocalScale().x, 1.3f, 1e-3f);
    EXPECT_NEAR(text->currentText->color.a, 1, 1e-3f);
    const Vec3 risen = text->object->Position() - Vec3(0, 2.25f, 0);
    EXPECT_TRUE(risen.y > 0 && risen.y <= 0.36f && std::abs(risen.x) <= 0.17f) << risen.x << ", " << risen.y;
}

TEST_F(EnemyHits, AReusedTextKeepsOnlyItsNewStyleInTheTree) {
    for (int shown = 0; shown < 6; ++shown) battle()->ShowFloatingText({0, 4, 0}, 5, FloatingTextType::Normal);
    // One second lets all six texts finish and return to the pool.
    game->Frames(60);
    ASSERT_EQ(Count(battle()->poolFloatingText), 6);
    const Ref<FloatingText> text = battle()->poolFloatingText[0];
    EXPECT_FALSE(text->textNormal->object->IsActiveInScene());
    EXPECT_FALSE(text->textNormal->IsEnabled());
    // A Max text has no component of its own and is drawn with the crit one, so that is the style
    // expected to be on.
    battle()->ShowFloatingText({0, 4, 0}, 7, FloatingTextType::Max);
    for (const Ref<Text>& style : {text->textNormal, text->textCrit, text->textBad, text->textLuck, text->textSnipe,
                                   text->textDot, text->textFree, text->textBoosted}) {
        const bool inUse = style == text->textCrit;
        EXPECT_EQ(style->object->IsActiveInScene(), inUse) << style->object->name;
        EXPECT_EQ(style->IsEnabled(), inUse) << style->object->name;
    }
    EXPECT_EQ(text->currentText->GetText(), "7");
}

TEST_F(EnemyHits, ATextRestyledInFlightLeavesOnlyItsLastStyleEnabled) {
    // Putting a text back looks only at the style in use, so the one that a new style replaces must be put out then.
    const Ref<FloatingText> text = battle()->poolFloatingText.front();
    battle()->ShowFloatingText({0, 4, 0}, 5, FloatingTextType::Normal);
    game->Frames(10);
    // Calls Show on the text itself, since ShowFloatingText would take another one from the pool
    // while this one is in flight.
    text->Show({0, 4, 0}, "6", FloatingTextType::Crit);
    text->Hide();
    text->Show({0, 4, 0}, "7", FloatingTextType::Dot);
    for (const Ref<Text>& style : {text->textNormal, text->textCrit, text->textBad, text->textLuck, text->textSnipe,
                                   text->textDot, text->textFree, text->textBoosted}) {
        const bool inUse = style == text->textDot;
        EXPECT_EQ(style->object->IsActiveInScene(), inUse) << style->object->name;
        EXPECT_EQ(style->IsEnabled(), inUse) << style->object->name;
    }
}

}  // namespace

}  // namespace zolvane
