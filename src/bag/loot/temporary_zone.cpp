/*
 * Counts the bought items that still lie among the loot, shows that number against the stock's
 * limit, and fades the zone in and out. The count is taken afresh from the run's loot at each
 * call, so UpdateItemCount only has to redraw the label after a change. Init comes first, since it
 * reads the limit and the label's normal colour.
 */
#include "bag/loot/temporary_zone.h"

#include "bag/items/item.h"
#include "bag/loot/loot_zone.h"
#include "battle/run/run_context.h"
#include "foundation/boot/r.h"
#include "foundation/stats/stats_settings.h"

namespace zolvane {

namespace {

constexpr float kRestingAlpha = 0.7f;
constexpr float kHoveredAlpha = 0.95f;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

void TemporaryZone::Init() {
    originalColor = maxNumberText->color;
    maxNbOfItemsInTempZone = FloorToInt(R::get->stats->GetStatBonus(StatType::BackpackSlotOrMaxStock));
    UpdateItemCount();
    temporaryZoneGraph->SetActive(false);
}

int TemporaryZone::StockedCount() {
    return CountIf(run::Loot()->currentLoot, [](const Ref<Item>& item) { return item && item->purchased; });
}

void TemporaryZone::UpdateItemCount() {
    maxNumberText->SetText(Format("{0}/{1}", StockedCount(), maxNbOfItemsInTempZone));
    // Only the hue changes, the alpha stays where a fade has brought it. With a limit of 4, the
    // fourth item keeps the normal colour and a fifth turns it red.
    maxNumberText->color = (isOverloaded() ? kRed : originalColor).WithAlpha(maxNumberText->color.a);
}

void TemporaryZone::Show() {
    Tweens(this).Kill();
    object->SetActive(true);
    RefreshGraphics();
    for (const auto& part : FadingParts()) {
        // A fade to 0 left over from Hide would otherwise work against this one.
        Tweens(part).Kill();
        part->SetAlpha(0);
        Tween::Fade(part, kRestingAlpha, kFadeSeconds);
    }
}

void TemporaryZone::Hide() {
    temporaryZoneGraph->SetActive(false);
    for (const auto& part : FadingParts()) {
        Tweens(part).Kill();
        Tween::Fade(part, 0, kFadeSeconds);
    }
    After(kFadeSeconds, [this] { object->SetActive(false); });
}

void TemporaryZone::GetHovered() {
    for (const auto& part : FadingParts()) part->SetAlpha(kHoveredAlpha);
}

void TemporaryZone::GetUnhovered() {
    for (const auto& part : FadingParts()) part->SetAlpha(kRestingAlpha);
}

}  // namespace zolvane
