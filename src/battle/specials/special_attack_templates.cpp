/*
 * Builds the definitions of the special attacks from JSON, each with a template object that
 * battles clone later. LoadSpecialAttackDatas reads the entries and uses each ID to choose a Build
 * instance. Build creates the component, fills its numbers from the entry, and lets the matching
 * Dress overload add the visuals and bind them to the component's fields. Separate templates, such
 * as the turret and its bullet, are built along the way and kept across scenes too.
 */
#include "bag/combat/throwable.h"
#include "battle/fighters/agent.h"
#include "battle/specials/kinds/special_attack_hex.h"
#include "battle/specials/kinds/special_attack_lightning.h"
#include "battle/specials/kinds/special_attack_punch.h"
#include "battle/specials/kinds/special_attack_sniper.h"
#include "battle/specials/kinds/special_attack_turrets.h"
#include "battle/specials/kinds/special_attack_wave.h"
#include "battle/specials/kinds/turret.h"
#include "battle/specials/special_attack_data.h"
#include "foundation/content/content_builders.h"
#include "foundation/effects/effects.h"
#include "foundation/sorting_layers.h"

namespace zolvane {

namespace {

/// An entry of assets/data/special_attacks.json.
struct Entry {
    // Chooses the builder, so it must be one of the keys in LoadSpecialAttackDatas; it also names
    // the template object and serves as fullName.
    std::string ID;
    // Order matters, because the kinds read these by index and a higher level unlocks a later one.
    std::vector<SpecialAttackData::SpecialAttackUpgradeParam> upgradeParams;
    /// The fields of its kind.
    Json values;

