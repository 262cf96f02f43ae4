/*
 * Turns the entries of the enemy data file into finished enemy templates. Reading comes first:
 * each entry's kind picks a typed reader from kKinds, which parses the entry and keeps it in a
 * closure. BuildEnemyTemplates then runs the closures, and for each a Builder puts the kind, gait
 * and reference holder on one root, hangs the common parts below it, lets the kind equip itself
 * and keeps the tree across scenes. As reading creates no objects, the global settings can be
 * loaded from the same file without building an enemy.
 */
#include "bag/combat/throwable.h"
#include "battle/fighters/enemies_global_settings.h"
#include "battle/fighters/enemy_build.h"
#include "battle/fighters/gaits/gaits.h"
#include "battle/fighters/kinds/enemy_bomber.h"
#include "battle/fighters/kinds/enemy_boss.h"
#include "battle/fighters/kinds/enemy_flier.h"
#include "battle/fighters/kinds/enemy_invisible.h"
#include "battle/fighters/kinds/enemy_ninja.h"
#include "battle/fighters/kinds/enemy_skeleton.h"
#include "battle/fighters/kinds/enemy_tunneler.h"
#include "foundation/content/content_builders.h"
#include "foundation/content/game_assets.h"
#include "foundation/effects/effects.h"
#include "foundation/services/fx.h"
#include "foundation/sorting_layers.h"
#include "ui_ingame/bars/enemy_ui.h"

namespace zolvane {

// An enemy's tree. Its root is in the units of its spawn point, in which its hops and lunges are tuned:
//
//     Slime            the kind, the gait, the reference holder
//       Visual         all that goes at its death
//         Shadow
//         Figure       sorted as one: the body, and what covers it
//         Status       in world units: the effects that last
//       Anchors        in world units: its bar, its hit point, the effects that it leaves behind

namespace {

// Turns world units into the root's own: were the fighter scale 0.5, a point 1 unit up would be 2
// up in the root. It also scales the status and anchor nodes, so that their children can be placed
// in world units.
constexpr float kLocalPerWorld = 1 / kFighterScale;
/// The height that the overlays and effects are drawn for.
constexpr float kUsualHeight = 0.62f;

/// The members of an entry of assets/data/enemies.json that every kind has; docs/enemies-and-levels.md describes them
/// all. A kind's own follow them (Enemy::Entry).
struct Look {
    std::string typeID;
    std::string kind;
    std::string gait;
    EnemyType type = EnemyType::Base;
    std::string nameKey;
    std::string enemySoundName;
    std::string sprite;
    // Of the pictures: 2 draws the body twice as large. The overlays and effects follow the height
    // instead.
    float scale = 1;
    // In world units, from the feet and without the hover. It sizes the overlays and places the
    // bar.
    float height = kUsualHeight;
    float shadowWidth = 0;
    // This point and the hat's are given as if the enemy stood on the ground; Lifted adds the
    // hover.
    Vec2 targetForHit;
    Vec2 hat;
    /// For a winged gait.
    float hoverHeight = 0;
    // Read by the build only when the gait is a FlyingSlimeAnimation.
    float wingFlapTime = 0;

    JSON_FIELDS(typeID, kind, gait, type, nameKey, enemySoundName, sprite, scale, height, shadowWidth, targetForHit,
                hat, hoverHeight, wingFlapTime);

