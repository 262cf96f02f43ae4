/*
 * Builds the gear info popup as a node tree and hands the parts that change to the popup's fields
 * through As. BoostRow makes the template that the popup clones for each boost. AddBoostRow looks
 * up several of its nodes by name, so a node renamed here has to be renamed there too. Icons and
 * button text given as {} get their content when a piece is shown.
 */
#include "foundation/stats/gear_types.h"
#include "ui_ingame/widgets/gear_visual.h"
#include "ui_ingame/widgets/notification.h"
#include "ui_kit/kit.h"
#include "ui_menu/gear/gear_info_popup.h"
#include "ui_menu/widgets/upgrade_buttons.h"

namespace zolvane {

using namespace kit;

namespace {

Node BoostRow() {
    const Node discs = Layer("bgs");
    // Stacks one disc for each rarity in the same place and names it after the rarity, which is
    // how AddBoostRow finds the one to show. The cast takes the tone with the same number, so
    // reordering either GearRarity or Tone changes the colours.
    for (const GearRarity rarity : EnumValues<GearRarity>()) {
        discs.Holds({Picture(EnumName(rarity), Toned("disc", static_cast<Tone>(rarity)).Name()).Stretch()});
    }
    // Inactive because it is only a pattern: the clones are switched on, and this node stays
    // hidden beside them. AddBoostRow finds the label by its type, so a second text in the row
    // could be taken for it.
    return Node("Boost").Size(820, 120).Inactive().Holds({
        Label("Text", kSmall).Stretch({110, 6, 0, 6}).Align(Anchor::Left),
        Node("Pastille").Size(80).At(Anchor::Left).Holds({discs, Icon("Lock", "icons/lock", 54)}),
        Backdrop("Line", kPanel).Band(Anchor::Bottom, 4),
    });
}

}  // namespace

Ref<MainMenuGearInfoPopup> BuildMainMenuGearInfoPopup() {
    const auto popup = Node("PopupGearInfo").Add<MainMenuGearInfoPopup>();
    // Used for the text of boosts that the piece's rarity has not unlocked yet.
    popup->disabledBonusTextColor = kMuted.WithAlpha(0.7f);
    // Made ahead of the dialog and placed under the gear's picture, so the sparks move with it.
    const Node sparks = Node("Sparks").Size(0).With<ParticleSystem>([](ParticleSystem& particles) {
        // Otherwise the burst would go off whenever the popup is enabled; RefreshAfterUpgrade
        // plays it instead.
        particles.playOnEnable = false;
        // One burst gives 16 sparks, which shrink from full size at birth to nothing at the end of
        // their life.
        particles.style = {.sprite = Sprite("fx/spark"),
                           .color = kGold,
                           .burst = 16,
                           .lifetime = {0.4f, 0.7f},
                           .size = {50, 90},
                           .speed = {400, 800},
                           .drag = 3,
                           .sizeOverLife = {{{0, 1}, {1, 0}}}};
    });
    // The dialog's title shows the piece's name. What As stores depends on the field's type: for
    // the equip button it is the text, which ShowFor switches between equip and unequip. The
    // boosts' inset fits its height to its rows, since their number differs from piece to piece.
    const Node dialog =
        Dialog()
            .As("Title", popup->nameText)
            .Holds({
                CloseCross().OnClick(popup, &PopupBase::Hide, false),
                Row("Piece", 50)
                    .Holds({
                        Node(BuildGearVisualShiny()).As(popup->visual).Holds({sparks.As(popup->upgradeFX)}),
                        Column("Facts", 8)
                            .Holds({
                                Label("Rarity", kHeading).Width(520).Tint(kGold).As(popup->rarityText),
                                Row("Level", 16)
                                    .Holds({Caption("Name", "Generic.Level").FitWidth(280),
                                            Label("Value").FitWidth().As(popup->levelText)}),
                                Inset("MainStat")
                                    .Size(520, 140)
                                    .Holds({
                                        Icon("Icon", {}, 100).At(Anchor::Left, 20).As(popup->mainStatIcon),
                                        Label("Name", kSmall).Width(360).At(56, 30).As(popup->mainStatText),
                                        Label("Value").Width(360).At(56, -26).Tint(kLeaf).As(popup->mainStatTextValue),
                                    }),
                            }),
                    }),
                Inset("Boosts")
                    .Width(kDialogContentWidth)
                    .Column(0, 16)
                    .FitHeight()
                    .Holds({BoostRow().As(popup->statBoostCartel)}),
                Row("Blueprints")
                    .Holds({
                        Icon("Icon", {}, 120).As(popup->blueprintIcon),
                        Label("Count").Size(600, 140).Align(Anchor::Left).FitWidth(700).As(popup->blueprintsText),
                    }),
                Row("Actions").Holds({
                    TextButton("Equip", Tone::Blue, {})
                        .Size(420, 190)
                        .As(popup->equipButtonText)
                        .OnClick(popup, &MainMenuGearInfoPopup::OnClickEquip)
                        .Holds({Node(BuildNotification()).As(popup->equipButtonNotif)}),
                    Node(BuildPurchaseButtonGearUpgrade())
                        .Size(420, 190)
                        .As(popup->upgradeButton)
                        .Holds({Node(BuildNotification()).As(popup->upgradeButtonNotif)}),
                }),
            });
    // Brings together the popup and its dialog, which have been separate trees up to this point.
    PopupFrame(popup, dialog);
    return popup;
}

}  // namespace zolvane
