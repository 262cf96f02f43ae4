/*
 * Checks the upgrade shop in both of its forms: cards bought for coins, and cards given free, one
 * by a tap or all by a video. Open builds offers from ids and shows them at once, while the reroll
 * and hint tests reach the shop through the upgrades manager or by playing. Remote settings are
 * put in place before the run starts. The last two tests measure layout in every language: a hint
 * against the parts of the shop, and a card's texts against their boxes.
 */
#include <regex>

#include "bag/shop/upgrades_manager.h"
#include "battle/fighters/hero.h"
#include "engine/core/strings.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "foundation/services/localization.h"
#include "foundation/stats/stats_settings.h"
#include "hud_fixture.h"
#include "playtest/player.h"
#include "ui_ingame/shop/gameplay_upgrades_item.h"
#include "ui_ingame/shop/popup_gameplay_upgrades.h"
#include "ui_ingame/tutorial/tuto_tooltip.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {
namespace {

using enum CurrencyType;

class UpgradeShopTest : public HudTest {
protected:
    /// An empty id is an offer that is out of stock.
    void Open(const std::vector<std::string>& ids) {
        std::vector<Shared<ShopUpgrade>> offers;
        for (const std::string& id : ids) {
            offers.push_back(MakeShared<ShopUpgrade>());
            offers.back()->Init(id.empty() ? nullptr : Upgrades()->dicoUpgrades.at(id), false);
        }
        // The phase is set by hand because the popup is opened directly and not by the course of
        // the run.
        Run()->phase = GamePhase::Shop;
        Hud()->ShowGameplayUpgrades(offers, false);
        game->Wait(0.5f);
    }