    // A height of 0.93 gives 1.5, so an ice block is drawn half as large again.
    float Size() const { return height / kUsualHeight; }
    // With a hover of 0.5, a point at 0.3 goes to 0.8.
    Vec2 Lifted(Vec2 point) const { return point + Vec2(0, hoverHeight); }
};

/// The whole entry of one kind.
template <class Kind>
struct KindLook : Look, Kind::Entry {
    // Hides the Fields of both bases, so each is called by its full name. The kind's own members
    // are read from the same JSON object as the common ones.
    template <class Archive>
    void Fields(Archive& archive) {
        Look::Fields(archive);
        Kind::Entry::Fields(archive);
    }
};

// Declared ahead because ReadKind names it, while its definition needs Builder, further down.
template <class Kind>
Ref<Enemy> Build(const KindLook<Kind>& look);

/// An entry, read for the kind that it names, to be built once the templates are wanted.
struct Template {
    // Can be run more than once; each run builds a separate tree.
    std::function<Ref<Enemy>()> build;
};

// Parses at once, so that a bad entry shows up at reading, and the closure holds the result by
// value, as the reader need not last until the build.
template <class Kind>
std::function<Ref<Enemy>()> ReadKind(const JsonReader& in) {
    return [look = in.As<KindLook<Kind>>()] { return Build<Kind>(look); };
}

// Each kind is one line here, and declares its own members and parts beside its class (Enemy::Entry, Enemy::Equip).
const OrderedMap<std::string, std::function<Ref<Enemy>()> (*)(const JsonReader&)> kKinds{
    {"EnemyBrawler", ReadKind<EnemyBrawler>},   {"EnemyRanger", ReadKind<EnemyRanger>},
    {"EnemyShooter", ReadKind<EnemyShooter>},   {"EnemyFreezer", ReadKind<EnemyFreezer>},
    {"EnemyBoss", ReadKind<EnemyBoss>},         {"EnemyBomber", ReadKind<EnemyBomber>},
    {"EnemyFlier", ReadKind<EnemyFlier>},       {"EnemyInvisible", ReadKind<EnemyInvisible>},
    {"EnemyNinja", ReadKind<EnemyNinja>},       {"EnemySkeleton", ReadKind<EnemySkeleton>},
    {"EnemyTunneler", ReadKind<EnemyTunneler>},
};

// The kind is read on its own first, because it decides which type the whole entry is then parsed
// as.
void ReadJson(const JsonReader& in, Template& entry) {
    const JsonReader kind = in.Member("kind");
    const auto read = kKinds.find(kind.As<std::string>());
    // Fail must not return, as the next line uses what was found.
    if (read == kKinds.end()) kind.Fail("not a kind of enemy");
    entry.build = read->second(in);
}

struct EnemiesFile {
    EnemiesGlobalSettings enemiesGlobalSettings;
    std::vector<Template> templates;

    JSON_FIELDS(enemiesGlobalSettings, templates);
};

// Gives each gait a plain function of the same signature, returning the base type, so that one
// table can hold them all.
template <class Base, class Kind>
Ref<Base> AddTo(const Node& root) {
    return root.Add<Kind>();
}

Ref<EnemyAnimation> AddGait(const Node& root, const std::string& gait) {
    static const OrderedMap<std::string, Ref<EnemyAnimation> (*)(const Node&)> gaits{
        {"SlimeAnimation", AddTo<EnemyAnimation, SlimeAnimation>},
        {"ZombieAnimation", AddTo<EnemyAnimation, ZombieAnimation>},
        {"FlyingSlimeAnimation", AddTo<EnemyAnimation, FlyingSlimeAnimation>},
        {"EnemyTunnelerAnimation", AddTo<EnemyAnimation, EnemyTunnelerAnimation>},
    };
    // The name has to be one of the keys above.
    return gaits.at(gait)(root);
}

/// Builds the tree of one enemy.
class Builder {
public:
    // Takes the hit point already lifted by the hover, so what is placed on the middle sits on a
    // winged body too.
    explicit Builder(const Look& look)
        : look(look), root(look.typeID), parts(look.type, look.scale, look.Size(), look.Lifted(look.targetForHit)) {}

