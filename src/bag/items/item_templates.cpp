/*
 * Builds in code the template trees of items, bag slot items and summons. Small helpers make a
 * sprite, an effect or a tag, and the builders nest these under a root that carries the item or
 * summon component. `As` ties a node to a field of that component, so the fields are filled while
 * the tree is being built. Steps that read such a field, like the auras, the rarity effects and
 * the pins, therefore have to come after the node that fills it. Both item builders first call
 * AddCellsAndTags, then add their own pictures.
 */
#include "bag/items/item_templates.h"

#include "bag/combat/summon.h"
#include "bag/items/item_cpu.h"
#include "bag/items/slot_loot_item.h"
#include "foundation/content/content_builders.h"
#include "foundation/content/game_assets.h"
#include "foundation/effects/effects.h"
#include "foundation/services/fx.h"
#include "foundation/sorting_layers.h"
#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

namespace {

// Orders within an item's sorting group. The effects have theirs in their data.
constexpr int kShadowOrder = -3;
// The gaps are in use: a slot's plus sits at kPictureOrder + 1 and a pin's live form at kPinOrder
// + 1. Keep those two below kIceOrder, or they would show through the ice or the red sheet of a
// slot item.
constexpr int kDimOrder = 1;
constexpr int kPictureOrder = 2;
constexpr int kPinOrder = 15;
constexpr int kIceOrder = 20;
constexpr int kBubbleOrder = 25;
constexpr int kTagOrder = 30;

/// In front of the bag's cells, so that a press finds the item.
constexpr float kColliderDepth = -0.5f;
/// Tags are read while the item lies in the loot, at little more than half its size.
constexpr float kTagScale = 1.6f;
constexpr Color kDim{0.5f, 0.46f, 0.56f, 1};

// Width by height, in cells. The width is that of the first row, so a shape needs at least one
// row; `at` throws on an empty one.
Vec2 SizeOf(const ItemShape& shape) {
    return Vec2(shape.at(0).size(), shape.size());
}

/// From the middle of the shape's bounding box.
std::vector<Vec2> CellsOf(const ItemShape& shape) {
    // Centres lie one unit apart, so the outermost are (size - 1) / 2 from the middle. Rows run
    // downwards while y runs upwards, hence the minus on the row. For {"XX", "X."} half is (0.5,
    // 0.5) and the cells come out at (-0.5, 0.5), (0.5, 0.5) and (-0.5, -0.5).
    const Vec2 half = (SizeOf(shape) - 1.0f) / 2.0f;
    std::vector<Vec2> cells;
    for (int row = 0; row < Count(shape); ++row) {
        for (int column = 0; column < Count(shape[row]); ++column) {
            if (shape[row][column] == 'X') cells.push_back(Vec2(column, -row) + Vec2(-half.x, half.y));
        }
    }
    return cells;
}

Node Layered(std::string name, std::string_view sprite, int order) {
    return WorldSprite(std::move(name), sprite).Sorted(layers::kItems, order);
}

// Sets the size on the renderer and leaves the node's scale alone, so children are not stretched
// with it. The node must have a SpriteRenderer.
Node Sized(const Node& sprite, Vec2 size) {
    sprite.Get<SpriteRenderer>()->size = size;
    return sprite;
}

// Takes a maker and not a finished node because each cell needs a node of its own. The nodes are
// made in the order of CellsOf, row by row, so two lists filled from the same shape match index by
// index.
Node OnEachCell(std::string name, const ItemShape& shape, const std::function<Node()>& make) {
    const Node group(std::move(name));
    for (const Vec2& cell : CellsOf(shape)) group.Holds({make().At(cell.x, cell.y)});
    return group;
}

/// An effect that is only made when it is first shown; with `over`, it is spread over that picture.
Node LazyEffect(const std::string& effect, Ref<SpriteRenderer> over = {}) {
    return Node(effect).With<FX>([&](FX& fx) {
        fx.fxPrefab = GameAssets::Effect(effect);
        fx.setShapeToSpriteRenderer = over;
    });
}

// Unlike LazyEffect, this makes the effect at once, since its particle systems must exist to be
// given the picture as their shape. `over` is taken as it is at the call, so it must already be
// bound.
Node Aura(const std::string& effect, Ref<SpriteRenderer> over) {
    const Node aura(Effects::Template(effect));
    for (const auto& particles : aura.object->GetAllInChildren<ParticleSystem>()) particles->shape = over;
    return aura.Inactive();
}

// The outer node carries the position and the switch, and the canvas inside carries the scale that
// turns interface pixels into world units. Showing the tag is a matter of activating the outer
// node.
Node Tag(std::string name, float y, std::initializer_list<Node> content) {
    const Node canvas =
        WorldCanvas("Canvas").Scale(kTagScale / kPixelsPerUnit).Sorted(layers::kItems, kTagOrder).Holds(content);
    return Node(std::move(name)).At(0, y).Inactive().Holds({canvas});
}

/// What every item has, slot items included: its cells, its price and the two forms of its video lock.
void AddCellsAndTags(Ref<Item> item, const ItemShape& shape) {
    // With two rows, the tags below land at -2 / 2 - 0.22 = -1.22. The price and video tags share
    // that place.
    const Vec2 size = SizeOf(shape);
    // Under the item, so that it covers none of its picture.
    const float tagY = -size.y / 2 - 0.22f;
    // Each call adds one slot to listSlots, so its count is the item's number of cells, which the
    // prices in battle mode are worked out from.
    const auto cell = [&] { return Node("Cell").With<ItemSlot>().With<BoxCollider>().As(item->listSlots); };

    Node(item)
        .With<SortingGroup>()
        .Sorted(layers::kItems)
        .As(item->sortingGroup)
        .Holds({
            OnEachCell("Cells", shape, cell).As(item->slotsCont),
            Tag("PriceTag", tagY,
                {
                    Pill("Back", kInk.WithAlpha(0.85f)).Size(166, 66),
                    Price("Price", "currency/ingame").As("Amount", item->shopPriceText),
                })
                .As(item->shopPriceTag),
            Tag("VideoTag", tagY,
                {
                    Pill("Back", kBlue).Size(166, 66),
                    Icon("Video", "icons/video", 76).As(item->rvTagVideoIcon),
                    Caption("Free", "Gameplay.Free").Width(146).As(item->premiumFreeText),
                })
                .As(item->rvTag),
            Node("Bubble")
                .Inactive()
                .As(item->RVLockBubble)
                .Holds({
                    Sized(Layered("Skin", "bag/bubble", kBubbleOrder), size + 0.55f),
                    Sized(Layered("Video", "icons/video", kTagOrder), Vec2(0.7f))
                        .At(0, size.y / 2 + 0.2f)
                        .As(item->RVLockVideoIcon),
                }),
            LazyEffect("item_unlock").As(item->RVUnlockFX),
        });
    // Moving the container shifts the colliders of all cells together. slotsCont is only bound by
    // the tree above, so this cannot come earlier.
    item->slotsCont->SetLocalPosition({0, 0, kColliderDepth});
}

// Places a pin for each of ItemCPU::kPinDirections, in that order, so an index into `pins` is also
// an index into the directions. A diagonal pin is at 0.47 * 0.9 = 0.423 on both axes. The angle is
// 0 for up (0, 1) and -90 degrees for right (1, 0), so the sprite has to be drawn pointing up.
// Needs cpu->cont to be bound.
void AddPins(Ref<ItemCPU> cpu) {
    constexpr float kReach = 0.47f;
    for (const Vec2Int direction : ItemCPU::kPinDirections) {
        const Vec2 way(direction.x, direction.y);
        const float reach = direction.x != 0 && direction.y != 0 ? kReach * 0.9f : kReach;
        Layered("Pin", "bag/pin", kPinOrder)
            .At(way.x * reach, way.y * reach)
            .Rotate(std::atan2(-way.x, way.y) / kDegreesToRadians)
            .Inactive()
            .As(cpu->pins)
            .Holds({Layered("Connected", "bag/pin@live", kPinOrder + 1)})
            .Under(cpu->cont);
    }
}

}  // namespace

