/*
 * Builds the summon odds popup as a tree of nodes and ties the parts that are filled at run time
 * to the popup's fields through As. The titles come from translation keys, while the reward rows
 * are cloned later from one template.
 */
#include "foundation/services/translator.h"
#include "ui_kit/kit.h"
#include "ui_menu/popups/popup_summon_odds.h"
#include "ui_menu/shop/lootbox_odds_popup.h"

namespace zolvane {

using namespace kit;

namespace {

Node Heading() {
    // Two cells, like the template row, so that amount and chance stand under their headings.
    const Node heading = OddsRow("Header", 2, true);
    const auto row = heading.Get<MainMenuShopLootboxOddsRow>();
    row->itemNameText->object->Add<Translator>("SummonOdds.Reward");
    row->cells.at(0)->object->Add<Translator>("SummonOdds.Amount");
    row->cells.at(1)->object->Add<Translator>("SummonOdds.Chance");
    return heading;
}

}  // namespace

Ref<PopupSummonOdds> BuildPopupSummonOdds() {
    const auto popup = Node("PopupSummonOdds").Add<PopupSummonOdds>();
    const Node rows = Node("Rows").Column(8).FitHeight().As(popup->scrollContent);
    // The template sits in the same container as its clones and stays inactive, so it takes no
    // part in the list; GetRow activates each clone.
    rows.Holds({OddsRow("Row", 2).Inactive().As(popup->rowTemplate)});
    PopupFrame(popup,
               Dialog("SummonOdds.Title")
                   .Holds({
                       Column("Table", 8).Holds({Heading(), ScrollList("List", rows).Height(1090).As(popup->scroll)}),
                       Column("Bonuses", 8)
                           .Holds({
                               Caption("Heading", "SummonOdds.Bonuses").Tint(kGold),
                               OddsRow("TwoOfAKind", 1).As(popup->bonus2Row),
                               OddsRow("ThreeOfAKind", 1).As(popup->bonus3Row),
                           }),
                       CloseCross().OnClick(popup, &PopupBase::Hide, false),
                   }));
    return popup;
}

}  // namespace zolvane