    // The order matters: the common parts look at the gait and write into the enemy and its
    // holder, and Equip comes after them because a kind adds to what they built.
    template <class Kind>
    Ref<Enemy> Build(const KindLook<Kind>& kindLook) {
        const Ref<Kind> kind = root.Add<Kind>();
        enemy = kind;
        enemy->typeID = look.typeID;
        enemy->type = look.type;
        enemy->nameKey = look.nameKey;
        enemy->enemySoundName = look.enemySoundName;
        enemy->picture = Sprite(look.sprite);
        // Comes before the common parts, as Body asks which gait this is.
        enemy->enemyAnimation = AddGait(root, look.gait);
        enemy->refHolder = root.Add<EnemyRefHolder>();
        BuildCommonParts(*enemy->refHolder);
        kind->Equip(kindLook, parts);
        EnemyBuild::Kept(root);
        return enemy;
    }

private:
    /// A winged body is one part of its picture, with the wings as its children.
    Node Body() const {
        // Null for the other gaits, whose body is a single picture at the feet.
        const auto gait = enemy->enemyAnimation.As<FlyingSlimeAnimation>();
        if (!gait) return EnemyBuild::Picture("Body", look.sprite, look.scale, {}, 1);

        // A temporary holder that lets the rig lay out its parts at hover height. The parts that
        // stay are moved out of it below.
        const Node assembly = Node("Assembly").At(0, look.hoverHeight * kLocalPerWorld);
        const auto rig = assembly.Add<Rig>();
        rig->sorting = {layers::kBattlefield, 0};
        // The same sum as in EnemyBuild::Picture, so a winged body is drawn at the same size as a
        // plain one.
        rig->pixelsPerUnit = kPixelsPerUnit * kFighterScale / look.scale;
        rig->SetPicture(enemy->picture);
        const Ref<Object> body = rig->Part("body");
        for (const Ref<Object>& wing : {rig->Part("wingBack"), rig->Part("wingFront")}) {
            // The wings hang from the body, to move with it, and keep the place that the rig gave
            // them.
            wing->SetParent(body, Keep::World);
            gait->wings.push_back(wing->Get<SpriteRenderer>());
        }
        gait->wingFlapTime = look.wingFlapTime;
        body->SetParent(parts.figure.object, Keep::World);
        // Only after the body, with its wings, has moved to the figure, or they would go too.
        assembly.object->Destroy();
        return body;
    }

    // Fills the holder as the tree is put together. Within the figure the drawing order rises from
    // the body at 1 through hat, shield and ice to the barrier at 7. Hat, ice and the body effects
    // start inactive, while shield and barrier do not.
    void BuildCommonParts(EnemyRefHolder& holder) {
        const Vec2 middle = parts.middle;
        const float size = look.Size();
        const Node body = Body().As(holder.spriteRenderer);
        // The hat is a child of the body, so its point must be counted from there: with the body
        // 0.5 up, a hat at 1.2 is placed at 0.7. A plain body is at zero and changes nothing.
        const Vec2 bodyOrigin = Vec2(body.object->LocalPosition()) * kFighterScale;
        body.Holds({
            EnemyBuild::Picture("Hat", "enemies/duel_hat", std::sqrt(size), look.Lifted(look.hat) - bodyOrigin, 4)
                .Inactive()
                .As(holder.hat),
        });

        // Both slots are made before the tree is, because the effects below are bound to them by
        // index: 0 is poison, 1 is burn.
        holder.dotFXs = {{DOTType::Poison, {}}, {DOTType::Burn, {}}};
        // Works back from the wanted width to a picture scale. The sprite is drawn 1.25 times as
        // wide as shadowWidth: 0.8 gives 1 unit.
        const float shadowScale = look.shadowWidth * kPixelsPerUnit / Sprite("fx/shadow").Size().x * 1.25f;
        root.Holds({
            Node("Visual")
                .As(holder.visual)
                .Holds({
                    EnemyBuild::Picture("Shadow", "fx/shadow", shadowScale, {0, 0.01f}, -2).As(holder.shadow),
                    parts.figure.With<SortingGroup>()
                        .Sorted(layers::kBattlefield)
                        .As(enemy->sortingGroup)
                        .Holds({
                            body,
                            EnemyBuild::Picture("Shield", "enemies/shield", std::sqrt(size) * 0.85f,
                                                middle + Vec2(-0.24f, -0.08f) * size, 5)
                                .As(holder.shieldCont),
                            EnemyBuild::Picture("Ice", "enemies/ice_block", size, look.Lifted({0, -0.03f}), 6)
                                .Inactive()
                                .As(holder.freezeCont),
                            EnemyBuild::Picture("Barrier", "enemies/barrier", size, middle, 7)
                                .As(holder.barrierSpriteRenderer),
                        }),
                    parts.status.Scale(kLocalPerWorld)
                        .Holds({
                            parts.BodyEffect("SlowFX", "battle_slow").As(holder.slowFX),
                            parts.BodyEffect("PoisonFX", "battle_poison").As(holder.dotFXs[0].fx),
                            parts.BodyEffect("BurnFX", "battle_burn").As(holder.dotFXs[1].fx),
                        }),
                }),
            parts.anchors.Scale(kLocalPerWorld)
                .Holds({
                    Node("TargetForHit").At(middle.x, middle.y).As(holder.targetForHit),
                    Node(BuildEnemyUI()).At(0, look.hoverHeight + look.height + 0.12f).As(enemy->ui),
                    parts.BodyEffect("DeathFX", "battle_death").As(holder.deathFX),
                    parts.BodyEffect("ShieldShatterFX", "battle_shield_shatter").As(holder.shieldShatterFX),
                    parts.BodyEffect("BarrierShatterFX", "battle_barrier_shatter").As(holder.barrierShatterFX),
                }),
        });
    }

