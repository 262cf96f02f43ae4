#include "ui_kit/buttons.h"
#include "ui_kit/kit.h"
#include "ui_menu/shop/lootbox_button.h"
#include "ui_menu/shop/lootbox_odds_popup.h"

namespace zolvane {

using namespace kit;

namespace {

constexpr int kRarityCount = 5;
/// More figures than this get a line of their own.
constexpr int kMaxCellsBesideName = 2;

/// The tab that is showing is the one that cannot be pressed, so it is the disabled face that stands out.
Node Tab(Ref<MainMenuShopLootboxOddsPopup> popup, LootboxType type) {
    const Node tab =
        TextButton(EnumName(type) + "Tab", Tone::Dark, "Store.Lootbox" + EnumName(type), LootboxPicture(type));
    tab.Inner("DisabledFace").Get<Image>()->sprite = Toned("button", Tone::Blue);
    return tab.Size(428, 140).OnClick(popup, &MainMenuShopLootboxOddsPopup::ShowTab, type);
}

}  // namespace

Node OddsRow(std::string name, int cellCount, bool isHeading) {
    const Node root = isHeading ? Node(std::move(name)) : Rounded(std::move(name), kPaper);
    const auto row = root.Add<MainMenuShopLootboxOddsRow>();
    const TextStyle& style = isHeading ? kSmall : kSmallProse;
    const Node title = Label("Name", style).Flexible(1.5f).Align(Anchor::Left).As(row->itemNameText);
    const Node line = Node("Line").Row(8, {kGap, 0}).StretchChildren();
    if (cellCount > kMaxCellsBesideName) {
        root.Size(kDialogContentWidth, 124)
            .Holds({title.Band(Anchor::Top, 56, -8, kGap), line.Band(Anchor::Bottom, 56, 8)});
        title.Tint(kViolet);
    } else {
        root.Size(kDialogContentWidth, isHeading ? 60 : 96).Holds({line.Stretch().Holds({title})});
    }
    for (int i = 0; i < cellCount; ++i) {
        const Node cell = Label("Cell", style).Flexible().As(row->cells);
        // A rarity's name is a single long word in some languages: at its smallest it may reach into the gap beside
        // it, which is better than breaking it in two.
        if (isHeading) cell.Edit<Text>([](Text& text) { text.wrap = false; });
        line.Holds({cell});
    }
    return root;
}

Ref<MainMenuShopLootboxOddsPopup> BuildLootboxOddsPopup() {
    const auto popup = Node("PopupLootboxOdds").Add<MainMenuShopLootboxOddsPopup>();
    const Node rows = Node("Rows").Column(8).FitHeight().As(popup->rowsContainer);
    rows.Holds({OddsRow("Row", kRarityCount).Inactive().As(popup->rowTemplate)});
    PopupFrame(popup, Dialog("Store.ChestOdds")
                          .Holds({
                              Row("Tabs").Holds({
                                  Tab(popup, LootboxType::Silver).As(popup->silverTabButton),
                                  Tab(popup, LootboxType::Gold).As(popup->goldTabButton),
                              }),
                              Column("Table", 8)
                                  .Holds({
                                      OddsRow("Header", kRarityCount, true).Height(68).As(popup->header),
                                      ScrollList("List", rows).Height(1090).As(popup->scroll),
                                  }),
                              Paragraph("Note", "Store.ChestOddsNote", kDialogContentWidth, kSmall).Tint(kMuted),
                              CloseCross().OnClick(popup, &PopupBase::Hide, false),
                          }));
    return popup;
}

}  // namespace zolvane
