/*
 * Builds the battlefield's object trees in code: a level's scenery and spawn points, the manager
 * that holds a level beside its duel stripes, and the two kinds of chest. BuildBattlefieldTemplate
 * loads the data file, finds the world and light whose names together make the requested one, and
 * passes them to BuildBattlefield, which also builds the chests that the level clones for its
 * walks. As() ties the node just described to a field of the component, so such a field can be
 * used only after its chain has run.
 */
#include "battle/field/chests.h"
#include "battle/field/level.h"
#include "battle/field/level_manager.h"
#include "battle/field/parallax_element.h"
#include "battle/fighters/agent.h"
#include "foundation/content/content_builders.h"
#include "foundation/content/game_assets.h"
#include "foundation/effects/effects.h"
#include "foundation/services/fx.h"
#include "foundation/sorting_layers.h"

namespace zolvane {

namespace {

// The stage, in world units.
constexpr float kHorizon = 4.25f;
// The line that spawn points and chest holders share, 0.87 below the horizon.
constexpr float kPathY = 3.38f;
constexpr float kHeroX = -1.57f;
/// Off screen at the widest view, for the widest boss.
constexpr float kEntranceX = 3.55f;
// A chest rides 2.8 units, from 3.55 to 0.75, and stops 2.32 to the right of the hero.
constexpr float kRewardX = 0.75f;
/// In PvP the two heroes are moved half a unit of this parent apart, each into its own lane.
constexpr float kSpawnsScale = 0.5f;

/// One of the lights that every world is drawn in.
struct Light {
    /// Of the world's pictures; empty for daylight.
    std::string variant;
    Color colorFilter;

    JSON_FIELDS(variant, colorFilter);
};

// BuildBattlefield asks the folder for four pictures, sky, ground, near and far, each in the
// variant of the chosen light.
struct World {
    /// Under assets/art.
    std::string folder;
    std::string musicName;

    JSON_FIELDS(folder, musicName);
};

/// assets/data/battlefields.json. A battlefield's name is a world's followed by a light's.
struct Battlefields {
    // The three speeds are shared by all worlds. Chests ride on the ground layer, so groundSpeed
    // also decides how long a walk between waves lasts.
    float groundSpeed = 0;
    float nearSpeed = 0;
    float farSpeed = 0;
    OrderedMap<std::string, Light> lights;
    OrderedMap<std::string, World> worlds;