    static Ref<UpgradesManager> Upgrades() { return Run()->upgradesManager; }
    static Ref<GameplayUpgradesItem> Card(int index) { return Hud()->popupGameplayUpgrades->upgradeItems.at(index); }
    static bool IsOpen() { return Hud()->popupGameplayUpgrades->object->IsActiveSelf(); }
    static std::string Values(int from, int to) {
        return Format("{0}<sprite name=ArrowStat><color=#00FE0A>{1}<sprite name=Up>", from, to);
    }
    /// Whether the last line of a text holds nothing but its number, which reads as if it were cut off. The number
    /// is what follows the last space. (After a script written without spaces, the layout itself keeps a number
    /// company.)
    static bool EndsOnABareValue(Ref<Text> text) {
        const std::string whole = text->GetText();
        // Tags go first, so that digits inside them, as in a colour, are not taken for the value.
        const std::string plain = std::regex_replace(whole, std::regex("<[^>]*>"), "");
        const std::u32string letters = DecodeUtf8(plain);
        // Besides digits, the signs around a value count as part of it, and the last two are full
        // stops of East Asian scripts. In "heals 25%." the whole of "25%." is the value.
        constexpr std::u32string_view kValueLetters = U"0123456789.,:%+-\u3002\uff0e";
        size_t start = letters.size();
        while (start > 0 && kValueLetters.find(letters[start - 1]) != kValueLetters.npos) --start;
        if (start == 0 || start == letters.size()) return false;
        const char32_t before = letters[start - 1];
        if (before != ' ') return false;
        // Cut the same number of letters off the text with its tags, where the number ends it too.
        size_t cut = whole.size();
        // Walks back from the end until the value's letters are gone. A tag is skipped whole, with
        // the + 1 making up for the loop's own --cut, and the trailing bytes of a UTF-8 letter do
        // not count as letters. For a text that ends in 25% and a closing tag, the tag is passed
        // over and three letters are counted, so the cut falls just before the 2.
        for (size_t left = letters.size() - start; left > 0; --cut) {
            if (whole[cut - 1] == '>')
                cut = whole.rfind('<', cut - 1) + 1;
            else if ((whole[cut - 1] & 0xc0) != 0x80)
                --left;
        }
        const int lines = text->LayoutIn(text->object->Size()).LineCount();
        // The value stood alone if the text needs fewer lines without it: 3 lines with it and 2
        // without give true. The full text is put back because the card is still on show.
        text->SetText(whole.substr(0, cut));
        const int without = text->LayoutIn(text->object->Size()).LineCount();
        text->SetText(whole);
        return without < lines;
    }
    void TapEveryCard() {
        for (int i = 0; i < 3; ++i) game->Tap(Card(i)->object->WorldRect().Center());
    }
};

TEST_F(UpgradeShopTest, ACardChargesCoinsAndRaisesItsStat) {
    StartLoot();
    game->SetCurrency(Ingame, 500);
    const int life = Run()->battleManager->hero->maxLife;
    Open({"MaxHealth", "", "DodgeKill"});
    EXPECT_FALSE(game->Find("GetAll"));
    EXPECT_TRUE(Card(1)->outOfStockBase->IsActiveSelf());
    EXPECT_FALSE(Card(1)->buttonBuy->object->IsActiveSelf());

    TapEveryCard();
    EXPECT_EQ(Upgrades()->GetUpgradeLevel("MaxHealth"), 0) << "a tap on the card itself takes nothing";
    game->Tap(Card(0)->buttonBuy->object);
    EXPECT_EQ(Wallet(Ingame), 500 - Card(0)->UpgradeData()->price);
    EXPECT_EQ(Upgrades()->GetUpgradeLevel("MaxHealth"), 1);
    EXPECT_GT(Run()->battleManager->hero->maxLife, life);
    EXPECT_FALSE(Card(0)->buttonBuy->object->IsActiveSelf());

    Script("tap UpgradeShop/Continue");
    EXPECT_FALSE(IsOpen());
}

TEST_F(UpgradeShopTest, TheNextValueIsCappedOnlyWhereTheStatHasACap) {
    StartLoot();
    StatData& stat = *R::get->stats->GetStat(StatType::MaxHealth);
    // The reference below changes the shared settings themselves, so a copy is kept to put them
    // back at the end.
    const StatData original = stat;
    stat.upgradeValue = 10;
    // Shifts the start so that the bonus becomes 20 whatever it was, which the card shows as 120.
    // One level adds 10: without a cap the next value is 130, with a cap of 125 it stops there. A
    // cap of 0 means none.
    stat.startingValue += 20 - R::get->stats->GetStatBonus(StatType::MaxHealth);
    for (const auto& [cap, next] : {std::pair{0.0f, 130}, {125.0f, 125}}) {
        stat.capValue = cap;
        Open({"MaxHealth", "", ""});
        EXPECT_EQ(Card(0)->value->GetText(), Values(120, next));
    }
    stat = original;
}

TEST_F(UpgradeShopTest, ThePickFormGivesOneCardAndClosesByItself) {
    SetRemoteConfig(R"({"ShopUpgradesConfig": {"payWithRV": true}})");
    StartLoot();
    Open({"", "Damage", "Dodge"});
    EXPECT_FALSE(game->Find("UpgradeShop/Continue"));
    // The first card is out of stock, so the tap on the second takes Damage and the one on the
    // third comes too late for Dodge.
    TapEveryCard();
    EXPECT_EQ(Upgrades()->GetUpgradeLevel("Damage"), 1);
    EXPECT_EQ(Upgrades()->GetUpgradeLevel("Dodge"), 0);

    // The popup must close in real time: with the game stopped it is still open after 0.8 seconds
    // and gone by 1.3.
    Time::scale = 0;
    game->Wait(0.8f);
    EXPECT_TRUE(IsOpen());
    game->Wait(0.5f);
    EXPECT_FALSE(IsOpen());
}

TEST_F(UpgradeShopTest, AVideoGivesEveryCardOnce) {
    SetRemoteConfig(R"({"ShopUpgradesConfig": {"payWithRV": true}})");
    StartLoot();
    Open({"Damage", "", "Dodge"});
    game->Tap("GetAll");
    ASSERT_TRUE(game->WaitFor([] { return Upgrades()->GetUpgradeLevel("Damage") > 0; }));
    EXPECT_FALSE(game->CanPress("Pick"));
    TapEveryCard();
    game->Wait(1.5f);
    EXPECT_EQ(Upgrades()->GetUpgradeLevel("Damage"), 1);
    EXPECT_EQ(Upgrades()->GetUpgradeLevel("Dodge"), 1);
    EXPECT_FALSE(IsOpen());
}

TEST_F(UpgradeShopTest, ARerollCostsGemsAndTheFirstShopEverHasNone) {
    SetRemoteConfig(R"({"PaidIGItems": {"usesPaidItems": true}})");
    Start();
    Script("until Start\ntap Start\nuntil Fight");
    // The first shop falls on this wave and the second on twice its number, which is the first to
    // offer a reroll.
    Run()->currentWave = R::get->GS->shopEveryXWaves;
    Upgrades()->ShowGameplayUpgrades(false);
    game->Wait(0.5f);
    EXPECT_FALSE(game->Find("UpgradeShop/Reroll"));

    Run()->currentWave *= 2;
    game->SetCurrency(Hard, 100);
    Upgrades()->RerollShop();
    const Shared<ShopUpgrade> first = Card(0)->UpgradeData();
    Script("wait 0.5\ntap UpgradeShop/Reroll");
    EXPECT_LT(Wallet(Hard), 100);
    EXPECT_NE(Card(0)->UpgradeData(), first);
}

// On the narrowest screen, where the bubble's lines are widest, in every language.
TEST_F(UpgradeShopTest, TheFirstShopsHintCoversNeitherItsTitleNorAnyChoice) {
    StartLoot();
    playtest::PlayUntil(*game, [] { return IsOpen(); });
    game->Wait(1);
    // Gives an empty reference when no hint with this id is on show. It is called again after each
    // Show, as that may replace the hint object.
    const auto open = [] {
        const auto hints = TutoTooltipManager::get->canvasRect->GetAllInChildren<TutoTooltip>();
        const auto hint =
            std::ranges::find_if(hints, [](const Ref<TutoTooltip>& one) { return one->Id == "tuto.upgrades"; });
        return hint == hints.end() ? Ref<TutoTooltip>() : *hint;
    };
    const Ref<TutoTooltip> first = open();
    ASSERT_TRUE(first);
    const Ref<Object> target = Hud()->popupGameplayUpgrades->buttonContinue->object->Parent();

    const Ref<Object> shop = Hud()->popupGameplayUpgrades->object;
    std::vector<Ref<Object>> shown{
        *std::ranges::find_if(shop->Children(), [](const Ref<Object>& part) { return part->name == "Title"; })};
    for (int i = 0; i < 3; ++i) shown.insert(shown.end(), {Card(i)->object, Card(i)->buttonBuy->object});
    shown.insert(shown.end(), {Hud()->popupGameplayUpgrades->buttonReroll->object,
                               Hud()->popupGameplayUpgrades->buttonContinue->object});
    const Rect screen{{}, Screen::Size()};
    const auto expectClear = [&](const Rect& bubble) {
        EXPECT_TRUE(screen.Contains(bubble.min) && screen.Contains(bubble.max));
        for (const Ref<Object>& part : shown) {
            // Parts that are not in use are inactive and cover nothing on screen, so they are
            // passed over.
            if (part->IsActiveInScene()) EXPECT_FALSE(bubble.Overlaps(part->WorldRect())) << part->Path();
        }
    };
    // The hint as the shop's own trigger showed it, then shown again at the same place in each language.
    expectClear(first->bubble->WorldRect());
    for (const std::string& language : Localization::LanguageCodes()) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        Font::SetLanguage(language);
        TutoTooltipManager::get->Show("tuto.upgrades", target, Localization::GetTranslation("Tuto.Upgrades"), -1);
        game->Wait(0.5f);
        expectClear(open()->bubble->WorldRect());
    }
}

TEST_F(UpgradeShopTest, EverySpecialCardHoldsItsNameAndDescriptionInEveryLanguage) {
    StartLoot();
    for (const std::string& language : Localization::LanguageCodes()) {
        Localization::SetLanguage(language);
        Font::SetLanguage(language);
        for (const Shared<ShopUpgradeData>& data : Upgrades()->specialUpgradesData) {
            Open({data->ID, "Damage", "Luck"});
            for (const Ref<Text>& text : {Card(0)->title, Card(0)->descSpecial}) {
                // A text that has to go down to its smallest size may still not fit.
                const TextLayout& layout = text->LayoutIn(text->object->Size());
                // The scale must stay above the smallest allowed: with a size of 40 and a minimum
                // of 20 that means above 0.5, not at it.
                EXPECT_GT(layout.Scale(), text->minFontSize / text->fontSize)
                    << language << " " << data->ID << ": " << text->GetText();
                EXPECT_LE(layout.Area().Width(), text->object->Size().x + 1) << language << " " << data->ID;
            }
            EXPECT_FALSE(EndsOnABareValue(Card(0)->descSpecial)) << language << " " << data->ID;
        }
    }
}

}  // namespace
}  // namespace zolvane
