/*
 * Builds the sell dock on a canvas in the world, with a card that runs on past the part meant to
 * be seen.
 */
#include "foundation/sorting_layers.h"
#include "ui_ingame/loot/loot_sell_zone.h"
#include "ui_ingame/tutorial/tuto_tooltip.h"
#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

Ref<LootSellZone> BuildLootSellZone() {
    constexpr Vec2 kSeen = kSellDockSize * kPixelsPerUnit;
    /// Its right side always lies beyond the screen's edge.
    constexpr float kOverhang = 120;

    const Node root("SellZone");
    const auto zone = root.Add<LootSellZone>();
    // The tooltip trigger sits on a node of the seen size, leaving the overhang out.
    const Node face = Node("Face").Size(kSeen.x, kSeen.y);
    face.Add<TutoTooltipTrigger>("tuto.sell", "Tuto.Sell")->screenMargin = 0;
    root.Holds({
        Node("SellDock")
            .As(zone->movingDock)
            .Holds({
                WorldCanvas("Canvas")
                    .Sorted(layers::kDefault)
                    .Holds({
                        Card("Back", Tone::Red).Size(kSeen.x + kOverhang, kSeen.y).At(kOverhang / 2, 0),
                        Caption("Title", "Hud.Sell").Width(170).At(-4, 104),
                        Icon("Purse", "icons/sell", 124).At(-4, 14),
                        face,
                        Price("Price", "currency/ingame", kSmall).At(-4, -90).As("Amount", zone->cost),
                    }),
            }),
    });
    return zone;
}

}  // namespace zolvane
