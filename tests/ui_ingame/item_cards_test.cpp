/*
 * Checks the figures and words that describe an item: the previews on the stat cards, the height
 * at which the cards rest, and the tooltip's lines, tags and quirk. Items are made loose with
 * MakeItem and the bag's list is overwritten directly, so the stats count the items a test names
 * without any dragging. Expected previews are mostly worked out from the game's own stats, so they
 * follow changes to the content, while heights and labels are fixed values.
 */
#include "bag/actions/action_damage.h"
#include "bag/combat/item_battle.h"
#include "bag/grid/scalable_bag.h"
#include "bag/quirks/quirk.h"
#include "foundation/content/items_settings.h"
#include "foundation/stats/stats_settings.h"
#include "hud_fixture.h"
#include "ui_ingame/cards/card_ps.h"
#include "ui_ingame/cards/menu_cards.h"
#include "ui_ingame/tooltip/item_description.h"
#include "ui_ingame/tooltip/menu_item_tooltip.h"

namespace zolvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class ItemCardsTest : public HudTest {
protected:
    // The run has already started when a test body begins, so a test that needs its own remote
    // config cannot use this fixture.
    void SetUp() override { StartLoot(); }

    // A card has one text for gains and one for losses. The active one is the preview, and an
    // empty string means that the card shows none.
    static std::string Preview(Ref<CardPS> card) {
        for (const Ref<Text>& text : {card->floatingTextUp, card->floatingTextDown}) {
            if (text->object->IsActiveSelf()) return text->GetText();
        }
        return {};
    }

    static std::vector<std::string> Tags() {
        std::vector<std::string> shown;
        // The labels stay in the list when unused, so only those active in the scene count as
        // tags.
        for (const Ref<Text>& tag : Ui()->menuItem->listTagCartelText) {
            if (tag->object->IsActiveInScene()) shown.push_back(tag->GetText());
        }
        return shown;
    }
};

TEST_F(ItemCardsTest, FoodPreviewsItsShareOfWhatStaysInTheBag) {
    const Ref<MenuCards> cards = Ui()->menuCards;
    const Ref<Item> apple = MakeItem("apple", "3");
    const Ref<Item> dagger = MakeItem("dagger");
    PlayerBag()->currentItems = {MakeItem("cannon", "3"), dagger};
    const float total = static_cast<float>(R::get->stats->GetDPS());
    const float lost = R::get->stats->GetItemDPS(dagger);
    const float share = apple->itemBattle->GetItemBuffMultiplierDPS();
    // Guards the test's worth: a smaller gain could round to nothing and prove little.
    ASSERT_GT(total * share, 1);

    cards->PreviewItem(apple, {}, false);
    EXPECT_EQ(Preview(cards->cardDPS), "+" + ToText(RoundToInt(total * share)));
    EXPECT_EQ(Preview(cards->cardHPS), "");
    cards->PreviewItem(apple, {dagger}, false);
    // The dagger's damage is lost, and the apple's share applies only to what stays. With a total
    // of 100, a dagger of 20 and a share of 0.1, the change is 80 * 0.1 - 20 = -12.
    EXPECT_EQ(ParseInt(Preview(cards->cardDPS)), RoundToInt((total - lost) * share - lost));
    // A merge shows the word in place of a number, and the defence card stays empty.
    cards->PreviewItem(dagger, {}, true);
    EXPECT_EQ(Preview(cards->cardDPS), "Merge");
    EXPECT_EQ(Preview(cards->cardDefPS), "");
}

