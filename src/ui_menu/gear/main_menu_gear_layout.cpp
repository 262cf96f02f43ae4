/*
 * Builds the widget tree of the gear page and hands its parts to the components that run it.
 * BuildMainMenuGear makes the page component first; Stage, Toolbar and GearList then store what
 * they build in its fields and bind the click handlers. The slots, the grid and the dots get their
 * content and tests later, from MainMenuGear::Init and Refresh.
 */
#include "foundation/boot/r.h"
#include "ui_ingame/widgets/currency_widgets.h"
#include "ui_ingame/widgets/gear_visual.h"
#include "ui_ingame/widgets/hero_portrait.h"
#include "ui_ingame/widgets/notification.h"
#include "ui_ingame/widgets/stat_cartel.h"
#include "ui_kit/buttons.h"
#include "ui_kit/kit.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/frame/menu_metrics.h"
#include "ui_menu/gear/main_menu_gear.h"

namespace zolvane {

using namespace kit;

namespace {

constexpr float kEntrySide = 190;
constexpr float kSlotSide = 230;
constexpr float kStageHeight = 860;

// This is the prefab that GearGrid clones for each entry. Its dot has no test yet; AddButton gives
// one to each clone.
Ref<MainMenuGearButton> GridEntry() {
    const Node root = Tappable(Node("Gear").Size(kEntrySide));
    const auto entry = root.Add<MainMenuGearButton>();
    root.As(entry->buttonCoolComponent)
        .OnClick(entry, &MainMenuGearButton::OnClick)
        .Holds({
            Node(BuildGearVisual(kEntrySide)).As(entry->gearVisual),
            Node(BuildNotification()).As(entry->notif),
        });
    return entry;
}

Node WornSlot(Ref<MainMenuGear> page, GearSlot slot, std::string_view emptyPicture, float x, float y) {
    const auto widget = BuildMainMenuGearSlot(EnumName(slot), kSlotSide, emptyPicture);
    // The builder leaves gearSlot at Head. Without this line MainMenuGearSlot::Init would refuse a
    // Body, Book or Jewel piece and show the slot empty.
    widget->gearSlot = slot;
    return Tappable(Node(widget).At(x, y))
        .As(page->gearSlots)
        .OnClick(widget, &MainMenuGearSlot::OnClick)
        .Holds({
            Node(BuildNotification()).As(widget->notif),
        });
}

Node Stage(Ref<MainMenuGear> page) {
    constexpr auto kGearAndPerks = StatComputingType::GearAndCharacterTreePerks;
    // The two rows of worn slots are 270 apart, from 240 down to -30, which leaves 40 between
    // slots of 230.
    return Node("Stage")
        .Band(Anchor::Top, kStageHeight, -kTopBarHeight)
        .Holds({
            Rays(860, kWhite).Alpha(0.2f).At(0, 90),
            Icon("Shadow", "fx/shadow", 420).At(0, -135),
            Node(BuildHeroPortrait(480)).At(0, 100).As(page->heroPortrait),
            WornSlot(page, GearSlot::Head, "gear/head_cap", -400, 240),
            WornSlot(page, GearSlot::Body, "gear/body_tunic", -400, -30),
            WornSlot(page, GearSlot::Book, "gear/book_hex", 400, 240),
            WornSlot(page, GearSlot::Jewel, "gear/jewel_ring", 400, -30),
            Row("Stats")
                .At(Anchor::Bottom, 0, 70)
                .Holds({
                    Node(BuildStatCartel(StatType::MaxHealth, kGearAndPerks, 420)).As(page->maxHealthCartel),
                    IconButton("ChangeHero", Tone::Blue, "icons/tab_heroes", 130)
                        .OnClick(page, &MainMenuGear::OnClickButtonChangeHero),
                    Node(BuildStatCartel(StatType::Damage, kGearAndPerks, 420)).As(page->damageCartel),
                }),
        });
}

Node Toolbar(Ref<MainMenuGear> page) {
    const Node blueprints = Row("Blueprints", 10).At(Anchor::Left);
    for (std::size_t slot = 0; slot < EnumValues<GearSlot>().size(); ++slot) {
        // Each cartel sits in a place of its own, so hiding it at zero leaves the place standing.
        // The order of creation matters, as RefreshBlueprintCartels matches cartels to currencies
        // by position.
        blueprints.Holds(
            {Inset("Place").Size(150).Holds({Node(BuildGenericCurrencyCartel(150)).As(page->blueprintCartels)})});
    }
    return Node("Toolbar")
        .Size(1030, 160)
        .At(Anchor::Top, 0, -44)
        .Holds({
            blueprints,
            TextButton("Fuse", Tone::Gold, "Gear.Fuse", "icons/anvil")
                .Size(370, 150)
                .CenterAt(Anchor::Right, -185)
                .OnClick(page, &MainMenuGear::OnClickFusionButton)
                .Holds({Node(BuildNotification()).As(page->fuseNotif)}),
        });
}

}  // namespace

Ref<MainMenuGearSlot> BuildMainMenuGearSlot(std::string name, float side, std::string_view emptyPicture) {
    const Node root = Inset(std::move(name)).Size(side);
    const auto slot = root.Add<MainMenuGearSlot>();
    // A side of 230 gives a picture of 161. It is what remains in view when MainMenuGearSlot::Init
    // hides the gear visual of an empty slot.
    if (!emptyPicture.empty()) root.Holds({Icon("Empty", emptyPicture, side * 0.7f).Tint(kInk.WithAlpha(0.5f))});
    root.Holds({Node(BuildGearVisual(side)).As(slot->gearVisual)});
    return slot;
}

Node GearList(Ref<GearGrid>& grid, std::string emptyKey) {
    constexpr int kColumns = 5;
    constexpr float kGap = 20;
    // The last column has no gap after it, so the width is 5 * (190 + 20) - 20 = 1030, the same as
    // the toolbar's.
    const Node entries = Node("Entries")
                             .Grid(kColumns, Vec2(kEntrySide), {kGap, 24}, {0, 24, 0, 90})
                             .Align(Anchor::TopLeft)
                             .Width(kColumns * (kEntrySide + kGap) - kGap)
                             .FitHeight();
    // This writes to the caller's own field. The grid has to exist before the prefab and the empty
    // hint can be stored in it.
    grid = entries.Add<GearGrid>();
    grid->buttonPrefab = GridEntry();
    return ScrollList("List", Node("Centred").Column().FitHeight().Holds({entries}))
        .Holds({
            Column("Empty", kMargin)
                .At(0, 60)
                .As(grid->emptyHint)
                .Holds({Paragraph("Hint", std::move(emptyKey), 820).Tint(kMuted)}),
        });
}

Ref<MainMenuGear> BuildMainMenuGear() {
    const Node root = Backdrop("Gear", kViolet, kPanelDark);
    const auto page = root.Add<MainMenuGear>();
    // The inventory starts at kTopBarHeight + kStageHeight, where the stage's band ends. The panel
    // reaches 30 past both sides and the list is inset by 30, which brings the list back to the
    // page's edges.
    root.Holds({
        Stage(page),
        Panel("Inventory")
            .Stretch({-30, kTopBarHeight + kStageHeight, -30, 0})
            .Holds({
                Toolbar(page),
                GearList(page->grid, "Gear.NoneOwned").Stretch({30, 215, 30, kTabBarHeight}),
            }),
    });
    const Node toShop = TextButton("ToChests", Tone::Green, "Menu.Tab.Shop", "icons/tab_shop");
    // This has to follow the Holds above, where GearList fills page->grid and its emptyHint. Being
    // under the hint, the button shows only while the grid is empty.
    toShop.Under(page->grid->emptyHint).Get<Button>()->onClick.Add(page, [] {
        R::get->mainMenu->ScrollToShopLootboxes();
    });
    return page;
}

}  // namespace zolvane
