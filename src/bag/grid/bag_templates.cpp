/*
 * Builds the templates of the bag, its cells and its frame in code. Each builder makes a root
 * node, adds the component to it and hangs the parts below, where the As calls enter each part in
 * a field or list of that component. Those lists decide how ScalableBag later stretches or pushes
 * a part, so a part left out of them stays where it was placed.
 */
#include "bag/grid/bag.h"
#include "bag/grid/bag_slot.h"
#include "bag/grid/scalable_bag.h"
#include "bag/items/item_types.h"
#include "foundation/content/content_builders.h"
#include "foundation/effects/effects.h"
#include "foundation/sorting_layers.h"
#include "foundation/stats/skin_data.h"

namespace zolvane {

namespace {

// Orders on the bag's layer.
constexpr int kShadowOrder = 0;
// Pockets lie below the leather, so that it covers their inner edge, and above the shadow.
constexpr int kPocketOrder = 1;
constexpr int kFrameOrder = 2;
constexpr int kCellOrder = 3;
constexpr int kStitchesOrder = 4;
constexpr int kIconOrder = 5;

Node Part(std::string name, Sprite sprite, int order, std::optional<Vec2> size = {}) {
    const Node part = WorldSprite(std::move(name), sprite.Name()).Sorted(layers::kBag, order);
    // Without a size the renderer's stays empty. Sprites in the frame's stretch lists must be
    // given one, since ScalableBag reads it with value().
    part.Get<SpriteRenderer>()->size = size;
    return part;
}

Ref<BagSlot> BuildSlotTemplate() {
    const Node root("Cell");
    const auto slot = root.Add<BagSlot>();
    root.Add<BoxCollider>()->layer = kDropLayer;
    root.Holds({
        Part("Background", Sprite("bag/cell"), kCellOrder).As(slot->activeBackground),
        Node("Locked")
            .Inactive()
            .As(slot->RVLockedCont)
            .Holds({
                Part("Stitches", Sprite("bag/stitches"), kStitchesOrder).As(slot->sewings),
                Part("Video", Sprite("icons/video"), kIconOrder, Vec2(0.5f)).As(slot->RVIcon),
            }),
        Node(Effects::Template("bag_cell_unlock")).Inactive().As(slot->FxSlotUnlock),
    });
    root.object->KeepAcrossScenes();
    return slot;
}

}  // namespace

Ref<Bag> BuildBagTemplate() {
    const Node root("Bag");
    const auto bag = root.Add<Bag>();
    // The cell template is a root of its own, not a child of the bag, whose slots container starts
    // out empty.
    bag->slotPrefab = BuildSlotTemplate();
    root.Holds({
        Node("Background").As(bag->background),
        Node("Slots").As(bag->slotsCont),
        Node("Items").As(bag->itemsCont),
    });
    root.object->KeepAcrossScenes();
    return bag;
}

Ref<ScalableBag> BuildBagFrameTemplate(const BagSkinData& skin) {
    const Node root("Frame");
    const auto frame = root.Add<ScalableBag>();
    const auto leather = [&skin](const std::string& name) {
        const Sprite plain("bag_skins/" + name);
        return skin.palette.empty() ? plain : plain.With(skin.palette);
    };

    // Parts are placed around the bare block; the margins are added when the frame is sized.
    const Vec2 block = frame->baseSize;
    // With a block of 3 by 3 and margins of 0.45, top is 1.725, middle 0.225 and strapX 0.525. At
    // that size the frame pushes the pockets down by 0.225, to 0, which is its middle, and the
    // straps out by 0.225, to 0.75, which is a quarter of the block. A change to these sums has to
    // be matched in ScalableBag::PushOf.
    const float top = (block.y + frame->margins.y) / 2;
    const float middle = top - block.y / 2;
    const float strapX = block.x / 4 - frame->margins.x / 2;
    root.Holds({
        Part("Shadow", leather("frame"), kShadowOrder, block)
            .At(0, top - 0.07f)
            .Tint(kBlack.WithAlpha(0.25f))
            .As(frame->spritesToScale),
        Part("LeftPocket", leather("pocket"), kPocketOrder)
            .At(-block.x / 2 + 0.1f, middle)
            .As(frame->partsToPushLeft)
            .As(frame->partsToPushDownByHalf),
        Part("RightPocket", leather("pocket"), kPocketOrder)
            .At(block.x / 2 - 0.1f, middle)
            .Scale(-1, 1)
            .As(frame->partsToPushRight)
            .As(frame->partsToPushDownByHalf),
        Part("Leather", leather("frame"), kFrameOrder, block).At(0, top).As(frame->spritesToScale),
        Part("LeftStrap", leather("strap"), kStitchesOrder).At(-strapX, top).As(frame->partsToPushLeftByHalf),
        Part("RightStrap", leather("strap"), kStitchesOrder).At(strapX, top).As(frame->partsToPushRightByHalf),
    });
    root.object->KeepAcrossScenes();
    return frame;
}

}  // namespace zolvane