// A food held over takes its buff with it, off the items that stay and off the one that comes in.
TEST_F(ItemCardsTest, ASwapPreviewsWhatTheDropDoesWhenAFoodLeaves) {
    const Ref<MenuCards> cards = Ui()->menuCards;
    const auto totals = [] {
        const StatsSettings& stats = *R::get->stats;
        return std::vector<int>{stats.GetDPS(), stats.GetHPS(), stats.GetDefPS()};
    };
    const auto previews = [&] {
        std::vector<int> shown;
        for (const Ref<CardPS>& card : {cards->cardDPS, cards->cardHPS, cards->cardDefPS}) {
            const std::string text = Preview(card);
            // No preview and "Merge" both count as a change of zero, so that each card yields a
            // number to compare.
            shown.push_back(text.empty() || text == "Merge" ? 0 : ParseInt(text));
        }
        return shown;
    };
    struct Case {
        std::string_view dragged, draggedLevel, food, foodLevel;
    };
    // The cases cover a food giving way to an item that is no food, to the same food at a higher
    // level, and to a different food.
    for (const Case& swap : {Case{"fangs", "3", "apple", "3"}, Case{"shield", "3", "cheese", "3"},
                             Case{"apple", "3", "apple", "2"}, Case{"cheese", "3", "apple", "3"}}) {
        SCOPED_TRACE(std::string(swap.dragged) + " over " + std::string(swap.food));
        const Ref<Item> dragged = MakeItem(swap.dragged, swap.draggedLevel);
        const Ref<Item> food = MakeItem(swap.food, swap.foodLevel);
        const std::vector<Ref<Item>> stay = {MakeItem("cannon", "3"), MakeItem("shield", "2"), MakeItem("pan")};
        PlayerBag()->currentItems = stay;
        PlayerBag()->currentItems.push_back(food);
        const std::vector<int> before = totals();
        // Clears the texts of the previous case, which could otherwise be read as this one's. The
        // preview must be asked for while the food is still in the bag, since it works out the
        // change from there.
        cards->HidePreviews();
        cards->PreviewItem(dragged, {food}, false);
        const std::vector<int> shown = previews();

        // Now the swap is really made, with the dragged item in the food's place, and the totals
        // are taken again.
        PlayerBag()->currentItems = stay;
        PlayerBag()->currentItems.push_back(dragged);
        const std::vector<int> after = totals();
        for (size_t stat = 0; stat < 3; ++stat) {
            // The preview rounds the change, the cards each total: they may part by one.
            EXPECT_NEAR(shown[stat], after[stat] - before[stat], 1) << "stat " << stat;
        }
    }
}

TEST_F(ItemCardsTest, PreviewsRoundHalfToEvenAndLeaveTheCardInPlace) {
    const Ref<CardPS> card = Ui()->menuCards->cardDPS;
    const Vec3 rest = card->object->LocalPosition();
    // The sign comes from the value before rounding, so 0.4 gives "+0", while an exact 0 gives no
    // text. The ties -2.5 and 3.5 go to the even -2 and +4.
    for (const auto& [value, text] : {std::pair{0.4f, "+0"}, {-2.5f, "-2"}, {0.0f, ""}, {3.5f, "+4"}}) {
        card->PreviewValue(value, false);
        game->Wait(0.3f);
        EXPECT_EQ(Preview(card), text);
    }
    // Setting the cards up again after previews have played must not take a shifted position for
    // the resting one.
    Ui()->menuCards->ForceInitCards();
    game->Wait(0.3f);
    EXPECT_EQ(card->object->LocalPosition(), rest);
}

TEST_F(ItemCardsTest, TheCardsGoByTheBagsActiveRows) {
    const Ref<MenuCards> cards = Ui()->menuCards;
    // However small a large bag is drawn, the cards count its rows.
    PlayerBag()->activeHeight = 5;
    // Only the row count was changed and the drawn bag was not resized, so the heights below can
    // come from the count alone.
    cards->TweenToBattle();
    game->Wait(1);
    EXPECT_NEAR(cards->cardsCont->LocalPosition().y, -555, 0.01);
    cards->TweenToLoot();
    game->Wait(1);
    EXPECT_NEAR(cards->cardsCont->LocalPosition().y, 195, 0.01);
}

// Built on HudTest because ItemCardsTest would start the run before the config is set.
TEST_F(HudTest, ThePaidShopRaisesTheCardsToAHeightInTheWorldThatFollowsTheBag) {
    SetRemoteConfig(R"({"PaidIGItems": {"usesPaidItems": true}})");
    StartLoot();
    const Ref<MenuCards> cards = Ui()->menuCards;
    // Two more rows raise the cards by 0.7 in the world.
    for (const auto& [rows, y] : {std::pair{3, 1.25f}, {5, 1.95f}}) {
        PlayerBag()->activeHeight = rows;
        cards->TweenToPaidItemsShop();
        game->Wait(1);
        const Vec3 inWorld = Camera::Main()->ScreenToWorld(cards->cardsCont->WorldRect().Center());
        EXPECT_NEAR(inWorld.x, 0, 0.001) << rows;
        EXPECT_NEAR(inWorld.y, y, 0.001) << rows;
    }
}

