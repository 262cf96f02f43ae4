/*
 * Keeps its object shown while at least one of its offers is still unbought, as checked on each
 * Refresh.
 */
#include "ui_ingame/widgets/hide_when_purchased.h"

#include "foundation/economy/purchase_config.h"

namespace zolvane {

void HideWhenPurchased::Refresh() {
    object->SetActive(Any(Configs, [](const Shared<PurchaseConfig>& offer) { return !offer->AlreadyBought(); }));
}

}  // namespace zolvane
