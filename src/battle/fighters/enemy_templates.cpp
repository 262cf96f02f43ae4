#include "bag/combat/throwable.h"
#include "battle/fighters/enemies_global_settings.h"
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

constexpr float kLocalPerWorld = 1 / kFighterScale;
/// The height that the overlays and effects are drawn for.
constexpr float kUsualHeight = 0.62f;

/// An entry of assets/data/enemies.json; docs/enemies-and-levels.md describes the members.
struct Look {
    std::string typeID;
    std::string kind;
    std::string gait;
    EnemyType type = EnemyType::Base;
    std::string nameKey;
    std::string enemySoundName;
    std::string sprite;
    float scale = 1;
    float height = kUsualHeight;
    float shadowWidth = 0;
    Vec2 targetForHit;
    Vec2 hat;
    std::string prefabThrowable;
    Vec2 rotationBounds;
    float duration = 0.5f;
    Vec2 shootFrom;
    std::string enemySpawnFX;
    float hoverHeight = 0;
    float wingFlapTime = 0;
    float playerDistanceComeOut = 3;
    std::string tunnelFX;
    float visiblePeriodTime = 2;
    float invisiblePeriodTime = 1.5f;
    std::string head;
    Vec2 headBasePos;
    std::string collapseFX;

    JSON_FIELDS(typeID, kind, gait, type, nameKey, enemySoundName, sprite, scale, height, shadowWidth, targetForHit,
                hat, prefabThrowable, rotationBounds, duration, shootFrom, enemySpawnFX, hoverHeight, wingFlapTime,
                playerDistanceComeOut, tunnelFX, visiblePeriodTime, invisiblePeriodTime, head, headBasePos, collapseFX);

    float Size() const { return height / kUsualHeight; }
};

struct EnemiesFile {
    EnemiesGlobalSettings enemiesGlobalSettings;
    std::vector<Look> templates;

    JSON_FIELDS(enemiesGlobalSettings, templates);
};

template <class Base, class Kind>
Ref<Base> AddTo(const Node& root) {
    return root.Add<Kind>();
}

Ref<Enemy> AddKind(const Node& root, const std::string& kind) {
    static const OrderedMap<std::string, Ref<Enemy> (*)(const Node&)> kinds{
        {"EnemyBrawler", AddTo<Enemy, EnemyBrawler>},   {"EnemyRanger", AddTo<Enemy, EnemyRanger>},
        {"EnemyShooter", AddTo<Enemy, EnemyShooter>},   {"EnemyFreezer", AddTo<Enemy, EnemyFreezer>},
        {"EnemyBoss", AddTo<Enemy, EnemyBoss>},         {"EnemyBomber", AddTo<Enemy, EnemyBomber>},
        {"EnemyFlier", AddTo<Enemy, EnemyFlier>},       {"EnemyInvisible", AddTo<Enemy, EnemyInvisible>},
        {"EnemyNinja", AddTo<Enemy, EnemyNinja>},       {"EnemySkeleton", AddTo<Enemy, EnemySkeleton>},
        {"EnemyTunneler", AddTo<Enemy, EnemyTunneler>},
    };
    return kinds.at(kind)(root);
}

Ref<EnemyAnimation> AddGait(const Node& root, const std::string& gait) {
    static const OrderedMap<std::string, Ref<EnemyAnimation> (*)(const Node&)> gaits{
        {"SlimeAnimation", AddTo<EnemyAnimation, SlimeAnimation>},
        {"ZombieAnimation", AddTo<EnemyAnimation, ZombieAnimation>},
        {"FlyingSlimeAnimation", AddTo<EnemyAnimation, FlyingSlimeAnimation>},
        {"EnemyTunnelerAnimation", AddTo<EnemyAnimation, EnemyTunnelerAnimation>},
    };
    return gaits.at(gait)(root);
}

Ref<Object> Kept(const Node& prefab) {
    prefab.object->KeepAcrossScenes();
    return prefab.object;
}

/// Builds the tree of one enemy.
class Builder {
public:
    explicit Builder(const Look& look) : look(look), root(look.typeID) {}

