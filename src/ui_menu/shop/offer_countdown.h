#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// The time until the offers beside it change, which is every few hours of the game clock from midnight on. It reads
/// the clock rather than counting, so it is right again as soon as its page is back in view.
class OfferCountdown : public Component {
public:
    Ref<Text> label;
    int everyXHours = 12;
    Event<> onNewOffers;

    /// When the offers that hold at that time came.
    DateTime PeriodStart(DateTime time) const;

private:
    void Update() override;

    std::optional<DateTime> shownPeriod;
};

Ref<OfferCountdown> BuildOfferCountdown();

}  // namespace zolvane
