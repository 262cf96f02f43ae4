/*
 * Turns a booster's text keys and duration into translated text for display.
 */
#include "foundation/economy/booster_data.h"

#include "foundation/services/localization.h"

namespace zolvane {

std::string BoosterData::GetTitle() const {
    return Localization::GetTranslation(title_key);
}

std::string BoosterData::GetDescription() const {
    return Localization::GetTranslation(description_key);
}

std::string BoosterData::GetDurationString() const {
    // A booster that lasts for a run ignores its minutes; otherwise they are filled into the
    // translated pattern.
    if (duration.type == BoosterDurationType::Run) return Localization::GetTranslation("Boosters.Duration1");
    return Format(Localization::GetTranslation("Boosters.DurationMin"), duration.durationInMinutes);
}

}  // namespace zolvane
