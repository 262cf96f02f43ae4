/*
 * Builds the object trees of the wardrobe and of the screen that presents an unlocked skin, and
 * wires them to their components. As stores a built node in the component field that the running
 * code later reads, so a field left out here would be empty there. The wardrobe's three tab
 * components are made first, because the pages and the tab buttons both refer to them. Skin tiles
 * and categories are built once as prefabs and cloned when the tabs are initialised, while the
 * pack cards are built here in full, one for each pack. Both screens start inactive.
 */
#include "foundation/economy/shop_economy_data.h"
#include "foundation/stats/skin_data.h"
#include "ui_ingame/widgets/hero_portrait.h"
#include "ui_kit/kit.h"
#include "ui_menu/frame/menu_metrics.h"
#include "ui_menu/shop/offer_cards.h"
#include "ui_menu/shop/purchase_element.h"
#include "ui_menu/wardrobe/skin_unlocked_screen.h"
#include "ui_menu/wardrobe/wardrobe_headers.h"
#include "ui_menu/wardrobe/wardrobe_screen.h"
#include "ui_menu/widgets/button_purchase.h"
#include "ui_menu/widgets/gift_reveal.h"

namespace zolvane {

using namespace kit;

namespace {

using Tab = MainMenuWardrobeScreen::WardrobeTabTypes;

// The grid cell is square with this side, and kRowHeight minus it gives the gap between rows.
constexpr float kTileSide = 240;
/// Tiles with the air under them.
constexpr float kRowHeight = 275;
// Used twice: as the height of the header band and as the top inset of the shelves below it. Both
// must change together, or the list would overlap the header or leave a gap.
constexpr float kHeaderHeight = 900;
// Pages end this far above the bottom, which is the room that the tab bar takes up.
constexpr float kFooterHeight = 250;

Node Page(std::string name) {
    return Node(std::move(name)).Stretch({0, kTopBarHeight, 0, kFooterHeight});
}

// Makes the prefab that a category clones for each skin. The two backgrounds fill the same area
// and the tile's Refresh shows one of them; the portrait has no picture until the tile's Init
// gives it one.
Ref<MainMenuWardrobeSkinItem> Tile() {
    const Node root = Tappable(Node("Skin").Size(kTileSide));
    const auto tile = root.Add<MainMenuWardrobeSkinItem>();
    root.OnClick(tile, &MainMenuWardrobeSkinItem::OnClick)
        .Holds({
            Card("Locked", Tone::Dark).Stretch().As(tile->lockedBackground),
            Card("Unlocked", Tone::Blue).Stretch().As(tile->unlockedBackground),
            Icon("Portrait", {}, 190).At(0, 4).As(tile->portrait),
            Outline("Selected").Stretch(-8).As(tile->selectedFrame),
            Badge("Equipped", Tone::Green, 72)
                .CenterAt(Anchor::TopLeft, 26, -26)
                .As(tile->equippedChecked)
                .Holds({Icon("Check", "icons/check", 50)}),
        });
    return tile;
}

// Makes the prefab for one hero or item. The tile and the blank are kept beside the tree, not in
// the grid, because Init pads by the grid's child count and they would be counted as tiles.
Ref<MainMenuWardrobeSkinsCategory> Category() {
    const Node root = Column("Category", 10);
    const auto category = root.Add<MainMenuWardrobeSkinsCategory>();
    category->tilePrefab = Tile();
    category->emptyTile = Inset("Blank").object;
    // The row gap is 275 - 240 = 35, and the same 35 is added below the last row. Two rows thus
    // take 240 + 35 + 240 + 35 = 550, exactly twice kRowHeight. The grid grows with its rows, so
    // the next category moves down by itself.
    root.Holds({
        Label("Title", kHeading).Width(1000).Align(Anchor::Left).As(category->title),
        Node("Tiles")
            .Grid(MainMenuWardrobeSkinsCategory::kColumns, Vec2(kTileSide), {kGap, kRowHeight - kTileSide},
                  {0, 0, 0, kRowHeight - kTileSide})
            .FitWidth()
            .FitHeight()
            .As(category->gridParent),
    });
    return category;
}

/// Adds the name and the action area to a header.
Node Header(Ref<MainMenuWardrobeTabHeader> header, PlacementTransaction placement) {
    // The five choices share one size and place, as they replace one another. The unavailable
    // message then widens itself to kDialogWidth, having a sentence to fit.
    const auto action = [](const Node& node) { return node.Size(640, 150).CenterAt(Anchor::Bottom, 0, 100); };
    header->purchaseButtonPlacementTransaction = placement;
    return Node(header)
        .Band(Anchor::Top, kHeaderHeight)
        .Holds({
            Rays(820, kWhite).Alpha(0.2f).At(0, 90),
            Label("Name", kTitle).Width(kDialogWidth).At(Anchor::Top, 0, -kGap).As(header->skinNameText),
            action(TextButton("Equip", Tone::Gold, "Gear.Equip"))
                .As(header->equipButton)
                .OnClick(header, &MainMenuWardrobeTabHeader::OnClickEquipButton),
            action(BuildButtonPurchase("Unlock")).As(header->purchaseButton),
            action(TextButton("ToPack", Tone::Gold, "Wardrobe.InTodaysPack"))
                .As(header->redirectToPackButton)
                .OnClick(header, &MainMenuWardrobeTabHeader::RedirectToOffers),
            action(Label("Unavailable")).Width(kDialogWidth).As(header->unavailableTextMessage),
            action(Inset("Worn"))
                .Row(14)
                .As(header->selectedFakeButton)
                .Holds({Icon("Check", "icons/check", 80), Caption("Label", "Hero.Selected", kHeading).FitWidth(480)}),
        });
}

Node HeroHeader() {
    const auto header = Node("Header").Add<MainMenuWardrobeCharacterSkinHeader>();
    header->colorUnavailable = kMuted;
    return Header(header, PlacementTransaction::WardrobePurchaseCharacterSkin)
        .Holds({
            Node(BuildHeroPortrait(470)).At(0, 80).As(header->portrait),
            Label("Bonus").Width(kDialogWidth).At(0, -210).As(header->bonusText),
        });
}

Node ItemHeader() {
    const auto header = Node("Header").Add<MainMenuWardrobeItemSkinHeader>();
    header->statBonusColor = kLeaf;
    // Left and right at the back, then the centre at the front. At a scale of 0.6 the 320 wide
    // portrait shrinks to 192 on the sides. This list must be filled before the loop below, which
    // makes one portrait for each place.
    header->referencePortraits = {
        {{-330, 40}, 0.6f, kGray, Ease::OutSine, Ease::InSine},
        {{330, 40}, 0.6f, kGray, Ease::InOutSine, Ease::InOutSine},
        {{0, 0}, 1, kWhite, Ease::InSine, Ease::OutSine},
    };
    const Node carousel = Node("Carousel").Size(0).At(0, 90);
    for (std::size_t level = 0; level < header->referencePortraits.size(); ++level) {
        // The holder has no size, so shadow and portrait are placed around its origin and keep
        // their distance when it is moved or scaled. Portraits join levelPortraits in the order of
        // the levels.
        carousel.Holds({Node("Level").Size(0).Holds({
            Icon("Shadow", "fx/shadow", 300).At(0, -170),
            Icon("Portrait", {}, 320).As(header->levelPortraits),
        })});
    }
    return Header(header, PlacementTransaction::WardrobePurchaseItemSkin)
        .Holds({
            carousel,
            Row("Stat").At(0, -210).Holds({
                Label("Name").FitWidth(600).Tint(kMuted).As(header->bonusStatNameText),
                Label("Value", kHeading).FitWidth().As(header->bonusStatText),
            }),
        });
}

// Expects a header that is already built, and stores it in the tab, whose InitCategories uses it
// straight away. The page's own node doubles as the tab's cont.
Node SkinsPage(Ref<MainMenuWardrobeTab> tab, const Node& header) {
    tab->categoryPrefab = Category();
    // The panel reaches 30 past the page on both sides and 100 past its bottom. The list is inset
    // by the same amounts, so it still ends at the page's edges: -30 + 30 = 0 and -100 + 100 = 0.
    return Node(tab).As(tab->cont).Holds({
        header.As(tab->header),
        Panel("Shelves")
            .Stretch({-30, kHeaderHeight, -30, -100})
            .Holds({
                ScrollList("List", Node("Categories").Column(kGap, {0, kGap}).FitHeight())
                    .Stretch({30, 20, 30, 100})
                    .As(tab->scroll),
            }),
    });
}

Node PackCard(Shared<PurchaseConfig> pack) {
    const Node root = Dialog(pack->titleKey, Tone::Red).Named("Pack");
    const auto card = root.Add<PurchaseElement>();
    // The offers tab finds today's card by comparing this with its current pack, so it has to be
    // set while building.
    card->Config = pack;
    card->Placement = "Wardrobe";
    const Node skins = Node("Skins").Grid(3, {270, 270}, {kGap, kGap}).FitWidth().FitHeight();
    for (const Shared<SkinData>& skin : pack->skinsUnlocked) {
        const Node picture = Icon("Picture", {}, 210).At(0, 4);
        // A pack's contents are fixed, so the pictures are set once here and not on refresh.
        ShowSkinIcon(picture.Get<Image>(), skin);
        skins.Holds({Card("Skin", Tone::Violet).Holds({picture})});
    }
    // The button serves as both PurchaseButton and Price. "PurchasedCont" is looked up by that
    // name when the offers refresh and takes the button's place once the pack is bought, so the
    // name must stay the same in both places.
    return root.Holds({
        Paragraph("About", "Wardrobe.PackAbout"),
        skins,
        TextButton("Purchase", Tone::Gold, {})
            .As(card->PurchaseButton)
            .As(card->Price)
            .OnClick(card, &PurchaseElement::OnClick),
        Inset("PurchasedCont")
            .Size(kButtonWidth, kButtonHeight)
            .Row(14)
            .Holds({Icon("Check", "icons/check", 80), Caption("Label", "Wardrobe.Purchased", kHeading).FitWidth(380)}),
    });
}

Node OffersPage(Ref<MainMenuWardrobeOffersTab> tab) {
    const Node page = Node(tab).As(tab->cont).Holds({Rays(1500).Alpha(0.25f)});
    // All the packs get a card, and the tab's Refresh leaves just today's active. The title and
    // countdown are added after them and stay the same for every pack.
    for (const Shared<PurchaseConfig>& pack : Catalogue().skinOffersPurchaseConfigs)
        page.Holds({PackCard(pack).As(tab->possibleElements)});
    return page.Holds({
        Caption("Title", "Wardrobe.DailyPack", kTitle).Width(kDialogWidth).At(Anchor::Top, 0, -100),
        Label("Countdown").Width(kDialogWidth).At(Anchor::Top, 0, -220).Tint(kGold).As(tab->refreshText),
    });
}

// The name has two uses: "Heroes" gives the object "TabHeroes" and the text key
// "Wardrobe.Tab.Heroes". A new name therefore needs a translation. The button must be stored in
// the tab before the tab's Init, which reaches the notification through it.
Node TabButton(Ref<MainMenuWardrobeScreen> screen, Ref<MainMenuSubScreenTab> tab, Tab which, std::string name,
               std::string_view icon) {
    return Node(BuildMainMenuSubScreenTabButton("Tab" + name, icon, "Wardrobe.Tab." + name))
        .Flexible()
        .As(tab->tabButton)
        .OnClick(screen, &MainMenuWardrobeScreen::Show, which);
}

}  // namespace

// The result has no skins in it yet; the screen's Init must run before it is shown.
Ref<MainMenuWardrobeScreen> BuildMainMenuWardrobeScreen() {
    const Node root = Backdrop("Wardrobe", kViolet, kPanelDark).PointerTarget().Inactive();
    const auto screen = root.Add<MainMenuWardrobeScreen>();
    screen->offersTab = Page("Offers").Add<MainMenuWardrobeOffersTab>();
    screen->characterSkinsTab = Page("HeroSkins").Add<MainMenuWardrobeCharacterSkinsTab>();
    screen->itemSkinsTab = Page("ItemSkins").Add<MainMenuWardrobeItemsSkinsTab>();
    root.Holds({
        OffersPage(screen->offersTab),
        SkinsPage(screen->characterSkinsTab, HeroHeader()),
        SkinsPage(screen->itemSkinsTab, ItemHeader()),
        Backdrop("Tabs", kPanel, kPanelDark)
            .Band(Anchor::Bottom, kFooterHeight)
            .Row(12, {kGap, 0})
            .PointerTarget()
            .Holds({
                IconButton("Back", Tone::Red, "icons/back", 150).OnClick(screen, &MainMenuWardrobeScreen::Hide),
                TabButton(screen, screen->offersTab, Tab::Offers, "Offers", "icons/gift"),
                TabButton(screen, screen->characterSkinsTab, Tab::Characters, "Heroes", "icons/tab_heroes"),
                TabButton(screen, screen->itemSkinsTab, Tab::Items, "Items", "icons/swords"),
            }),
    });
    return screen;
}

Ref<MainMenuSkinUnlockedScreen> BuildMainMenuSkinUnlockedScreen() {
    const Node root = Dimmer("SkinUnlocked", 0.95f).Inactive();
    const auto screen = root.Add<MainMenuSkinUnlockedScreen>();
    // The root itself is the overlay. The item icon and the hero portrait lie at the same spot
    // inside cont, so that either kind of skin can be presented there.
    root.As(screen->overlay)
        .Holds({
            Node("Picture")
                .Size(700)
                .At(0, 60)
                .As(screen->cont)
                .Holds({
                    Rays(1300),
                    Icon("Item", {}, 560).As(screen->itemIcon),
                    Node(BuildHeroPortrait(700)).As(screen->heroPortrait),
                }),
            Label("Title", kHuge).Width(kDialogWidth).At(0, 760).Tint(kGold).As(screen->nameText),
            TextButton("Next", Tone::Gold, "Common.Continue")
                .At(0, -700)
                .As(screen->buttonNext)
                .OnClick(screen, &MainMenuSkinUnlockedScreen::ClickNext),
        });
    return screen;
}

}  // namespace zolvane
