#pragma once

#include "foundation/prelude.h"

#include "foundation/economy/currency_type.h"

namespace zolvane {

class GenericCurrencyCartel;
class GiftReveal;
class Item;

/// Presents rewards of the progress track that are already granted: one item out of a gift, or all the currencies. Each
/// is shown once, and then thrown away.
class ProgressTrackRewardScreen : public Component {
public:
    Ref<GiftReveal> gift;
    std::vector<Ref<GenericCurrencyCartel>> listCurrencyCartels;
    Ref<Object> buttonContinue;

    // These end when the player goes on.
    Sequence Show(Ref<Item> itemReward);
    /// Shows as many as it has places for.
    Sequence Show(std::vector<CurrencyWithAmount> currencyRewards);

    void ClickButtonContinue() { isShowing = false; }

private:
    Sequence WaitForContinue();

    bool isShowing = true;
};

}  // namespace zolvane