    // Borrowed from the closure that runs the build, and must outlive the builder.
    const Look& look;
    const Node root;
    const EnemyBuild parts;
    // The kind under its base type, set at the start of Build; Body and BuildCommonParts rely on
    // it.
    Ref<Enemy> enemy;
};

// The look goes in twice: as the common part for the builder, and in its full type for the kind's
// Equip.
template <class Kind>
Ref<Enemy> Build(const KindLook<Kind>& look) {
    return Builder(look).Build<Kind>(look);
}

}  // namespace

// The fighter scale in the pixels per unit cancels the root's own, so scale and point both work
// out in world units. That holds for a parent in the root's units, such as the figure.
Node EnemyBuild::Picture(std::string name, std::string_view sprite, float scale, Vec2 at, int order) {
    return WorldSprite(std::move(name), sprite, kPixelsPerUnit * kFighterScale / scale)
        .At(at.x * kLocalPerWorld, at.y * kLocalPerWorld)
        .Sorted(layers::kBattlefield, order);
}

// The point is used as it is, so the parent should already be in world units, as the status and
// anchor nodes are.
Node EnemyBuild::Effect(std::string name, Ref<Object> prefab, Vec2 at) {
    return Node(std::move(name)).At(at.x, at.y).With<FX>([&](FX& fx) { fx.fxPrefab = prefab; });
}

Node EnemyBuild::BodyEffect(std::string name, const std::string& effect) const {
    // Base enemies share one prefab per effect, whatever their size. Elites and bosses each get a
    // template made at their own size, which then has to be kept across scenes.
    const bool usual = type == EnemyType::Base;
    return Effect(std::move(name), usual ? GameAssets::Effect(effect) : Kept(Effects::Template(effect, size)), middle)
        .Inactive();
}

Ref<Object> EnemyBuild::Kept(const Node& prefab) {
    prefab.object->KeepAcrossScenes();
    return prefab.object;
}

// Returns one template per entry, in the file's order. The built enemies hold copies of what they
// need, so the file's data can go after the loop.
std::vector<Ref<Enemy>> BuildEnemyTemplates() {
    std::vector<Ref<Enemy>> templates;
    for (const Template& entry : LoadData<EnemiesFile>("data/enemies").templates) templates.push_back(entry.build());
    return templates;
}

// Reads the template entries too, so an unknown kind is caught here as well, but runs none of
// their builds.
Shared<EnemiesGlobalSettings> LoadEnemiesGlobalSettings() {
    return MakeShared<EnemiesGlobalSettings>(LoadData<EnemiesFile>("data/enemies").enemiesGlobalSettings);
}

}  // namespace zolvane
