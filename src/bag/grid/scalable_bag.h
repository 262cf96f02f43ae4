#pragma once

#include "foundation/prelude.h"
#include "foundation/save/run_save.h"

namespace zolvane {

class Bag;

/// The bag's frame. It stretches its sliced sprites and pushes its ornaments out to wrap the active block, keeps that
/// block centred, and shrinks the player's bag when it would no longer fit its place on the screen. The frame hangs
/// from its top edge, so parts are only ever pushed sideways or down.
class ScalableBag : public Component {
public:
    std::vector<Ref<SpriteRenderer>> spritesToScale;
    std::vector<Ref<SpriteRenderer>> spritesToScaleOnlyHorizontally;
    std::vector<Ref<SpriteRenderer>> spritesToScaleOnlyVertically;
    std::vector<Ref<Object>> partsToPushLeft;
    std::vector<Ref<Object>> partsToPushRight;
    std::vector<Ref<Object>> partsToPushLeftByHalf;
    std::vector<Ref<Object>> partsToPushRightByHalf;
    std::vector<Ref<Object>> partsToPushDown;
    std::vector<Ref<Object>> partsToPushDownByHalf;
    /// The block, in cells, that the sizes and positions of the parts are given for.
    Vec2 baseSize{3, 3};
    /// What the frame adds around the block.
    Vec2 margins{0.45f, 0.45f};

    Ref<Bag> originatingBag;
    Vec2 currentSize;
    /// The cells that the block has grown by to the right and upwards, less those to the left and downwards.
    Vec2Int bagExpansionOffset;

    void Init(Ref<Bag> bag) { originatingBag = bag; }
    void SetSize(int width, int height, bool instant);
    /// Wraps the cells from one corner to the other, until the next SetSize.
    void Preview(const Rect& cells);

private:
    void EnsureInitialized();
    /// `center` is a point of the grid.
    void Wrap(Vec2 size, Vec2 center, bool instant);
    void ApplyScaling(Vec2 size, Vec2 center);
    void TweenApplyScaling(Vec2 size, Vec2 center);
    Vec2 PushOf(Ref<Object> part, Vec2 growth) const;
    float ScaleToFit(Vec2 size) const;
    void MoveStatCards(Vec2 size) const;

    OrderedMap<Ref<Object>, Vec3> originalPositions;
    OrderedMap<Ref<SpriteRenderer>, Vec2> originalSpriteSizes;
    Vec2 currentCenter;
    bool initialized = false;
};

}  // namespace zolvane