    JSON_FIELDS(ID, upgradeParams, values);
};

template <class T>
Ref<T> Kept(Ref<T> prefab) {
    // Templates are built at load time but cloned later, so they have to outlive the scene they
    // were made in.
    prefab->object->KeepAcrossScenes();
    return prefab;
}

Ref<LightningStrike> BuildLightningStrike() {
    const Node root("LightningStrike");
    const auto strike = root.Add<LightningStrike>();
    // The inverse scale cancels a parent scale of kFighterScale, so the parts below can be laid
    // out in world units.
    root.Holds({Node("WorldUnits")
                    .Scale(1 / kFighterScale)
                    .Holds({
                        WorldSprite("Mark", "battle/lightning_mark").Sorted(layers::kBattlefield, -3).As(strike->mark),
                        WorldSprite("Bolt", "battle/lightning").Sorted(layers::kEffects).Inactive().As(strike->bolt),
                        Node(Effects::Template("battle_lightning")).At(0, 0.1f).Inactive().As(strike->burst),
                    })});
    return strike;
}

Ref<Turret> BuildTurret() {
    const Node root("Turret");
    const auto turret = root.Add<Turret>();
    // Has to exist before the tree is built, since the sorting group is bound into one of its
    // fields.
    turret->agent = root.Add<Agent>();
    // ShootFrom and the muzzle flash hang under the head, so they turn with it and bullets leave
    // from where it points.
    root.With<SortingGroup>()
        .Sorted(layers::kBattlefield)
        .As(turret->agent->sortingGroup)
        .Holds({
            WorldSprite("Shadow", "fx/shadow").Scale(0.55f).Sorted(layers::kBattlefield, -1),
            WorldSprite("Base", "battle/turret_base").Sorted(layers::kBattlefield, 0),
            WorldSprite("Head", "battle/turret_head")
                .At(0, 0.3f)
                .Sorted(layers::kBattlefield, 1)
                .As(turret->turretHead)
                .Holds({
                    Node("ShootFrom").At(0.33f, 0).As(turret->shootFrom),
                    Node(Effects::Template("battle_muzzle")).At(0.36f, 0).Inactive().As(turret->muzzleFlash),
                }),
        });
    // The bullet is not a child of the turret, so keeping the turret would not keep it; it needs
    // its own call.
    turret->projectilePrefab = Kept(BuildThrowable(Sprite("projectiles/bullet")));
    turret->projectilePrefab->SetEndFX("battle_hit");
    return turret;
}

// What each kind shows.

void Dress(const Node& root, SpecialAttackHex& hex) {
    root.Holds({Node("HexCircle")
                    .Inactive()
                    .As(hex.hexCollider)
                    .Holds({
                        WorldSprite("Circle", "battle/hex_circle").Sorted(layers::kBattlefield, -3).As(hex.hexSprite),
                        Effects::Template("battle_hex"),
                    })});
}

void Dress(const Node&, SpecialAttackLightning& lightning) {
    // The strike is a template of its own, so nothing is hung under the attack's root.
    lightning.lightingPrefab = Kept(BuildLightningStrike());
}

void Dress(const Node& root, SpecialAttackPunch& punch) {
    // Stays inactive until SwingFist shows it. The fist's height of 0.32 survives the swing, which
    // changes its local x alone.
    root.Holds({Node("PunchFX")
                    .Inactive()
                    .As(punch.punchFX)
                    .Holds({
                        WorldSprite("Fist", "battle/fist").At(0, 0.32f).Sorted(layers::kEffects).As(punch.fist),
                    })});
}

void Dress(const Node& root, SpecialAttackSniper& sniper) {
    // Inactive until AimSequence takes aim, and hidden again when that ends.
    root.Holds({WorldSprite("Viseur", "battle/crosshair").Sorted(layers::kEffects, 5).Inactive().As(sniper.viseur)});
}

void Dress(const Node&, SpecialAttackTurrets& turrets) {
    // Each use clones this template, so one attack can have several turrets standing.
    turrets.turretPrefab = Kept(BuildTurret());
}

void Dress(const Node& root, SpecialAttackWave& wave) {
    // Sweep moves and scales this parent, which carries the parts along. The two sprites are on
    // different layers, so objects sorted between them appear inside the wave.
    root.Holds({Node("WaveFX")
                    .Inactive()
                    .As(wave.waveFX)
                    .Holds({
                        WorldSprite("Far", "battle/wave").At(0.08f, 0.2f).Scale(0.8f).Sorted(layers::kBattlefield, 0),
                        WorldSprite("Near", "battle/wave").At(0, -0.4f).Sorted(layers::kEffects, -1),
                        Node(Effects::Template("battle_ground_wave")).At(-0.5f, 0),
                    })});
}

template <class Kind>
Ref<SpecialAttack> Build(const Entry& entry) {
    const Node root("SpecialAttack" + entry.ID);
    const Ref<Kind> attack = root.Add<Kind>();
    // Sets the fields the kind lists for JSON. Object references are not among them; Dress
    // supplies those next.
    PopulateFromJsonValue(entry.values, *attack, {.strict = true});
    Dress(root, *attack);
    // Init is not called on the template, so pause stays true and its Update does nothing.
    return Kept(attack);
}

}  // namespace

std::vector<Shared<SpecialAttackData>> LoadSpecialAttackDatas() {
    // Each Build instance has the same signature, which lets one table hold them all. A new kind
    // needs a Dress overload and a row here.
    const OrderedMap<std::string, Ref<SpecialAttack> (*)(const Entry&)> builders{
        {"Hex", Build<SpecialAttackHex>},         {"Lightning", Build<SpecialAttackLightning>},
        {"Punch", Build<SpecialAttackPunch>},     {"Sniper", Build<SpecialAttackSniper>},
        {"Turrets", Build<SpecialAttackTurrets>}, {"Wave", Build<SpecialAttackWave>},
    };
    std::vector<Shared<SpecialAttackData>> attacks;
    for (const Entry& entry : LoadData<std::vector<Entry>>("data/special_attacks")) {
        const auto data = MakeShared<SpecialAttackData>();
        data->ID = data->fullName = entry.ID;
        data->upgradeParams = entry.upgradeParams;
        data->gameplayPrefab = builders.at(entry.ID)(entry);
        attacks.push_back(data);
    }
    return attacks;
}

}  // namespace zolvane