Ref<Item> BuildItemTemplate(const ItemShape& shape, Sprite picture, bool isCPU) {
    const Node root("Item");
    // The cast gives both branches of the conditional the same type; a CPU item is handled as a
    // plain Item from here until its pins are added.
    const Ref<Item> item = isCPU ? Ref<Item>(root.Add<ItemCPU>()) : root.Add<Item>();
    AddCellsAndTags(item, shape);

    // The order of this list matters. A braced list is evaluated from first to last, so "Pictures"
    // binds spriteRenderer before the two auras at the end read it. The dim copy lies just behind
    // the picture, which fills upwards, so it is what shows in the part not yet filled.
    root.Holds({
        Node("Pictures")
            .As(item->cont)
            .Holds({
                Layered("Shadow", picture.Name(), kShadowOrder)
                    .At(0.02f, -0.05f)
                    .Tint(kBlack.WithAlpha(0.3f))
                    .As(item->shadowSprite),
                Layered("Dim", picture.Name(), kDimOrder).Tint(kDim).As(item->fillBaseSpriteRenderer),
                Layered("Picture", picture.Name(), kPictureOrder).Filled(Fill::Upwards).As(item->spriteRenderer),
            }),
        WorldCanvas("Level")
            .Sorted(layers::kItems, kTagOrder)
            .Inactive()
            .As(item->levelCartel)
            .Holds({Badge("Badge", Tone::Blue).As("Label", item->levelText)}),
        OnEachCell("Ice", shape, [] { return Layered("Block", "bag/ice", kIceOrder); }).Inactive().As(item->frozenFX),
        LazyEffect("item_tap_hint").As(item->frozenTapTapFX),
        LazyEffect("item_thaw").As(item->frozenShatterFX),
        LazyEffect("item_merge").As(item->mergeFX),
        LazyEffect("item_boosted").As(item->boostedFeedbackFX),
        Aura("item_cursed", item->spriteRenderer).As(item->curseInBagFX),
        Aura("item_linked", item->spriteRenderer).As(item->connectedToCPUFX),
    });
    // The dim copy starts switched off, so a new item shows no backing until the renderer is
    // enabled.
    item->fillBaseSpriteRenderer->SetEnabled(false);
    // There is no entry for Common, so a lookup by rarity must allow for a missing one. The
    // effects are spread over spriteRenderer, which the tree above has bound by now.
    item->fxs = {
        {ItemRarityTier::Rare, LazyEffect("item_rare", item->spriteRenderer).Under(root.object).Get<FX>()},
        {ItemRarityTier::Epic, LazyEffect("item_epic", item->spriteRenderer).Under(root.object).Get<FX>()},
    };
    // Comes last because the pins are hung under `cont`, bound by "Pictures".
    if (isCPU) AddPins(item.As<ItemCPU>());
    return item;
}

