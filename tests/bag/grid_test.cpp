/*
 * Exercises the bag's grid in a running game: which cells are open, how a locked cell gets opened,
 * how the frame and stat cards follow the size, and what survives a restore or a resume. The tests
 * drive the live run through run::PlayerBag(), run::Loot() and the game session, then read the
 * state back from those objects. A remote config, where one is needed, is set before StartEmpty.
 * Animated results are read only after a wait, and some tests also check the value before it has
 * moved.
 */
#include "bag/bag_fixture.h"

#include "bag/grid/scalable_bag.h"
#include "bag/items/item_cpu.h"
#include "bag/shop/upgrades_manager.h"
#include "battle/fighters/hero.h"
#include "battle/waves/battle_manager.h"
#include "foundation/content/game_assets.h"
#include "foundation/content/game_settings.h"
#include "foundation/save/save_manager.h"
#include "foundation/stats/bag_settings.h"
#include "foundation/stats/stats_settings.h"
#include "ui_ingame/cards/menu_cards.h"

namespace zolvane {

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

using BagGrid = BagTest;

/// Where the stat cards come to rest, in world units, once the player's bag has taken a block of that many rows.
float CardsOverBagOf(playtest::Session& game, int rows) {
    run::PlayerBag()->bagVisual->SetSize(3, rows, true);
    // The cards move over time, so a reading taken straight after SetSize could catch them on
    // their way.
    game.Wait(0.5f);
    return run::StatCards()->cardsCont->LocalPosition().y / kPixelsPerUnit;
}

// A bag at level 0 has 9 open cells and gains one per level up to 16: level 7 gives 9 + 7 = 16,
// and levels 8 and 9 still give 16.
TEST_F(BagGrid, EachLevelAddsACellUpToAFullBlockThatStaysInView) {
    StartEmpty();
    for (int level = 0; level <= 9; ++level) {
        SetBagLevel(level);
        const int cells = std::min(9 + level, 16);
        EXPECT_EQ(Count(OpenCells()), cells) << level;
        // Nothing lies in the bag, so the bag's own count of empty slots must equal the count of
        // open cells.
        EXPECT_EQ(run::PlayerBag()->GetNbOfEmptySlot(), cells) << level;

        // The last of the scaled sprites stands for the frame. It has to end short of the camera's
        // right edge and stay above the top of the loot tray.
        const Rect frame = run::PlayerBag()->bagVisual->spritesToScale.back()->WorldBounds();
        EXPECT_LT(frame.max.x, R::get->mainCamera->View().max.x) << level;
        EXPECT_GT(frame.min.y, run::Loot()->background->WorldBounds().max.y) << level;
        for (const Vec2Int cell : OpenCells()) {
            EXPECT_TRUE(frame.Contains(Vec2(run::PlayerBag()->SlotAt(cell.x, cell.y)->object->Position()))) << level;
        }
    }
}

// Three rows are the resting height and a further row adds 0.33 units, so five rows give 0.66. The
// sizes run 3, 5, 4 within one session, so the cards must come down again as well as rise.
TEST_F(BagGrid, TheStatCardsRiseWithTheBlocksRowsHoweverSmallItIsDrawn) {
    StartEmpty();
    EXPECT_NEAR(CardsOverBagOf(*game, 3), 0, 0.01f);
    EXPECT_NEAR(CardsOverBagOf(*game, 5), 0.66f, 0.01f);
    // Free loot in the tray leaves them over the bag.
    Offer("dagger");
    EXPECT_NEAR(CardsOverBagOf(*game, 4), 0.33f, 0.01f);
}

TEST_F(BagGrid, OverTheOpenPaidShopTheStatCardsStandHigherEvenOnceItsOffersAreGone) {
    SetRemoteConfig(kPaid);
    StartEmpty();
    // The heights below hold only for a bag that the shop has raised, so the test stops here if it
    // has not. Two extra rows then add 1.95 - 1.25 = 0.7 units, slightly more than without the
    // shop.
    ASSERT_GT(run::PlayerBag()->object->Position().y, 0) << "the shop has raised the bag";
    EXPECT_NEAR(CardsOverBagOf(*game, 3), 1.25f, 0.01f);
    EXPECT_NEAR(CardsOverBagOf(*game, 5), 1.95f, 0.01f);
}

TEST_F(BagGrid, OffersOneHoleAtATimeAndTheShopOpensWhatWasLetGo) {
    StartEmpty();
    SetBagLevel(1);
    const Ref<Bag> bag = run::PlayerBag();
    std::vector<Vec2Int> offered;
    for (int wave = 0; wave < 2; ++wave) {
        // The second request in the same wave must not mark another cell: one slot in all may be
        // waiting behind isRVLocked.
        bag->SetRandomSlotToUnlock(false);
        bag->SetRandomSlotToUnlock(false);
        EXPECT_EQ(CountIf(bag->AllSlots(), [](const auto& slot) { return slot->isRVLocked; }), 1);
        offered.push_back({bag->currentUnlockableSlot->x, bag->currentUnlockableSlot->y});
        // Starting the battle lets the offered cell go unopened. The next pass must then offer the
        // other one, which is why the two positions are compared without regard to order.
        bag->StartBattle();
        game->Wait(0.6f);
    }
    EXPECT_THAT(offered, UnorderedElementsAre(Vec2Int{2, 3}, Vec2Int{5, 3}));
    // Level 1 gives 9 + 1 = 10 cells, and being offered has not opened any more.
    EXPECT_EQ(bag->GetNbOfEmptySlot(), 10);
    ASSERT_TRUE(bag->CheckIfBagHasLockedSlot());

    const auto upgrade = MakeShared<ShopUpgrade>();
    upgrade->Init(GameAssets::ShopUpgrades()->Find("UnlockBagSlot"), false);
    // Three purchases meet only two cells that were let go, so the count goes from 10 to 12 and
    // the upgrade state records two unlocks, not three.
    for (int bought = 0; bought < 3; ++bought) R::get->game->upgradesManager->ApplyInstantUpgrade(upgrade);
    EXPECT_EQ(Count(OpenCells()), 12);
    EXPECT_EQ(R::get->game->upgradesManager->GetUpgradesState().bagSlotsUnlocked->size(), 2u);

    // Cell (5, 3) was one of the two let go. Holding an item there proves that it really is open,
    // beyond being counted.
    const Ref<Item> dagger = Offer("dagger");
    Drop(dagger, Grid(5, 3));
    EXPECT_EQ(At(5, 3), dagger);
    EXPECT_EQ(bag->SlotAt(5, 3)->activeBackground->color.a, 1);
}

TEST_F(BagGrid, CellsAreStitchedInTheSkinsSlotColourAndOpenWithoutParticles) {
    StartEmpty();
    const Ref<Bag> bag = run::PlayerBag();
    // Restores no items and a single unlock, the one at index 0, to check that a replayed unlock
    // leaves the particles off.
    bag->Restore({}, {0});
    game->Frames(3);
    ASSERT_THAT(bag->RVOrHardUnlockedSlots, ElementsAre(0));
    for (const auto& slot : bag->AllSlots()) EXPECT_FALSE(slot->FxSlotUnlock->IsActiveSelf());

    SetBagLevel(1);
    // The bag is fetched afresh after the level change, so this part does not rest on the earlier
    // handle still being the player's bag.
    run::PlayerBag()->SetRandomSlotToUnlock(false);
    const Ref<BagSlot> offered = run::PlayerBag()->currentUnlockableSlot;
    ASSERT_TRUE(offered);
    ASSERT_FALSE(offered->sewings.empty());
    for (const auto& sewing : offered->sewings)
        EXPECT_EQ(sewing->color, run::PlayerBag()->currentSkin->slotsColor.WithAlpha(1));

    // The highlight has to tint the background and the stitches alike, both at half opacity.
    offered->HighlightYellow();
    EXPECT_EQ(offered->activeBackground->color, kYellow.WithAlpha(0.5f));
    for (const auto& sewing : offered->sewings) EXPECT_EQ(sewing->color, kYellow.WithAlpha(0.5f));

    offered->SlotUnlock(true);
    EXPECT_FALSE(offered->FxSlotUnlock->IsActiveSelf());
    // Its background pops out from 4/9 of its size back to its size in 0.3 s.
    const Ref<Object> background = offered->activeBackground->object;
    EXPECT_FLOAT_EQ(background->LocalScale().x, 0.2f / 0.45f);
    // After 12 frames the background must have grown from its starting scale of about 0.444, and
    // after 22 in all it must be at exactly 1.
    game->Frames(12);
    EXPECT_GT(background->LocalScale().x, 0.2f / 0.45f);
    game->Frames(10);
    EXPECT_FLOAT_EQ(background->LocalScale().x, 1);
}

TEST_F(BagGrid, RestoreReplaysUnlocksInOrderAndSkipsWhatItCannotRebuild) {
    StartEmpty();
    const Ref<Bag> bag = run::PlayerBag();
    // Keeps the list as it stands before the restore, because an unlocked cell leaves the bag's
    // own list and later indices shift.
    const auto locked = bag->initiallyLockedSlots;
    const BagSaveItem dagger = Put("dagger2", 3, 2)->GetSaveState();

    // Two saved items name nothing that exists and are dropped, as are the unlock indices -1 and
    // 99. The two 3s open different cells: once the first has left the list, index 3 means the
    // cell that used to be at 4. The dagger is already in the bag, yet one remains at the end, so
    // a restore replaces the contents.
    bag->Restore({{"x", {}, "Item.Gone"}, {"x", {}, ""}, dagger}, {3, -1, 99, 3});
    game->Frames(3);

    EXPECT_TRUE(locked[3]->active && locked[4]->active);
    EXPECT_THAT(bag->RVOrHardUnlockedSlots, ElementsAre(3, 3));
    EXPECT_THAT(IDs(bag->currentItems), ElementsAre("dagger2"));
    EXPECT_EQ(At(3, 2), bag->currentItems.at(0));
}

TEST_F(BagGrid, ACellReplayedOnAResumeGrowsTheFrameWithItsResizeAnimation) {
    SetRemoteConfig(kExtendable);
    StartEmpty();
    const Ref<Bag> bag = run::PlayerBag();
    const int index = IndexOf(bag->initiallyLockedSlots, bag->SlotAt(1, 2));
    // An index of -1 would be skipped by Restore, so the test ends here if the cell is not in the
    // locked list.
    ASSERT_GE(index, 0);
    const Vec2 before = bag->bagVisual->currentSize;

    bag->Restore({}, {index});
    // The logical width changes at once, while the drawn frame still has its old size and reaches
    // one more column 0.3 s later.
    EXPECT_EQ(bag->activeWidth, 4);
    EXPECT_EQ(bag->bagVisual->currentSize, before) << "the frame does not jump";
    game->Wait(0.3f);
    EXPECT_EQ(bag->bagVisual->currentSize, before + Vec2(1, 0));
}

TEST_F(BagGrid, AResumedRunHasTheSameCellsItemsPinsAndPower) {
    StartEmpty();
    const Ref<Item> sword = Put("sword", 2, 1);
    // Dropping a second sword on the first merges them, which is why sword2 is expected at this
    // cell after the resume.
    Drop(Offer("sword"), playtest::ScreenPoint(sword->object->Position()));
    Put("chip2", 3, 2).As<ItemCPU>()->SetupActivePinDirs({{-1, 0}, {1, 1}}, {});
    // Taking position 3 twice opens two cells, since the first one leaves the list when it is
    // unlocked. With the 9 starting cells and the one from the upgrade below, that makes 12.
    for (int i = 0; i < 2; ++i) run::PlayerBag()->initiallyLockedSlots.at(3)->SlotUnlock(true);
    const auto upgrades = R::get->game->upgradesManager;
    const auto cellUpgrade = MakeShared<ShopUpgrade>();
    cellUpgrade->Init(GameAssets::ShopUpgrades()->Find("UnlockBagSlot"), false);
    upgrades->ApplyInstantUpgrade(cellUpgrade);
    upgrades->AddUpgrade(FindFirst(upgrades->statUpgradesData, [](const auto& data) {
                             return data->statType == StatType::MaxHealth;
                         })->ID);
    run::Battle()->hero->RefreshMaxHealth();

    const auto cells = OpenCells();
    ASSERT_EQ(Count(cells), 12);
    // Damage and life are noted before the run is left, so they can be compared with what the
    // restored items, pins and upgrades add up to.
    const int dps = R::get->stats->GetDPS();
    const int maxLife = run::Battle()->hero->maxLife;
    FightAndResume();
    // The resumed wave has saved the run anew.
    QuitAndResume();

    EXPECT_EQ(OpenCells(), cells);
    EXPECT_EQ(At(2, 1)->ID, "sword2");
    EXPECT_THAT(At(3, 2).As<ItemCPU>()->activePins, ElementsAre(Vec2Int{-1, 0}, Vec2Int{1, 1}));
    EXPECT_EQ(At(2, 1)->connectedCPUs.size(), 1u);
    EXPECT_EQ(R::get->stats->GetDPS(), dps);
    EXPECT_EQ(run::Battle()->hero->maxLife, maxLife);
    EXPECT_TRUE(game->WaitFor([] { return At(2, 1)->onBattle; }, 2));
}

TEST_F(BagGrid, ChapterOneForcesACellOnWaveThreeWhichWidensTheBagForGood) {
    SetRemoteConfig(kExtendable);
    StartEmpty(0);
    Put("sword", 2, 1);
    // Rolls the loot of a given wave, counted from 1 where currentWave counts from 0, and returns
    // the first bag cell in it, or an empty Ref if there is none.
    const auto rollWave = [this](int wave) {
        ClearLoot();
        R::get->game->currentWave = wave - 1;
        run::Loot()->SpawnLoot(false, false);
        game->Wait(1);
        return FindFirst(run::Loot()->currentLoot, [](const auto& item) { return item->ID.starts_with("slot"); });
    };
    EXPECT_FALSE(rollWave(2));
    const Ref<Item> cell = rollWave(3);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->ID, "slot1x1");