TEST_F(ItemCardsTest, TheTooltipGrowsWithItsLinesAndItsQuirk) {
    const Ref<MenuItemTooltip> tooltip = Ui()->menuItem;
    const Ref<Item> sword = MakeItem("sword");
    tooltip->Show(sword);
    EXPECT_EQ(tooltip->cartel->Size().y, 1150);
    EXPECT_EQ(tooltip->levelText->GetText(), "Level 1");
    EXPECT_FALSE(tooltip->previousItemCont->IsActiveSelf());

    const auto damage = sword->object->GetInChildren<ActionDamage>();
    // The data is copied, changed and put back as a new object, so the change stays with this
    // sword and does not reach others that share the original.
    auto blast = *damage->ActionData();
    blast.isAOE = blast.isPiercing = true;
    damage->Data = MakeShared<ActionDamageData>(blast);
    sword->AddQuirk(MakeShared<Quirk>(R::get->quirkSettings->GetConfig(QuirkType::MergeBonus)));
    tooltip->Show(sword);
    // The added lines and the quirk make the panel 550 taller than the plain sword's.
    EXPECT_EQ(tooltip->cartel->Size().y, 1700);
    EXPECT_THAT(Tags(), ElementsAre("Blast"));
    // A line without a number keeps its colon, like every other.
    std::vector<std::string> names;
    // Lines that are not in use remain as inactive children and are skipped.
    for (const Ref<Text>& text : tooltip->statsCont->GetAllInChildren<Text>()) {
        if (text->object->IsActiveInScene() && text->object->name == "StatName") names.push_back(text->GetText());
    }
    EXPECT_THAT(names, testing::Contains("Pierces shields :"));

    // At the top level the tooltip has no next item to show, just as the level 1 sword had no
    // previous one.
    tooltip->Show(MakeItem("shield", "3"));
    EXPECT_THAT(Tags(), testing::Contains("Heavy"));
    EXPECT_EQ(tooltip->levelText->GetText(), "Max level");
    EXPECT_FALSE(tooltip->nextItemCont->IsActiveSelf());
}

TEST_F(ItemCardsTest, ASlowLineGivesTheNumberThatDividesTheEnemysSpeed) {
    const Ref<Item> boomerang = MakeItem("boomerang");
    std::vector<std::string> shown;
    // Collects each line of this name, so that a missing line and a doubled one both fail.
    for (const StatLine& line : DescribeItem(boomerang, boomerang->currentSkin).lines) {
        if (line.name == "Enemy slowdown factor") shown.push_back(line.value);
    }
    // The shipped slow doubles the time of each hop and of each pause between attacks.
    EXPECT_THAT(shown, ElementsAre("2"));
}

TEST_F(ItemCardsTest, EveryItemAndQuirkIsDescribedInFull) {
    for (const Ref<Item>& first : R::get->GS->itemsSettings->itemPrefabs) {
        // An empty level stands for the first one.
        for (const char* level : {"", "2", "3"}) {
            SCOPED_TRACE(first->ID + level);
            const Ref<Item> item = MakeItem(first->ID, level);
            Ui()->menuItem->Show(item);
            const ItemDescription description = DescribeItem(item, item->currentSkin);
            EXPECT_NE(description.main.value, "");
            // A brace left in a text is a placeholder that was never filled in, and so is an "@"
            // in a sentence.
            EXPECT_THAT(description.targeting, Not(HasSubstr("{")));
            for (const StatLine& line : description.lines) EXPECT_THAT(line.sentence, Not(HasSubstr("@")));
        }
    }
    for (const Shared<QuirkConfig>& config : R::get->quirkSettings->quirks) {
        // Each quirk is built from its config alone, so its text has to be complete without an
        // item.
        EXPECT_THAT(DescribeQuirk(Quirk(config)), Not(HasSubstr("{")));
    }
}

}  // namespace
}  // namespace zolvane