    Ref<Enemy> Build() {
        enemy = AddKind(root, look.kind);
        enemy->typeID = look.typeID;
        enemy->type = look.type;
        enemy->nameKey = look.nameKey;
        enemy->enemySoundName = look.enemySoundName;
        enemy->picture = Sprite(look.sprite);
        enemy->enemyAnimation = AddGait(root, look.gait);
        enemy->refHolder = root.Add<EnemyRefHolder>();
        BuildCommonParts(*enemy->refHolder);

        if (const auto thrower = enemy.As<EnemyThrower>()) Equip(*thrower);
        if (const auto shooter = enemy.As<EnemyShooter>()) Equip(*shooter);
        if (const auto boss = enemy.As<EnemyBoss>()) Equip(*boss);
        if (const auto bomber = enemy.As<EnemyBomber>()) Equip(*bomber);
        if (const auto flier = enemy.As<EnemyFlier>()) Equip(*flier);
        if (const auto invisible = enemy.As<EnemyInvisible>()) Equip(*invisible);
        if (const auto skeleton = enemy.As<EnemySkeleton>()) Equip(*skeleton);
        if (const auto tunneler = enemy.As<EnemyTunneler>()) Equip(*tunneler);
        Kept(root);
        return enemy;
    }

private:
    /// A sprite in the figure, at a point in world units from the feet.
    static Node Picture(std::string name, std::string_view sprite, float scale, Vec2 at, int order) {
        return WorldSprite(std::move(name), sprite, kPixelsPerUnit * kFighterScale / scale)
            .At(at.x * kLocalPerWorld, at.y * kLocalPerWorld)
            .Sorted(layers::kBattlefield, order);
    }

    static Node Effect(std::string name, Ref<Object> prefab, Vec2 at = {}) {
        return Node(std::move(name)).At(at.x, at.y).With<FX>([&](FX& fx) { fx.fxPrefab = prefab; });
    }

    /// An effect on the middle of the body. It waits inactive until it is first shown (Enemy::ShowEffect): most are
    /// never seen, and hundreds of enemies each carrying several cost a walk of the tree every frame.
    Node BodyEffect(std::string name, const std::string& effect) const {
        const bool usual = look.type == EnemyType::Base;
        return Effect(std::move(name),
                      usual ? GameAssets::Effect(effect) : Kept(Effects::Template(effect, look.Size())),
                      Lifted(look.targetForHit))
            .Inactive();
    }

    Vec2 Lifted(Vec2 point) const { return point + Vec2(0, look.hoverHeight); }

    /// A winged body is one part of its picture, with the wings as its children.
    Node Body() const {
        const auto gait = enemy->enemyAnimation.As<FlyingSlimeAnimation>();
        if (!gait) return Picture("Body", look.sprite, look.scale, {}, 1);

        const Node assembly = Node("Assembly").At(0, look.hoverHeight * kLocalPerWorld);
        const auto rig = assembly.Add<Rig>();
        rig->sorting = {layers::kBattlefield, 0};
        rig->pixelsPerUnit = kPixelsPerUnit * kFighterScale / look.scale;
        rig->SetPicture(enemy->picture);
        const Ref<Object> body = rig->Part("body");
        for (const Ref<Object>& wing : {rig->Part("wingBack"), rig->Part("wingFront")}) {
            wing->SetParent(body, Keep::World);
            gait->wings.push_back(wing->Get<SpriteRenderer>());
        }
        gait->wingFlapTime = look.wingFlapTime;
        body->SetParent(figure.object, Keep::World);
        assembly.object->Destroy();
        return body;
    }

    void BuildCommonParts(EnemyRefHolder& parts) {
        const Vec2 middle = Lifted(look.targetForHit);
        const float size = look.Size();
        const Node body = Body().As(parts.spriteRenderer);
        const Vec2 bodyOrigin = Vec2(body.object->LocalPosition()) * kFighterScale;
        body.Holds({
            Picture("Hat", "enemies/duel_hat", std::sqrt(size), Lifted(look.hat) - bodyOrigin, 4)
                .Inactive()
                .As(parts.hat),
        });

        parts.dotFXs = {{DOTType::Poison, {}}, {DOTType::Burn, {}}};
        const float shadowScale = look.shadowWidth * kPixelsPerUnit / Sprite("fx/shadow").Size().x * 1.25f;
        root.Holds({
            Node("Visual")
                .As(parts.visual)
                .Holds({
                    Picture("Shadow", "fx/shadow", shadowScale, {0, 0.01f}, -2).As(parts.shadow),
                    figure.With<SortingGroup>()
                        .Sorted(layers::kBattlefield)
                        .As(enemy->sortingGroup)
                        .Holds({
                            body,
                            Picture("Shield", "enemies/shield", std::sqrt(size) * 0.85f,
                                    middle + Vec2(-0.24f, -0.08f) * size, 5)
                                .As(parts.shieldCont),
                            Picture("Ice", "enemies/ice_block", size, Lifted({0, -0.03f}), 6)
                                .Inactive()
                                .As(parts.freezeCont),
                            Picture("Barrier", "enemies/barrier", size, middle, 7).As(parts.barrierSpriteRenderer),
                        }),
                    status.Scale(kLocalPerWorld)
                        .Holds({
                            BodyEffect("SlowFX", "battle_slow").As(parts.slowFX),
                            BodyEffect("PoisonFX", "battle_poison").As(parts.dotFXs[0].fx),
                            BodyEffect("BurnFX", "battle_burn").As(parts.dotFXs[1].fx),
                        }),
                }),
            anchors.Scale(kLocalPerWorld)
                .Holds({
                    Node("TargetForHit").At(middle.x, middle.y).As(parts.targetForHit),
                    Node(BuildEnemyUI()).At(0, look.hoverHeight + look.height + 0.12f).As(enemy->ui),
                    BodyEffect("DeathFX", "battle_death").As(parts.deathFX),
                    BodyEffect("ShieldShatterFX", "battle_shield_shatter").As(parts.shieldShatterFX),
                    BodyEffect("BarrierShatterFX", "battle_barrier_shatter").As(parts.barrierShatterFX),
                }),
        });
    }

