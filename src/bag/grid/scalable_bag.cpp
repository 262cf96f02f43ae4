#include "bag/grid/scalable_bag.h"

#include "bag/grid/bag.h"
#include "battle/run/run_context.h"
#include "ui_ingame/cards/menu_cards.h"

namespace zolvane {

namespace {

constexpr float kResizeSeconds = 0.2f;
/// The middle cell of the smallest bag.
const Vec2 kGridCenter{3, 2};
/// The rows of the smallest bag, which the stat cards stand over at rest.
constexpr float kBaseRows = 3;
/// The room that the player's bag has between the stat cards and the loot.
constexpr float kRoomHeight = 4.05f;
constexpr float kRoomHeightAboveShop = 3.6f;
/// How far a pocket sticks out of the frame, with a little air beside it.
constexpr float kPocketReach = 0.27f;

}  // namespace

void ScalableBag::SetSize(int width, int height, bool instant) {
    const Vec2 center = kGridCenter + Vec2(bagExpansionOffset.x, bagExpansionOffset.y) / 2.0f;
    Wrap(Vec2(width, height), center, instant);
}

void ScalableBag::Preview(const Rect& cells) {
    Wrap(cells.Size() + 1.0f, cells.Center(), false);
}

void ScalableBag::Wrap(Vec2 size, Vec2 center, bool instant) {
    EnsureInitialized();
    Tweens(this).Kill();
    if (instant) {
        ApplyScaling(size, center);
    } else {
        TweenApplyScaling(size, center);
    }
    if (originatingBag->IsPlayers() && !run::IsPvp()) MoveStatCards(size);
}

void ScalableBag::EnsureInitialized() {
    if (std::exchange(initialized, true)) return;
    currentSize = baseSize;
    for (const auto* parts : {&partsToPushLeft, &partsToPushRight, &partsToPushDown, &partsToPushLeftByHalf,
                              &partsToPushRightByHalf, &partsToPushDownByHalf}) {
        for (const auto& part : *parts) originalPositions.emplace(part, part->LocalPosition());
    }
    for (const auto* sprites : {&spritesToScale, &spritesToScaleOnlyHorizontally, &spritesToScaleOnlyVertically}) {
        for (const auto& sprite : *sprites) originalSpriteSizes.emplace(sprite, sprite->size.value());
    }
}

void ScalableBag::TweenApplyScaling(Vec2 size, Vec2 center) {
    const bool grows = currentSize.x < size.x || currentSize.y < size.y;
    Tween::Value(this, 0, 1, kResizeSeconds,
                 [this, size, center, fromSize = currentSize, fromCenter = currentCenter](float t) {
                     ApplyScaling(fromSize + (size - fromSize) * t, fromCenter + (center - fromCenter) * t);
                 })
        .Eased(grows ? Ease::OutBack : Ease::InBack);
}

void ScalableBag::ApplyScaling(Vec2 size, Vec2 center) {
    currentSize = size;
    currentCenter = center;
    const Vec2 growth = size - baseSize;
    const auto stretch = [&](const std::vector<Ref<SpriteRenderer>>& sprites, Vec2 axes) {
        for (const auto& sprite : sprites) sprite->size = originalSpriteSizes.at(sprite) + (growth + margins) * axes;
    };
    stretch(spritesToScale, {1, 1});
    stretch(spritesToScaleOnlyHorizontally, {1, 0});
    stretch(spritesToScaleOnlyVertically, {0, 1});
    for (const auto& [part, position] : originalPositions)
        part->SetLocalPosition(position + Vec3(PushOf(part, growth), 0));
    object->SetLocalY(growth.y / 2);

    // Items keep their place on the grid however the block grows, which is what their saved positions rely on.
    originatingBag->slotsCont->SetLocalPosition(Vec3(-center, 0));
    originatingBag->itemsCont->SetLocalPosition(Vec3(-center + Vec2(1.5f - margins.x / 2, 0.5f), 0));
    if (originatingBag->IsPlayers()) originatingBag->object->SetLocalScale(ScaleToFit(size));
}

Vec2 ScalableBag::PushOf(Ref<Object> part, Vec2 growth) const {
    const Vec2 full = growth + margins;
    Vec2 push;
    if (Contains(partsToPushLeft, part)) push.x = -full.x / 2;
    if (Contains(partsToPushRight, part)) push.x = full.x / 2;
    if (Contains(partsToPushLeftByHalf, part)) push.x = -growth.x / 4 - margins.x / 2;
    if (Contains(partsToPushRightByHalf, part)) push.x = growth.x / 4 + margins.x / 2;
    if (Contains(partsToPushDown, part)) push.y = -full.y;
    if (Contains(partsToPushDownByHalf, part)) push.y = -full.y / 2;
    return push;
}

float ScalableBag::ScaleToFit(Vec2 size) const {
    // By the narrowest screen, as the window may be resized at any time.
    const Vec2 room{Screen::kMinWidth / kPixelsPerUnit, run::LootHasPrices() ? kRoomHeightAboveShop : kRoomHeight};
    const Vec2 ratio = room / (size + margins + Vec2(2 * kPocketReach, 0));
    return std::min({1.0f, ratio.x, ratio.y});
}

void ScalableBag::MoveStatCards(Vec2 size) const {
    const float rise = (size.y - kBaseRows) / 2;
    // The paid shop pushes the bag up while it is open, offers left or not.
    const bool raised = run::IsPaidStory() && originatingBag->object->Position().y > 0;
    const float y = raised ? rise * 0.7f + 1.25f : rise * 0.66f;
    run::StatCards()->TweenToWorldY(y, kResizeSeconds).Eased(Ease::OutBack);
}

}  // namespace zolvane
