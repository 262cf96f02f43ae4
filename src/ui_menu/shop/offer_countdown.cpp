/*
 * Shows the time left in the current block of hours and fires onNewOffers when the clock crosses
 * into the next.
 */
#include "ui_menu/shop/offer_countdown.h"

#include "foundation/services/date_time_manager.h"
#include "foundation/services/localization.h"

namespace zolvane {

DateTime OfferCountdown::PeriodStart(DateTime time) const {
    // Integer division rounds down to a block: with 12, 17:40 gives 17 / 12 * 12 = 12:00.
    return time.Date().AddHours(time.Hour() / everyXHours * everyXHours);
}

void OfferCountdown::Update() {
    const DateTime now = DateTimeManager::GetNowDateTime();
    // With 12, 17:40:10 shows 06:19:49.
    label->SetText(Format("{0} {1:00}:{2:00}:{3:00}", Localization::GetTranslation("Store.NewOffers"),
                          everyXHours - 1 - now.Hour() % everyXHours, 59 - now.Minute(), 59 - now.Second()));
    const std::optional<DateTime> before = std::exchange(shownPeriod, PeriodStart(now));
    // The first update only records the period, so opening the page announces nothing.
    if (before && before != shownPeriod) onNewOffers();
}

}  // namespace zolvane
