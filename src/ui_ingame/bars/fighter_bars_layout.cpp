/*
 * Builds the bars that stand over enemies and heroes, each on a sorted world canvas. Both share
 * LifeBar, whose parts are then found by the names "Fill" and "Trail", so renaming a part means
 * changing the lookups too. The helpers write the parts they make straight into the component,
 * which later only switches and fills them.
 */
#include "foundation/sorting_layers.h"
#include "ui_ingame/bars/character_ui.h"
#include "ui_ingame/bars/enemy_ui.h"
#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

namespace {

// CharacterUI::SetupItemsBuffs goes by this number of places, so a fifth item buff would not be
// shown.
constexpr int kItemBuffPlaces = 4;

/// Trail, then Fill over it.
Node LifeBar(Color color, float width, float height) {
    // Track, trail and fill share this inset, so they line up exactly: a bar of 112 by 26 leaves
    // 100 by 14 for the life.
    constexpr float kBorder = 6;
    return Pill("LifeBar", kInk)
        .Size(width, height)
        .Holds({
            Pill("Track", kPanelDark).Stretch(kBorder),
            Pill("Trail", kWhite).Stretch(kBorder).Filled(Fill::Rightwards),
            Pill("Fill", color).Stretch(kBorder).Filled(Fill::Rightwards).Edit<Image>([](Image& fill) {
                fill.gradientBottom = kMuted;
            }),
        });
}

/// Only shields and barriers are counted; the other statuses are on or off, and so are only their icon. Every enemy
/// carries all of them, and a spreading poison marks a hundred enemies in one frame: the fewer parts, the better.
Node Status(EnemyUI& ui, UIEffectType type, std::string_view icon, bool counted) {
    constexpr float kIconSide = 44;
    const Node root = counted ? Row(EnumName(type), 0) : Node(EnumName(type)).Size(kIconSide);
    const auto effect = root.Add<EffectIcon>();
    effect->type = type;
    // EnemyUI looks its icons up with at(), which throws for a type that was not entered here. A
    // new status therefore needs its own Status call in BuildEnemyUI.
    ui.effectIconsDico[type] = effect;
    root.Holds({Icon("Icon", icon, kIconSide).As(effect->icon)});
    // Without a count valueText stays null, which EffectIcon checks before it writes or punches
    // the number.
    if (counted) root.Holds({Label("Count", kSmall).FitWidth().As(effect->valueText)});
    return root;
}

Node Buff(ItemBuffIcon& buff) {
    // Built inactive; ItemBuffIcon::Setup shows it once the value is not 0.
    return Rounded("Buff", kInk.WithAlpha(0.7f))
        .Size(108, 104)
        .Inactive()
        .As(buff.object)
        .Holds({
            Icon("Icon", {}, 60).At(0, 18).As(buff.image),
            Label("Amount", kSmall).Size(100, 46).At(0, -28).As(buff.amountText),
        });
}

}  // namespace

Ref<EnemyUI> BuildEnemyUI() {
    const Node root("EnemyUI");
    const auto ui = root.Add<EnemyUI>();
    root.Holds({
        WorldCanvas("Canvas")
            .Sorted(layers::kEffects, 10)
            .Holds({
                LifeBar(kCherry, 112, 26).As(ui->lifeBarCont).As("Fill", ui->fill).As("Trail", ui->fillWhite),
                Icon("Elite", "icons/skull", 44).At(-62, 2).As(ui->iconElite),
                Row("Statuses", 2)
                    .At(0, 38)
                    .Holds({
                        Status(*ui, UIEffectType::Shield, "icons/shield", true),
                        Status(*ui, UIEffectType::Barrier, "hud/barrier", true),
                        Status(*ui, UIEffectType::Poison, "icons/poison", false),
                        Status(*ui, UIEffectType::Slow, "stats/slowness", false),
                        Status(*ui, UIEffectType::Freeze, "icons/snowflake", false),
                    }),
            }),
    });
    return ui;
}

Ref<CharacterUI> BuildCharacterUI() {
    const Node root("CharacterUI");
    const auto ui = root.Add<CharacterUI>();

    // Three buffs fill the width exactly, 3 × 108 plus two gaps of 8 making 340. All five would
    // need 572, so the row has to shrink.
    const Node buffs = ShrinkToFit(Node("Buffs").Size(340, 104).At(0, 100).Row(8));
    buffs.Holds({Buff(ui->doctorSicklyBoost)});
    // The places must exist before the loop, since Buff writes its parts into each element by
    // reference. Growing the vector is left to this one call.
    ui->itemBuffsIcons.resize(kItemBuffPlaces);
    for (ItemBuffIcon& buff : ui->itemBuffsIcons) buffs.Holds({Buff(buff)});

    // CharacterUI shows and hides the shield through the parent of its icon, so the icon must stay
    // a direct child of the "Shield" node, with the amount beside it. Otherwise hiding the shield
    // would switch off something else or leave the number standing.
    root.Holds({
        WorldCanvas("Canvas")
            .Sorted(layers::kEffects, 10)
            .Holds({
                LifeBar(kLeaf, 220, 46).As("Fill", ui->fill).As("Trail", ui->fillWhite),
                Label("Life", kSmall).Width(170).At(0, 2).As(ui->lifeText),
                Icon("ExtraLife", "boosters/extra_life", 68).At(-118, 2).As(ui->reviveBoosterIcon),
                Node("Shield").At(146, 0).Holds({
                    Icon("Icon", "icons/shield", 92).As(ui->shield),
                    Label("Amount", kSmall).Width(130).At(0, 2).As(ui->shieldText),
                }),
                buffs,
            }),
    });
    return ui;
}

}  // namespace zolvane
