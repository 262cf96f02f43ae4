/*
 * Turns an enemy's world sprites into canvas images. The painted part of the body sprite is
 * measured in pixels and converted to world units, and a scale in canvas units per world unit then
 * sets the size and place of body and wings alike. Transparent margins therefore affect neither
 * the fit nor the centring. The pixel bounds and the tallest ordinary height are kept after their
 * first use, as both are costly to find.
 */
#include "ui_ingame/bars/enemy_icon_ui.h"

#include "battle/fighters/enemy.h"
#include "battle/fighters/gaits/gaits.h"
#include "battle/fighters/kinds/enemy_flier.h"
#include "engine/render/artwork.h"
#include "foundation/boot/r.h"
#include "foundation/content/game_settings.h"

namespace zolvane {
namespace {

/// The one flier whose near wing covers its body.
constexpr char kSeagull[] = "Seagull";

/// The painted part of a sprite, in its pixels from its pivot.
Rect MeasureOpaqueBounds(Sprite sprite) {
    constexpr float kPixelsPerSample = 4;
    constexpr int kFaintestAlpha = 32;
    const Vec2 size = sprite.Size();
    const Bitmap bitmap =
        sprite.GetArtwork()->Rasterize(CeilToInt(size.x / kPixelsPerSample), CeilToInt(size.y / kPixelsPerSample));

    // Starts inside out, so the first painted sample sets both corners. If none is found it stays
    // empty, and the whole sprite counts as painted.
    Rect painted{Vec2(bitmap.width, bitmap.height), Vec2(0)};
    for (int row = 0; row < bitmap.height; ++row) {
        for (int column = 0; column < bitmap.width; ++column) {
            if (bitmap.At(column, row).a < kFaintestAlpha) continue;
            // Bitmap rows run from the top down while sprite coordinates run upwards, so the row
            // is flipped.
            const Vec2 corner(column, bitmap.height - 1 - row);
            painted.min = {std::min(painted.min.x, corner.x), std::min(painted.min.y, corner.y)};
            painted.max = {std::max(painted.max.x, corner.x + 1), std::max(painted.max.y, corner.y + 1)};
        }
    }
    // Rounding up makes a sample slightly smaller than 4 pixels for some sizes: a width of 101
    // gives 26 samples of about 3.88 pixels.
    const Vec2 sample = size / Vec2(bitmap.width, bitmap.height);
    const Vec2 pivot = sprite.Pivot() * size;
    return painted.Empty() ? Rect{-pivot, size - pivot}
                           : Rect{painted.min * sample - pivot, painted.max * sample - pivot};
}

Rect GetOpaqueBounds(Sprite sprite) {
    static std::map<std::string, Rect> opaqueBoundsCache;
    // The key is the sprite's name, so sprites of the same name share one result and only the
    // first is rasterized.
    const auto [entry, isNew] = opaqueBoundsCache.try_emplace(sprite.Name());
    if (isNew) entry->second = MeasureOpaqueBounds(sprite);
    return entry->second;
}

/// World units to a pixel of the renderer's sprite.
Vec2 PixelSize(const SpriteRenderer& renderer) {
    const Vec3 scale = renderer.object->WorldScale();
    // A mirrored sprite has a negative scale; without the absolute value its bounds would swap
    // their minimum and maximum.
    return Vec2(std::abs(scale.x), std::abs(scale.y)) / renderer.pixelsPerUnit;
}

/// In world units.
struct BodyMetrics {
    Ref<SpriteRenderer> renderer;
    /// The painted body, from the sprite's pivot.
    Rect bounds;
    /// The gap between the body and the ground.
    float altitude = 0;
};

BodyMetrics GetMetrics(Ref<Enemy> enemy) {
    const Ref<SpriteRenderer> renderer = enemy->refHolder->spriteRenderer;
    const Rect pixels = GetOpaqueBounds(renderer->sprite);
    BodyMetrics metrics{renderer, {pixels.min * PixelSize(*renderer), pixels.max * PixelSize(*renderer)}};
    if (enemy.As<EnemyFlier>()) {
        const Ref<Object> ground = enemy->refHolder->shadow ? enemy->refHolder->shadow->object : enemy->object;
        // With the sprite's pivot at height 2, its lowest painted point 0.4 below that and the
        // ground at 0.5, the altitude is 1.1. A body that reaches below the ground counts as 0.
        metrics.altitude = std::max(0.0f, renderer->object->Position().y + metrics.bounds.min.y - ground->Position().y);
    }
    return metrics;
}

float TallestNonBossHeight() {
    static float tallestNonBossHeight = 0;
    // 0 means not measured yet. The first call goes through the enemies of all levels, so the game
    // settings must be loaded by then.
    if (tallestNonBossHeight > 0) return tallestNonBossHeight;
    for (const Shared<NewLevelData>& level : R::get->GS->levels) {
        for (const Ref<Enemy>& enemy : level->GetEnemiesInLevel()) {
            if (enemy->type == EnemyType::Boss) continue;
            tallestNonBossHeight = std::max(tallestNonBossHeight, EnemyIconUI::GetVisualSize(enemy).y);
        }
    }
    return tallestNonBossHeight;
}

void StandAt(Ref<Object> object, Vec2 pivot, Vec2 position) {
    constexpr Vec2 kBottomCentre{0.5f, 0};
    object->SetAnchors(kBottomCentre, kBottomCentre);
    object->SetPivot(pivot);
    object->SetAnchoredPosition(position);
}

void PlaceImage(Ref<Image> image, const SpriteRenderer& source, Vec2 pivotPosition, float uiPerWorldUnit) {
    image->sprite = source.sprite;
    image->preserveAspect = false;
    // The image takes over the sprite's own pivot, so a position computed for that pivot can be
    // used as it is, measured from the middle of the rectangle's lower edge.
    StandAt(image->object, source.sprite.Pivot(), pivotPosition);
    image->object->SetSize(source.sprite.Size() * PixelSize(source) * uiPerWorldUnit);
}

void PlaceWing(Ref<Image> image, const SpriteRenderer& wing, const Object& body, Vec2 bodyPivot, float uiPerWorldUnit) {
    const Vec2 offset(wing.object->Position() - body.Position());
    // The wing keeps its distance from the body, scaled like everything else; its rotation below
    // is likewise relative to the body's.
    PlaceImage(image, wing, bodyPivot + offset * uiPerWorldUnit, uiPerWorldUnit);
    image->object->SetLocalRotation({0, 0, wing.object->Rotation().z - body.Rotation().z});
}

}  // namespace

Vec2 EnemyIconUI::GetVisualSize(Ref<Enemy> enemy) {
    const BodyMetrics metrics = GetMetrics(enemy);
    // The hover gap counts towards the height, so a flier is scaled to fit together with the space
    // beneath it. GetBodyArea leaves the gap out.
    return {metrics.bounds.Width(), metrics.altitude + metrics.bounds.Height()};
}

float EnemyIconUI::GetBodyArea(Ref<Enemy> enemy) {
    const Rect bounds = GetMetrics(enemy).bounds;
    return bounds.Width() * bounds.Height();
}

float EnemyIconUI::ScaleThatFits(Ref<Enemy> enemy) const {
    const Vec2 scale = object->Size() / GetVisualSize(enemy);
    return std::min(scale.x, scale.y);
}

void EnemyIconUI::Setup(Ref<Enemy> enemy) {
    Setup(enemy, ScaleThatFits(enemy));
}

void EnemyIconUI::SetupCommonScale(Ref<Enemy> enemy) {
    // In a rectangle 200 by 150 with a tallest height of 3, the common scale is 50: an enemy 1 by
    // 1 is drawn 50 tall, while one 2 by 5 drops to 30 to fit.
    Setup(enemy, std::min(object->Size().y / TallestNonBossHeight(), ScaleThatFits(enemy)));
}

void EnemyIconUI::Setup(Ref<Enemy> enemy, float uiPerWorldUnit) {
    const BodyMetrics metrics = GetMetrics(enemy);
    // Shifts the pivot so that the painted body is centred and its lowest point stands at the
    // altitude. For bounds from (-1, -0.5) to (3, 1.5), altitude 0.25 and scale 100, the pivot
    // lands at (-100, 75) and the body's lower edge at 25.
    const Vec2 bodyPivot = Vec2(-metrics.bounds.Center().x, metrics.altitude - metrics.bounds.min.y) * uiPerWorldUnit;
    PlaceImage(body, *metrics.renderer, bodyPivot, uiPerWorldUnit);
    PlaceWings(enemy, bodyPivot, uiPerWorldUnit);
    // Each setup hides the shadow, so ShowShadow has to be called afterwards.
    if (shadow) shadow->object->SetActive(false);
}

void EnemyIconUI::PlaceWings(Ref<Enemy> enemy, Vec2 bodyPivot, float uiPerWorldUnit) {
    const Ref<FlyingSlimeAnimation> flight = enemy->enemyAnimation.As<FlyingSlimeAnimation>();
    const bool hasWings = enemy.As<EnemyFlier>() && flight && flight->wings.size() > 1;
    // Also switches the wings off, so an icon reused for an enemy without them does not keep the
    // last one's.
    wingBehind->object->SetActive(hasWings);
    wingTop->object->SetActive(hasWings);
    if (!hasWings) return;

    const Object& bodyObject = *enemy->refHolder->spriteRenderer->object;
    // Wing 0 goes behind and wing 1 on top. The later sibling is drawn over the earlier, so the
    // last step puts the body over both wings, except for the Seagull, whose top wing covers it.
    PlaceWing(wingBehind, *flight->wings.at(0), bodyObject, bodyPivot, uiPerWorldUnit);
    PlaceWing(wingTop, *flight->wings.at(1), bodyObject, bodyPivot, uiPerWorldUnit);
    (enemy->typeID == kSeagull ? wingTop : body)->object->SetAsLastSibling();
}

void EnemyIconUI::ShowShadow(float offsetY) {
    if (!shadow) return;
    shadow->object->SetActive(true);
    StandAt(shadow->object, {0.5f, 0.5f}, {0, offsetY});
    shadow->object->SetAsFirstSibling();
}

}  // namespace zolvane
