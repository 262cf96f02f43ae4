/*
 * Buys and restores products through the Pelmora facade and taps the test store's sheet as a
 * player would. The fixture is itself the purchase listener: each callback adds a line to one
 * list, so a test checks both what happened and in which order. OpenStore() has to come before a
 * purchase, and again after a restart.
 */
#include "services/sdk/pelmora.h"
#include "services/services_fixture.h"

namespace zolvane {
namespace {

using testing::ElementsAre;

class TestStore : public ServicesFixture, public IPurchaseListener {
protected:
    void OpenStore() {
        StartServices();
        Pelmora::RegisterIAPListener(Object::Create("Listener"), *this);
    }

    void Restore() {
        // The callback adds its line after those of the products that the restore delivers, which
        // marks the end of the restore.
        Pelmora::RestorePurchases(
            [this](bool success, const auto&) { outcomes.push_back("restored " + ToText(success)); });
    }

    bool OnPurchaseComplete(const ProductReceivedInfo& product) override {
        outcomes.push_back("complete " + product.ProductId);
        return true;
    }
    void OnPurchaseFailure(QuorvanPurchaseFailureReason reason, const ProductReceivedInfo&,
                           const std::string&) override {
        outcomes.push_back(EnumName(reason));
    }
    void OnPurchaseDeferred(const ProductReceivedInfo&) override { outcomes.push_back("deferred"); }

    std::vector<std::string> outcomes;
};

TEST_F(TestStore, EachChoiceOnTheSheetIsOneOutcomeEvenWhileTheGameIsPaused) {
    OpenStore();
    // The sheet has to open, take the tap and close while the game's time stands still.
    Time::scale = 0;
    for (const char* choice : {"Buy", "Cancel", "Defer"}) {
        Pelmora::Purchase(Bundle("smallgold"));
        Tap("TestStore", choice);
        EXPECT_FALSE(IsShown("TestStore"));
    }
    EXPECT_THAT(outcomes, ElementsAre("complete smallgold", "UserCancelled", "deferred"));
}

TEST_F(TestStore, WhatCannotBeSoldFailsOnALaterFrame) {
    OpenStore();
    // The three requests are made without a frame in between. "unknown" is not on sale,
    // "smallgold" opens the sheet, and "noads" is refused because that purchase is still pending.
    // No listener is called from within Purchase() itself, and both failures arrive before the
    // sheet is answered.
    for (const char* product : {"unknown", "smallgold", "noads"}) Pelmora::Purchase(Bundle(product));
    EXPECT_TRUE(outcomes.empty());
    Tap("TestStore", "Buy");
    EXPECT_THAT(outcomes, ElementsAre("ProductUnavailable", "ExistingPurchasePending", "complete smallgold"));
}

// With the store off, a purchase and a restore still get their answers within two frames, as
// failures and without a sheet. Prices do not depend on the store being on, but an unknown product
// throws.
TEST_F(TestStore, TurnedOffItStillAnswersAndStillKnowsItsPrices) {
    Settings::Get().store = false;
    OpenStore();
    Pelmora::Purchase(Bundle("smallgold"));
    Restore();
    Step(2);
    EXPECT_THAT(outcomes, ElementsAre("PurchasingUnavailable", "restored False"));
    EXPECT_FALSE(IsShown("TestStore"));
    EXPECT_THAT(Pelmora::GetLocalizedProductPrice("smallgold"), testing::MatchesRegex(R"(\$[0-9]+\.[0-9]{2})"));
    EXPECT_ANY_THROW(Pelmora::GetLocalizedProductPrice("unknown"));
}

TEST_F(TestStore, RestoringDeliversOnlyWhatIsBoughtForGood) {
    OpenStore();
    for (const char* product : {"smallgold", "noads"}) {
        Pelmora::Purchase(Bundle(product));
        Tap("TestStore", "Buy");
    }
    Restart();
    OpenStore();
    // The list still holds both purchases of the first session. Cleared here, it shows just what
    // the restore delivers: "noads" comes back, while "smallgold" is used up and does not.
    outcomes.clear();
    Restore();
    Step(2);
    EXPECT_THAT(outcomes, ElementsAre("complete noads", "restored True"));
}

}  // namespace
}  // namespace zolvane