    JSON_FIELDS(groundSpeed, nearSpeed, farSpeed, lights, worlds);
};

Node ParallaxLayer(std::string name, const std::string& sprite, float speed, int order) {
    const float tileWidth = Sprite(sprite).Size().x / kPixelsPerUnit;
    return Node(std::move(name))
        .At(0, kHorizon)
        .With<ParallaxElement>([&](ParallaxElement& layer) { layer.parallaxSpeed = speed; })
        .Holds({
            WorldSprite("Tile", sprite).Sorted(layers::kScenery, order),
            WorldSprite("Tile", sprite).At(tileWidth - 0.01f, 0).Sorted(layers::kScenery, order),
        });
}

// Undoes the parent's scale, so that x is given in world units and fighters come out at
// kFighterScale. For the hero, -1.57 / 0.5 gives a local x of -3.14, which the parent halves
// again; the scale of 1/3 likewise ends up as 1/6.
Node SpawnPoint(std::string name, float x) {
    return Node(std::move(name)).At(x / kSpawnsScale, 0).Scale(kFighterScale / kSpawnsScale);
}

Ref<Level> BuildBattlefield(const std::string& name, const Battlefields& data, const World& world, const Light& light) {
    // A light with the variant "dusk" turns "ground" into "folder/ground@dusk"; an empty variant
    // gives plain "folder/ground".
    const auto picture = [&](std::string_view layer) {
        return fmt::format("{}/{}{}{}", world.folder, layer, light.variant.empty() ? "" : "@", light.variant);
    };
    // Places the flipped copy under the ground. For pictures hung by their top edge, a depth of 3
    // spans 4.25 down to 1.25; the copy's origin is at -1.73 and it reaches up to 1.27, which
    // hides the seam by 0.02.
    const float groundDepth = Sprite(picture("ground")).Size().y / kPixelsPerUnit;

    const Node root(name);
    const auto level = root.Add<Level>();
    level->colorFilter = light.colorFilter;
    level->musicName = world.musicName;
    // Ground has to stay the first of the three parallax layers: Level takes parallax.at(0) as the
    // parent of its chests. The sorting orders, not this sequence, decide what is drawn in front.
    root.Holds({
        // A little larger than the view, which shakes.
        WorldSprite("Sky", picture("sky")).At(0, kHorizon).Scale(1.12f).Sorted(layers::kScenery, 0),
        // Only seen while a duel lifts the battlefield.
        WorldSprite("Foreground", picture("ground"))
            .At(0, kHorizon - 2 * groundDepth + 0.02f)
            .Scale(1.12f, -1)
            .Sorted(layers::kScenery, 1),
        ParallaxLayer("Ground", picture("ground"), data.groundSpeed, 4).As(level->parallax),
        ParallaxLayer("Near", picture("near"), data.nearSpeed, 3).As(level->parallax),
        ParallaxLayer("Far", picture("far"), data.farSpeed, 2).As(level->parallax),
        Node("Spawns")
            .At(0, kPathY)
            .Scale(kSpawnsScale)
            .Holds({
                SpawnPoint("heroSpawn", kHeroX).As(level->heroSpawn),
                SpawnPoint("enemiesSpawn", kEntranceX).As(level->enemiesSpawn),
            }),
        Node("HolderChest").At(kEntranceX, kPathY).As(level->holderChest),
        Node("HolderReward").At(kRewardX, kPathY).As(level->holderReward),
    });
    level->chestPrefab = BuildChestBattle();
    level->shopPrefab = BuildShopBattle();
    // The two chests are trees of their own, not children of the root, so each has to be kept
    // separately or the level would lose what it clones from.
    for (const Ref<Object>& tree : {root.object, level->chestPrefab->object, level->shopPrefab->object}) {
        tree->KeepAcrossScenes();
    }
    return level;
}

Node PropShadow() {
    return WorldSprite("Shadow", "fx/shadow").At(0, 0.02f).Scale(1.25f).Sorted(layers::kBattlefield, -2);
}

Node DuelStripe(float x, float y) {
    return WorldSprite("DuelStripe", "battle/duel_stripe").At(x, y).Sorted(layers::kEffects, 100);
}

}  // namespace

// Tries each world with each light, so "Forest" and "Night" answer to "ForestNight". If two pairs
// spell the same name, the first in the data's order wins. An unknown name throws.
Ref<Level> BuildBattlefieldTemplate(const std::string& name) {
    const auto data = LoadData<Battlefields>("data/battlefields");
    for (const auto& [worldName, world] : data.worlds) {
        for (const auto& [lightName, light] : data.lights) {
            if (worldName + lightName == name) return BuildBattlefield(name, data, world, light);
        }
    }
    throw std::invalid_argument("No battlefield is named " + name);
}

Ref<LevelManager> BuildLevelManager() {
    // The stripes are the manager's siblings, so that they stay put while the battlefield zooms between them.
    const Node root("Battlefield");
    const Node stage("LevelManager");
    const auto manager = stage.Add<LevelManager>();
    // The order of the stripes matters: LevelManager pairs them with their saved positions by
    // index, and ties the end of a duel to the first. They wait at x -7 and 7, on opposite sides.
    root.Holds({stage, DuelStripe(-7, 6.15f).As(manager->duelStripes), DuelStripe(7, 2.75f).As(manager->duelStripes)});
    return manager;
}

Ref<ChestBattle> BuildChestBattle() {
    const Node root("Chest");
    const auto chest = root.Add<ChestBattle>();
    chest->spriteBase = Sprite("props/chest_wood");
    chest->spriteLucky = Sprite("props/chest_lucky");
    chest->spriteGift = Sprite("props/chest_gift");
    chest->spriteScale = Sprite("props/chest_scale");
    chest->spriteShop = Sprite("props/chest_shop");
    chest->spriteShopLucky = Sprite("props/chest_shop_lucky");
    root.With<SortingGroup>().Sorted(layers::kBattlefield).As(chest->sortingGroup);
    // The box is larger than the chest of about 0.9 units, to be easier to hit: it is 1.2 wide and
    // runs from 0.15 below the feet to 0.95 above them.
    root.With<BoxCollider>([](BoxCollider& box) {
        box.size = {1.2f, 1.1f};
        box.offset = {0, 0.4f};
    });
    root.Holds({
        PropShadow(),
        WorldSprite("Sprite", "props/chest_wood").Sorted(layers::kEffects).As(chest->spriteRenderer),
        Node(Effects::Template("battle_chest_rare")).At(0, 0.38f).Inactive().As(chest->fxRare),
    });
    return chest;
}

Ref<ShopBattle> BuildShopBattle() {
    const Node root("ShopChest");
    const auto shop = root.Add<ShopBattle>();
    shop->spriteChest = Sprite("props/chest_wood");
    shop->spriteChestOpen = Sprite("props/chest_shop@open");
    root.Holds({
        PropShadow(),
        Node("Body").Holds(
            {WorldSprite("Sprite", "props/chest_shop").Sorted(layers::kBattlefield).As(shop->spriteRenderer)}),
        Node("OpenFX").At(0, 0.5f).With<FX>().As(shop->openSpriteFX),
    });
    // openSpriteFX is filled in by the Holds call above, so its effect can't be set any earlier.
    shop->openSpriteFX->fxPrefab = GameAssets::Effect("battle_chest_open");
    return shop;
}

}  // namespace zolvane
