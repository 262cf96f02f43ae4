/*
 * Checks how a granted currency reaches the player. The wallet is credited as soon as an effect
 * starts, while icons fly from a pooled emitter and raise the counter as they land. The tests
 * grant through the bank, wait for the flight to end and compare the counter's text with the
 * wallet, so the lengths of the waits matter.
 */
#include "ui_ingame/bank/menu_bank.h"
#include "hud_fixture.h"
#include "ui_ingame/bank/currency_emitter.h"
#include "ui_ingame/bank/ressource_panel.h"

namespace zolvane {
namespace {

using enum CurrencyType;

class BankTest : public HudTest {
protected:
    void SetUp() override {
        StartLoot();
        bank = Ui()->menuBank;
    }

    void Grant(CurrencyType type, int count) {
        bank->ShowCurrencyFX(type, {}, count, false, PlacementTransaction::NotSpecified);
    }
    Ref<RessourcePanel> Counter(CurrencyType type) const {
        return bank->GetPanelTransform(type)->Get<RessourcePanel>();
    }
    int Shown(CurrencyType type) const { return ParseInt(Counter(type)->text->GetText()); }
    bool IsUp(CurrencyType type) const { return Counter(type)->object->IsActiveSelf(); }
    // The template emitter sits among the bank's children too, so it is left out and only the
    // pooled ones count.
    std::vector<Ref<CurrencyEmitter>> Pool() const {
        return Where(bank->object->GetAllInChildren<CurrencyEmitter>(),
                     [&](auto emitter) { return emitter != bank->currencyEmitterBase; });
    }

    Ref<MenuBank> bank;
};

TEST_F(BankTest, TheWalletIsPaidAtOnceAndTheCounterIconByIcon) {
    const int before = Wallet(Ingame);
    std::vector<int> steps;
    for (const auto& pooled : Pool())
        pooled->emitter->onParticleArrived.Add([&] { steps.push_back(Shown(Ingame) - before); });

    Grant(Ingame, 1000);
    EXPECT_EQ(Wallet(Ingame), before + 1000);
    EXPECT_EQ(Shown(Ingame), before);
    game->Wait(2);

    // A grant of 1000 flies as 60 icons, and each landing adds one to the counter; the other 940
    // are there once the flight is over.
    std::vector<int> oneByOne(60);
    std::iota(oneByOne.begin(), oneByOne.end(), 1);
    EXPECT_EQ(steps, oneByOne);
    EXPECT_EQ(Shown(Ingame), before + 1000);
}

TEST_F(BankTest, ThePoolGrowsOnlyWhenAllOfItPlays) {
    for (int round = 0; round < 2; ++round) {
        // Six grants in a row overlap and need six emitters; the second round finds them idle and
        // adds none.
        for (int i = 0; i < 6; ++i) Grant(Ingame, 3);
        game->Wait(2);
        EXPECT_EQ(Pool().size(), 6);
        EXPECT_EQ(Shown(Ingame), Wallet(Ingame));
    }
}

TEST_F(BankTest, ACurrencyWithoutACounterFliesToThePauseButton) {
    Grant(EventScore, 7);
    EXPECT_EQ(Wallet(EventScore), 7);
    EXPECT_EQ(Pool().at(0)->emitter->attractor, Hud()->buttonPause);
    game->Wait(2);
}

TEST_F(BankTest, GemsAndGoldTakeTurnsAndHidingEndsABlink) {
    bank->ShowPanel(Soft);
    Grant(Hard, 1);
    EXPECT_TRUE(IsUp(Hard));
    EXPECT_FALSE(IsUp(Soft));
    game->Wait(2);

    int blinksEnded = 0;
    bank->BlinkPanel(Soft, 1, [&] { ++blinksEnded; });
    EXPECT_FALSE(IsUp(Hard));
    game->Wait(1.1f);
    EXPECT_FALSE(IsUp(Soft));
    bank->BlinkPanel(Soft, 1, [&] { ++blinksEnded; });
    bank->HidePanel(Soft);
    game->Wait(1.1f);
    // The blink that ran out reported its end and the one cut short by HidePanel did not, so the
    // count is 1 and not 2.
    EXPECT_EQ(blinksEnded, 1);
}

TEST_F(BankTest, AnOverrideTakesTheIconsInFlight) {
    const Ref<RessourcePanel> standIn = Hud()->storyModePaidItemsCurrencyPanel;
    const int before = Wallet(Ingame);
    Grant(Ingame, 20);
    bank->SetPanelOverride(Ingame, standIn);
    EXPECT_EQ(Pool().at(0)->emitter->attractor, standIn->animAnchor);
    EXPECT_EQ(standIn->text->GetText(), ToText(before));
    game->Wait(2);
    EXPECT_EQ(standIn->text->GetText(), ToText(before + 20));
}

}  // namespace
}  // namespace zolvane
