/*
 * Assembles the hero as one tree of nodes and wires its parts into the hero, its body and the
 * enemy proxy that stands for it in duels. The components are added first, because the tree then
 * fills their fields through As. Sprites hang in the scaled units of the spawn point, while the
 * interface, the passives and the effects sit under a node that cancels that scale.
 */
#include "battle/fighters/hero.h"
#include "battle/fighters/hero_body.h"
#include "battle/fighters/kinds/enemy_hero.h"
#include "foundation/content/content_builders.h"
#include "foundation/effects/effects.h"
#include "foundation/sorting_layers.h"
#include "meta/passives/hero_passive_manager.h"
#include "ui_ingame/bars/character_ui.h"

namespace zolvane {

namespace {

/// The root is in the units of its spawn point, in which the hero's dodges and steps are tuned.
constexpr float kLocalPixelsPerUnit = kPixelsPerUnit * kFighterScale;
constexpr float kChestHeight = 0.45f;

// Effects hang under WorldUnits, so the chest height of 0.45 needs no division by kFighterScale,
// unlike the hat's offset. They start inactive, so none shows until something activates it.
Node Effect(std::string_view name) {
    return Node(Effects::Template(name)).At(0, kChestHeight).Inactive();
}

}  // namespace

Ref<Hero> BuildHeroTemplate() {
    const Node root("Hero");
    const auto hero = root.Add<Hero>();
    const auto proxyParts = root.Add<EnemyRefHolder>();
    hero->enemyHeroScript = root.Add<EnemyHero>();
    // The proxy and the tree share this one holder: its hat and targetForHit are filled in below,
    // and EnemyHero::Init reads the hat from it.
    hero->enemyHeroScript->refHolder = proxyParts;

    const Node figure("Figure");
    hero->body = figure.Add<HeroBody>();
    hero->body->rig = figure.Add<Rig>();
    hero->body->rig->sorting = {layers::kBattlefield, 0};
    hero->body->rig->pixelsPerUnit = kLocalPixelsPerUnit;

    // The figure's order of 0 and the hat's 20 count inside the Visual group, which as a whole
    // sorts at 1, above the shadow at -2.
    root.Holds({
        WorldSprite("Shadow", "fx/shadow", kLocalPixelsPerUnit)
            .Scale(0.9f)
            .Sorted(layers::kBattlefield, -2)
            .As(hero->body->shadow),
        Node("Visual")
            .With<SortingGroup>()
            .Sorted(layers::kBattlefield, 1)
            .As(hero->sortingGroup)
            .As(hero->visual)
            .Holds({
                figure,
                WorldSprite("Hat", "enemies/duel_hat", kLocalPixelsPerUnit)
                    .At(0, 0.9f / kFighterScale)
                    .Sorted(layers::kBattlefield, 20)
                    .As(proxyParts->hat),
            }),
        Node("WorldUnits")
            .Scale(1 / kFighterScale)
            .As(hero->evolutionFXParent)
            .Holds({
                Node("TargetForHit").At(0, kChestHeight).As(proxyParts->targetForHit),
                Node(BuildCharacterUI()).At(0, 1.22f).As(hero->ui),
                Node(BuildHeroPassiveManager()).As(hero->passiveManager),
                Effect("battle_heal").As(hero->healFX),
                Effect("battle_heal_doctor").As(hero->healFXDoctor),
                Effect("battle_curse").As(hero->curseFX),
                Effect("battle_dodge").As(hero->dodgeFX),
                Effect("battle_poison").As(hero->poisonFX),
            }),
    });
    root.object->KeepAcrossScenes();
    return hero;
}

}  // namespace zolvane
