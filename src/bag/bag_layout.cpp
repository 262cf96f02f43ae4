/*
 * Assembles the bag's part of the scene as a tree of nodes, and wires the zones to their parts
 * while doing so. Each zone builder makes a root, adds the zone's component, hangs the children
 * under the root and returns the component. `As` stores a node or one of its components in the
 * field it is given, so the component must exist before its children are described.
 * `BuildBagStage` joins the finished zones under one node and hands them to the game manager.
 */
#include "bag/bag_layout.h"

#include "bag/grid/bag_zone.h"
#include "bag/items/item_types.h"
#include "bag/loot/paid_items_loot_zone.h"
#include "bag/loot/temporary_zone.h"
#include "bag/shop/upgrades_manager.h"
#include "battle/field/chests.h"
#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "foundation/sorting_layers.h"
#include "ui_ingame/loot/loot_sell_zone.h"
#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

namespace {

// The panel and its shade share this height, so that they cover each other exactly.
constexpr float kPanelTop = 2.7f;
const Vec2 kPanelSize{7, 16};
const Vec2 kTraySize{4.3f, 1.74f};
constexpr float kLootScale = 0.56f;
/// Three items of three cells lie side by side on the free tray, and one of three rows fits its height.
constexpr float kFreeLootScale = 0.48f;
constexpr float kLootStray = 0.12f;
constexpr float kDockX = 1.86f;
/// In front of the bag's cells, the locked ones of which reach out this far.
constexpr float kDropZoneDepth = -1;

// Orders on the table's layer.
constexpr int kTrayOrder = 2;
// Shared by the stock's outline, its hint and the PvP drawer: above the tray at 2, below the
// awning at 4.
constexpr int kStockOrder = 3;
constexpr int kAwningOrder = 4;

// The size is set on the renderer and the node is not scaled, so whatever is hung under it keeps
// its own scale.
Node Surface(std::string name, std::string_view sprite, Vec2 size, int order) {
    const Node surface = WorldSprite(std::move(name), sprite).Sorted(layers::kTable, order);
    surface.Get<SpriteRenderer>()->size = size;
    return surface;
}

// An area without a picture that receives drops. It comes back without a parent; the caller hangs
// it where it belongs.
Node DropZone(Vec2 size) {
    const Node zone("DropZone");
    const auto collider = zone.Add<BoxCollider>();
    collider->size = size;
    collider->layer = kDropLayer;
    zone.object->SetLocalPosition({0, 0, kDropZoneDepth});
    return zone;
}

Ref<BagZone> BuildBagZone() {
    const Node root("BagZone");
    const auto zone = root.Add<BagZone>();
    // The shade is the same sprite one order higher, tinted with an alpha of 0. It stays invisible
    // until its alpha is raised.
    root.Holds({
        Node("Table")
            .As(zone->backgroundParent)
            .Holds({
                Surface("Panel", "bag/panel", kPanelSize, 0).At(0, kPanelTop),
                Surface("ShopShade", "bag/panel", kPanelSize, 1)
                    .At(0, kPanelTop)
                    .Tint({0.6f, 0.55f, 0.7f, 0})
                    .As(zone->backgroundShop),
            }),
    });
    return zone;
}

/// The tray with the items on it.
Node Tray(Ref<LootZone> zone, float itemsScale) {
    // The scale comes from the caller because the free and the paid zone share this tray: 0.48 for
    // the first, 0.56 for the second.
    zone->itemsScale = itemsScale;
    zone->sellItemsScale = 0.4f;
    zone->yOffset = kLootStray;
    // The loot node fills two fields, once as the sorting group and once as the container. The
    // group makes the items on the tray sort as one unit against the rest of the scene.
    return Node("Tray").Holds({
        Surface("Background", "bag/tray", kTraySize, kTrayOrder).As(zone->background),
        Node("Loot").With<SortingGroup>().Sorted(layers::kItems, 1).As(zone->itemsSortingGroup).As(zone->itemsCont),
    });
}

Node ChestStand(Ref<LootZone> zone) {
    // Each call builds a chest of its own, so the two loot zones never share one.
    zone->chest = BuildChestBattle();
    zone->chest->sortingGroup->sorting = {layers::kDefault, 0};
    return Node("ChestStand").As(zone->chestCont).Holds({Node(zone->chest).At(0, -0.65f)});
}

Ref<LootZone> BuildFreeLootZone() {
    const Node root("LootZone");
    const auto zone = root.Add<LootZone>();
    root.At(0, -2.96f).Holds({Tray(zone, kFreeLootScale), ChestStand(zone)});
    return zone;
}

Ref<TemporaryZone> BuildStock() {
    // One size serves the outline and the drop area, so what is drawn is what accepts a drop. The
    // other places follow from it: the hint at 1.2 / 2 - 0.17 = 0.43 up, the capacity at -3.4 / 2
    // - 0.3 = -2, outside the left edge.
    const Vec2 size{3.4f, 1.2f};
    const Node root("Stock");
    const auto stock = root.Add<TemporaryZone>();
    root.Holds({
        Node("Graph")
            .As(stock->temporaryZoneGraph)
            .Holds({
                Surface("Outline", "bag/stock", size, kStockOrder).As(stock->zoneOutline),
                // Along the top edge, clear of the bought items, which lie a little below the middle.
                WorldCanvas("Hint")
                    .At(0, size.y / 2 - 0.17f)
                    .Sorted(layers::kTable, kStockOrder)
                    .Holds({Caption("Buy", "Gameplay.Stock", kSmall).Width(680).As(stock->buyText)}),
                WorldCanvas("Capacity")
                    .At(-size.x / 2 - 0.3f, 0)
                    .Sorted(layers::kDefault)
                    .Holds({Label("Count", kHeading).Width(124).As(stock->maxNumberText)}),
            }),
        DropZone(size).As(stock->collider),
    });
    // The stock takes no drops until this collider is switched on.
    stock->collider->SetEnabled(false);
    return stock;
}

Ref<PaidItemsLootZone> BuildPaidLootZone() {
    const Node root("ShopZone");
    const auto zone = root.Add<PaidItemsLootZone>();
    // Both looks are kept on the zone so that the awning can change later; it is built with the
    // regular one.
    zone->regularBlindsSprite = Sprite("bag/awning");
    zone->luckyBlindsSprite = Sprite("bag/awning@lucky");
    zone->tempZone = BuildStock();
    zone->lootSellZone = BuildLootSellZone();
    // Hung under the dock's moving part, so that the drop area travels with it.
    DropZone(kSellDockSize).Under(zone->lootSellZone->movingDock);

    // This is its place in PvP, whose view is lower. A story run moves it up, and its bought items into the stock.
    const bool pvp = run::IsPvp();
    // With the root at -5.5, the tray ends up at -6.05 in PvP and at -6.58 otherwise.
    const float trayY = pvp ? -0.55f : -1.08f;
    // The bought items, the drawer, the stock and the sell dock all use this height and form one
    // row. Change it here and they stay aligned.
    const float boughtY = pvp ? 0.82f : 0.62f;
    root.At(0, -5.5f).Holds({
        Node("Offer").As(zone->itemsLayoutAnim).Holds({Tray(zone, kLootScale).At(0, trayY)}),
        Node("Bought").At(0, boughtY).As(zone->purchasedItemCont),
        Surface("Drawer", "bag/stock", {kTraySize.x, 0.95f}, kStockOrder)
            .At(0, boughtY)
            .Alpha(0.3f)
            .As(zone->pvpDrawer),
        Node(zone->tempZone).At(0, boughtY),
        Node("Blinds")
            .As(zone->storeBlindsParent)
            .Holds({WorldSprite("Awning", "bag/awning")
                        .At(0, 0.52f)
                        .Sorted(layers::kTable, kAwningOrder)
                        .As(zone->storeBlindsVisuals)}),
        Node(zone->lootSellZone).At(kDockX, boughtY),
        ChestStand(zone),
    });
    // Offers are laid out above their holder's origin in a story run.
    if (!pvp) zone->itemsCont->SetLocalY(-0.3f);
    return zone;
}

}  // namespace

// The paid zone goes into `pvpLootZone` in both modes. Its builder asks whether the run is PvP, so
// the run's mode must be settled before this is called.
Ref<Object> BuildBagStage(Ref<GameManager> game) {
    return Node("BagStage")
        .With<UpgradesManager>()
        .As(game->upgradesManager)
        .Holds({
            Node(BuildBagZone()).As(game->bagZone),
            Node(BuildFreeLootZone()).As(game->defaultLootZone),
            Node(BuildPaidLootZone()).As(game->pvpLootZone),
        })
        .object;
}

}  // namespace zolvane
