/*
 * Tests how items move between the loot and the bag, mostly with a real pointer. Put lays out the
 * bag, Offer adds to the loot, and a drag ends at a point on the grid; the cells, the bag's items
 * and the loot then show what became of it. Whole grid coordinates are cell centres, so the
 * fraction in a point decides which cells an item covers. The last tests follow the links between
 * a CPU and the items that its pins point at.
 */
#include "bag/bag_fixture.h"

#include "bag/items/item_cpu.h"
#include "foundation/save/save_manager.h"
#include "ui_ingame/cards/card_ps.h"
#include "ui_ingame/cards/menu_cards.h"
#include "ui_ingame/tooltip/menu_item_tooltip.h"
#include "ui_ingame/ui_manager.h"

namespace zolvane {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Dragging : public BagTest {
protected:
    void SetUp() override { StartEmpty(); }
};

TEST_F(Dragging, StartsAfterAHoldOrAMoveAndATapOpensTheCard) {
    const Ref<Item> item = Offer("dagger");
    const auto press = [&] {
        const Vec2 point = playtest::PressPoint(item->object).value();
        game->Press(point);
        return point;
    };

    // A move of 25 is too short to start a drag, so the hold that follows must do it; the move of
    // 35 further down is enough by itself.
    game->MoveTo(press() + Vec2(25, 0), 2);
    EXPECT_FALSE(item->onDrag);
    game->Wait(0.2f);
    EXPECT_TRUE(item->onDrag);
    game->Release();
    game->Wait(0.5f);

    game->MoveTo(press() + Vec2(35, 0), 2);
    EXPECT_TRUE(item->onDrag);
    game->Release();
    game->Wait(0.5f);
    // Releasing a drag must not count as a tap, which would open the card.
    EXPECT_FALSE(R::get->ui->menuItem->object->IsActiveSelf());

    game->Tap(item->object);
    EXPECT_TRUE(R::get->ui->menuItem->object->IsActiveSelf());
}

TEST_F(Dragging, AnItemHalfOnALockedCellGoesBackAndOneOnTwoItemsEvictsBoth) {
    Put("dagger", 3, 2);
    Put("bomb", 4, 2);
    const Ref<Item> pistol = Offer("pistol");

    // The pistol is two cells wide, so a middle at 4.5 covers cells 4 and 5, and 5 is locked. The
    // bomb on 4 must not be evicted by a drop that fails.
    Drop(pistol, Grid(4.5f, 2));
    EXPECT_THAT(IDs(run::Loot()->currentLoot), ElementsAre("pistol"));
    EXPECT_EQ(At(4, 2)->ID, "bomb");

    Drop(pistol, Grid(3.7f, 2.2f));
    EXPECT_THAT(IDs(run::Loot()->currentLoot), UnorderedElementsAre("dagger", "bomb"));
    EXPECT_TRUE(At(3, 2) == pistol && At(4, 2) == pistol);
    // Dropped at (3.7, 2.2), it must snap to the middle of cells 3 and 4, within one unit on the
    // screen.
    EXPECT_LT(Distance(playtest::ScreenPoint(pistol->object->Position()), Grid(3.5f, 2)), 1);
    EXPECT_TRUE(SaveManager::get->HasPlayedWithItem("pistol"));
}

TEST_F(Dragging, OnlyADropThatFitsPreviewsAGainOnTheStatCards) {
    const Ref<Item> pistol = Offer("pistol");
    const Ref<Text> gain = R::get->ui->menuCards->cardDPS->floatingTextUp;
    // The pointer stays down until the end, so the gain has to come and go with the hover and not
    // with a drop.
    game->Press(playtest::PressPoint(pistol->object).value());
    game->MoveTo(Grid(4.5f, 2), 5);  // half on a locked cell
    game->Wait(0.2f);
    EXPECT_FALSE(gain->object->IsActiveSelf()) << gain->GetText();
    game->MoveTo(Grid(3.5f, 2), 5);
    game->Wait(0.2f);
    EXPECT_TRUE(gain->object->IsActiveSelf());
    game->MoveTo(Grid(4.5f, 2), 5);
    game->Wait(0.2f);
    EXPECT_FALSE(gain->object->IsActiveSelf()) << "the gain goes when the drop stops fitting";
    game->Release();
}

TEST_F(Dragging, AFlickLandsWhereItEndsAndStaysThere) {
    Offer("dagger");
    const Ref<Item> bow = Offer("bow");
    run::Loot()->RefreshPositions(false);
    game->Press(playtest::PressPoint(bow->object).value());
    // The whole way is covered in a single frame and let go at once, so the item has no time to
    // catch up before the release.
    game->MoveTo(Grid(4, 2), 1);
    game->Release();
    game->Wait(0.5f);

    // The bow is three cells high, so a middle at (4, 2) takes rows 1 to 3.
    EXPECT_TRUE(At(4, 1) == bow && At(4, 2) == bow && At(4, 3) == bow);
    EXPECT_LT(Distance(playtest::ScreenPoint(bow->object->Position()), Grid(4, 2)), 1);
    EXPECT_NEAR(bow->object->LocalScale().x, 1, 1e-4);
}

TEST_F(Dragging, AnItemDroppedOnTheGridsLinesTakesCellsOfItsOwnShape) {
    SetBagLevel(7);
    for (const char* ID : {"sword", "pistol", "shield"}) {
        // For a side of even length a whole number lies exactly between two fits: a pistol at x =
        // 3 could take cells 2 and 3 or 3 and 4. Either will do, as long as the slot under each of
        // its cells holds it.
        for (const Vec2& point : {Vec2(3, 2), Vec2(4, 2), Vec2(3, 3), Vec2(4, 3)}) {
            ClearBag();
            const Ref<Item> item = Offer(ID);
            Drop(item, Grid(point.x, point.y));
            ASSERT_THAT(run::Loot()->currentLoot, IsEmpty()) << ID;
            for (const auto& cell : item->listSlots)
                EXPECT_EQ(run::PlayerBag()->SlotAt(cell->object->Position())->currentItem, item) << ID;
        }
    }
}

TEST_F(Dragging, MergesWithACloseTwinBelowTheTopLevel) {
    struct Case {
        std::string ID;
        float distance;
        std::vector<std::string> bag;
    };
    // At 3.45 the nearest cell is still the twin's, so they merge; at 3.6 it is cell 4, and the
    // two lie side by side. A dagger3 has no level above it, so two of them stay apart.
    for (const Case& each : {Case{"dagger", 0.45f, {"dagger2"}}, Case{"dagger2", 0, {"dagger3"}},
                             Case{"dagger", 0.6f, {"dagger", "dagger"}}, Case{"dagger3", 0, {"dagger3"}}}) {
        ClearBag();
        ClearLoot();
        Put(each.ID, 3, 2);
        Drop(Offer(each.ID), Grid(3 + each.distance, 2));
        EXPECT_EQ(IDs(run::PlayerBag()->currentItems), each.bag) << each.ID << " at " << each.distance;
        EXPECT_EQ(At(3, 2)->ID, each.bag.front());
    }
    // The loot is cleared at the start of each case, so this is what the last one left: one
    // dagger3 in the bag and one outside.
    EXPECT_THAT(IDs(run::Loot()->currentLoot), ElementsAre("dagger3"));
}

TEST_F(Dragging, TheBattleNeedsAWeapon) {
    Drop(Offer("potion"), Grid(2, 2));
    // Tapped as a point on the screen, so that the tap does not depend on the button being ready
    // for a press.
    game->Tap(playtest::ScreenRect(game->Find("Fight")).Center());
    // Gives a battle time to begin, or the check could pass merely by coming too early.
    game->Wait(2);
    EXPECT_EQ(R::get->game->phase, GamePhase::Loot);

    Drop(Offer("dagger"), Grid(3, 2));
    game->Tap("Fight");
    game->Wait(2);
    EXPECT_EQ(R::get->game->phase, GamePhase::Battle);
}

TEST_F(Dragging, ALockedItemOrAnOfferedCellWaitsForTheAnswer) {
    SetBagLevel(2);
    const auto answer = [this](std::string_view button) {
        game->Until(button);
        game->Tap(button);
        // Long enough for a video.
        game->Wait(5);
    };
    const Ref<Item> locked = Offer("dagger", true);
    Drop(locked, Grid(3, 2));
    answer("PopupUnlockItem/Close");
    EXPECT_THAT(run::PlayerBag()->currentItems, IsEmpty());
    // Closing the popup leaves the item locked and usable, so the same one can be dropped again.
    Drop(locked, Grid(3, 2));
    answer("PopupUnlockItem/UnlockFree");
    EXPECT_EQ(At(3, 2), locked);

    // The drops below count on (5, 3) being the cell that is offered.
    run::PlayerBag()->SetRandomSlotToUnlock(false);
    const Ref<Item> bomb = Offer("bomb");
    Drop(bomb, Grid(5, 3));
    answer("PopupUnlockBagSlot/Close");
    EXPECT_THAT(IDs(run::Loot()->currentLoot), ElementsAre("bomb"));
    Drop(bomb, Grid(5, 3));
    answer("PopupUnlockBagSlot/UnlockFree");
    EXPECT_EQ(At(5, 3), bomb);
    EXPECT_EQ(Count(OpenCells()), 12);
}

TEST_F(Dragging, ACPUBoostsEachLinkedWeaponOnceAndLetsGoWhenEitherLeaves) {
    const Ref<Item> sword = Put("sword", 2, 1);
    const Ref<Item> potion = Put("potion", 4, 1);
    const auto cpu = Offer("chip3").As<ItemCPU>();
    ASSERT_EQ(cpu->activePins.size(), 3u);
    // A pin listed twice would still give a size of three, so each is counted.
    for (const Vec2Int pin : cpu->activePins) EXPECT_EQ(std::ranges::count(cpu->activePins, pin), 1);

    // Directions are relative to the CPU's cell: from (3, 1) they point at (2, 1), (2, 2) and (4,
    // 1). Known pins replace the ones it came with, so the links can be foretold.
    cpu->SetupActivePinDirs({{-1, 0}, {-1, 1}, {1, 0}}, {});
    Drop(cpu, Grid(3, 1));
    // Three pins find two items, the sword and the potion. Both are connected, but only the weapon
    // lists the CPU as its own.
    EXPECT_EQ(cpu->connectedItems.size(), 2u);
    EXPECT_THAT(sword->connectedCPUs, ElementsAre(cpu));
    EXPECT_THAT(potion->connectedCPUs, IsEmpty());

    // The bow fills column 2 from row 1 to 3 and pushes the sword out, so the link must pass from
    // one to the other.
    Drop(Offer("bow"), Grid(2, 2));
    EXPECT_THAT(sword->connectedCPUs, IsEmpty());
    EXPECT_THAT(At(2, 2)->connectedCPUs, ElementsAre(cpu));

    // Now the CPU itself is evicted, and the bow that stays must lose the link.
    Drop(Offer("bomb"), Grid(3, 1));
    EXPECT_THAT(At(2, 2)->connectedCPUs, IsEmpty());
}

TEST_F(Dragging, OfTwoItemsDraggedOverAPinnedCellTheLastListedIsShownLinked) {
    const auto cpu = Put("chip", 2, 1).As<ItemCPU>();
    cpu->SetupActivePinDirs({{1, 0}}, {});
    const Ref<BagSlot> pinned = run::PlayerBag()->SlotAt(3, 1);
    // With nothing lying on the cell, a link can come only from the dragged items.
    ASSERT_FALSE(pinned->currentItem);
    const Ref<Item> first = Offer("dagger");
    const Ref<Item> last = Offer("bow");
    for (const Ref<Item>& dragged : {first, last}) {
        // One pointer cannot drag two items, so both are set over the cell and listed by hand.
        dragged->currentBagSlots = {pinned};
        run::PlayerBag()->draggingItems.push_back(dragged);
    }
    cpu->CheckForConnectedItems();
    EXPECT_THAT(last->connectedCPUs, ElementsAre(cpu));
    EXPECT_THAT(first->connectedCPUs, IsEmpty());
    // No release will take them off the list, so it is emptied here.
    run::PlayerBag()->draggingItems.clear();
}

}  // namespace

}  // namespace zolvane