    void Equip(EnemyThrower& thrower) const {
        thrower.prefabThrowable = BuildThrowable(Sprite(look.prefabThrowable), look.type == EnemyType::Boss ? 1.3f : 1);
        thrower.prefabThrowable->SetEndFX("battle_splat");
        Kept(thrower.prefabThrowable);
        thrower.rotationBounds = look.rotationBounds;
        thrower.duration = look.duration;
    }

    void Equip(EnemyShooter& shooter) const {
        anchors.Holds({Node("ShootFrom").At(look.shootFrom.x, look.shootFrom.y).As(shooter.shootFrom)});
    }

    void Equip(EnemyBoss& boss) const {
        boss.enemySpawnFX = Kept(WorldSprite("Portal", look.enemySpawnFX)
                                     .Sorted(layers::kBattlefield, -3)
                                     .Holds({Effects::Template("battle_portal")}));
    }

    void Equip(EnemyBomber& bomber) const {
        anchors.Holds({BodyEffect("ExplosionFX", "battle_explosion").As(bomber.explosionFX)});
    }

    void Equip(EnemyFlier& flier) const {
        anchors.Holds({Effect("ShatterFX", GameAssets::Effect("battle_ice_shatter"), {0, 0.1f}).As(flier.shatterFX)});
    }

    void Equip(EnemyInvisible& invisible) const {
        invisible.visiblePeriodTime = look.visiblePeriodTime;
        invisible.invisiblePeriodTime = look.invisiblePeriodTime;
    }

    void Equip(EnemySkeleton& skeleton) const {
        const Node bones = Node("Bones").Holds({
            WorldSprite("Pile", look.collapseFX).Scale(look.scale).Sorted(layers::kBattlefield, 0),
            Node(Effects::Template("battle_bones", look.scale)).At(0, 0.2f),
        });
        figure.Holds({Picture("Skull", look.head, look.scale, look.headBasePos, 2).As(skeleton.head)});
        status.Holds({
            Effect("CollapseFX", Kept(bones)).As(skeleton.collapseFX),
            Effect("ReviveFX", GameAssets::Effect("battle_raise"), {0, 0.15f}).As(skeleton.reviveFX),
        });
    }

    void Equip(EnemyTunneler& tunneler) const {
        const Node mound = Node("Mound").Holds({
            WorldSprite("Earth", look.tunnelFX).Scale(look.scale).Sorted(layers::kBattlefield, 0),
            Node(Effects::Template("battle_dust")).At(0.1f, 0.1f),
        });
        status.Holds({Effect("TunnelFX", Kept(mound)).As(tunneler.tunnelFX)});
        tunneler.playerDistanceComeOut = look.playerDistanceComeOut;
    }

    const Look& look;
    const Node root;
    const Node figure{"Figure"};
    const Node status{"Status"};
    const Node anchors{"Anchors"};
    Ref<Enemy> enemy;
};

}  // namespace

std::vector<Ref<Enemy>> BuildEnemyTemplates() {
    std::vector<Ref<Enemy>> templates;
    for (const Look& look : LoadData<EnemiesFile>("data/enemies").templates) templates.push_back(Builder(look).Build());
    return templates;
}

Shared<EnemiesGlobalSettings> LoadEnemiesGlobalSettings() {
    return MakeShared<EnemiesGlobalSettings>(LoadData<EnemiesFile>("data/enemies").enemiesGlobalSettings);
}

}  // namespace zolvane