    // Three coins are exactly the price of the cell. Were the refused drop charged, the accepted
    // one could not be paid.
    SetCoins(3);
    const auto dropOn = [&](float x, float y) {
        PickUp(cell);
        game->MoveTo(Grid(x, y));
        game->Release();
        game->Wait(0.5f);
    };
    dropOn(3, 2);
    ASSERT_TRUE(cell && !cell->onDrag) << "an active cell refuses it";
    dropOn(1, 2);
    // The Ref turns empty once the cell has been used up, unlike after the refused drop, where the
    // item is still there and no longer held.
    EXPECT_FALSE(cell);
    EXPECT_EQ(run::Coins(), 0);
    EXPECT_EQ(run::PlayerBag()->activeWidth, 4);

    SetCoins(50);
    // An item in the new cell shows that the width gained lasts through the resume and that the
    // cell still holds things.
    Drop(Offer("dagger"), Grid(1, 2));
    FightAndResume();
    const Ref<Bag> bag = run::PlayerBag();
    EXPECT_EQ(bag->activeWidth, 4);
    EXPECT_EQ(At(1, 2)->ID, "dagger");
    EXPECT_EQ(At(2, 1)->ID, "sword");
    // Columns 1 and 4 must lie equally far from the middle, so the widened bag is centred anew.
    EXPECT_NEAR(bag->SlotAt(1, 2)->object->Position().x, -bag->SlotAt(4, 2)->object->Position().x, 1e-4);
}

}  // namespace

}  // namespace zolvane