// The shape is a full rectangle: a width of 2 and a height of 1 give {"XX"} and the ID "slot2x1".
// The height must be at least 1, as SizeOf reads the first row.
Ref<Item> BuildSlotItemTemplate(int width, int height) {
    const ItemShape shape(height, std::string(width, 'X'));
    const Node root("SlotItem");
    const auto item = root.Add<SlotLootItem>();
    item->ID = item->baseItemID = Format("slot{0}x{1}", width, height);
    item->itemName_key = "Item.BagSlot";
    AddCellsAndTags(item, shape);

    // Made once per cell and collected in slotsSpacesVisuals, in the same order as listSlots,
    // since both walk the same shape.
    const auto stitches = [&] {
        return Layered("Stitches", "bag/stitches", kPictureOrder)
            .Scale(0.88f)
            .As(item->slotsSpacesVisuals)
            .Holds({Sized(Layered("Plus", "icons/plus", kPictureOrder + 1), Vec2(0.45f))});
    };
    root.Holds({
        Node("Pictures")
            .As(item->cont)
            .Holds({
                Sized(Layered("Patch", "bag/patch", kDimOrder), SizeOf(shape)).As(item->slotBG),
                OnEachCell("Seams", shape, stitches),
                Sized(Layered("TooDear", "bag/patch", kIceOrder), SizeOf(shape))
                    .Tint(kRed.WithAlpha(0.6f))
                    .Inactive()
                    .As(item->redMask),
            }),
    });
    // The template has to outlive the scene it was built in.
    root.object->KeepAcrossScenes();
    return item;
}

Ref<Summon> BuildSummonTemplate(const SummonDefinition& definition) {
    const Node root("Summon");
    const auto summon = root.Add<Summon>();
    // Both components sit on the root, and the summon keeps a reference to its animation.
    const auto anim = summon->anim = root.Add<SummonAnim>();
    summon->moveSpeed = definition.moveSpeed;
    summon->detectionRange = definition.detectionRange;
    anim->wingFlapTime = definition.wingFlapTime;

    // It stands under a spawn point, whose scale this undoes.
    constexpr float kFlightHeight = 0.6f;
    // "Body" starts at scale 0, so the wings, the picture and the boost trail inside it stay
    // unseen until it is scaled up. The hit spark hangs on the root at the same height instead,
    // and so does not shrink with the body.
    root.Scale(1 / kFighterScale)
        .With<SortingGroup>()
        .Sorted(layers::kBattlefield)
        .As(summon->sortingGroup)
        .Holds({
            Node("Visual")
                .At(0, kFlightHeight)
                .As(summon->visual)
                .Holds({
                    Node("Body")
                        .Scale(0)
                        .As(anim->body)
                        .Holds({
                            Node(Effects::Template("item_boosted_trail")).Inactive().As(summon->boostedFX),
                            WorldSprite("FarWing", definition.wing.Name())
                                .At(0.02f, 0.03f)
                                .Tint({0.85f, 0.85f, 0.9f, 1})
                                .As(anim->wings),
                            WorldSprite("NearWing", definition.wing.Name()).At(-0.03f, 0.02f).As(anim->wings),
                            WorldSprite("Picture", definition.body.Name()),
                        }),
                }),
            Node(Effects::Template("spark")).At(0, kFlightHeight).Inactive().As(summon->onHitFX),
        });
    return summon;
}

}  // namespace zolvane
