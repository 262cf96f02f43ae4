/*
 * Keeps a candidate clock offset in cacheGap, which the edits replace through SetGap so that the
 * displayed date follows. Show starts again from the offset in force, which drops an edit left
 * unvalidated. OnClickValidateButton hands the offset to DateTimeManager before it asks for the
 * reload, so that the new scene starts under the new time.
 */
#include "debug/cheats/cheats_date_time_menu.h"

#include "debug/cheats/cheats_menu.h"
#include "foundation/services/date_time_manager.h"

namespace zolvane {
namespace {

/// The game counts days on and back from today, which throws near the calendar's ends; and the offset is stored.
bool IsWellWithinTheCalendar(DateTime date) {
    return date.Year() >= 1000 && date.Year() <= 9000;
}

}  // namespace

void CheatsDateTimeMenu::Show(bool instant, bool forceInstantBackground, float delay) {
    PopupBase::Show(instant, forceInstantBackground, delay);
    errorMessage->SetActive(false);
    SetGap(DateTimeManager::GetTimeGap());
}

void CheatsDateTimeMenu::GoToTypedDate() {
    const std::optional<DateTime> date = DateTime::TryParse(dateInputField->GetText());
    const bool usable = date && IsWellWithinTheCalendar(*date);
    errorMessage->SetActive(!usable);
    // The gap is measured in local time, so a UTC date is converted first. At 10:00, typing 12:30
    // of the same day gives a gap of two and a half hours.
    if (usable) SetGap((date->Kind() == DateTimeKind::Utc ? date->ToLocalTime() : *date) - Clock::Now());
}

void CheatsDateTimeMenu::OnClickValidateButton() {
    DateTimeManager::SetTimeGap(cacheGap);
    CheatsMenu::cheatsMenu->ReloadCurrentScene();
    Hide(false);
}

void CheatsDateTimeMenu::SetGap(TimeSpan gap) {
    cacheGap = gap;
    RefreshDisplayedDate();
}

void CheatsDateTimeMenu::RefreshDisplayedDate() {
    displayedDateText->SetText((Clock::Now() + cacheGap).ToString());
}

}  // namespace zolvane
