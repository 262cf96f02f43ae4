/*
 * Assembles the objects of the purchase buttons and binds them to the fields their classes work
 * with. DressPurchaseButton lays out the shared look on a component that already exists, and each
 * builder adds its component, dresses it and then adjusts what differs. Extra labels go into the
 * column at Content/Lines, so those two names have to match the paths the builders use.
 */
#include "ui_menu/widgets/button_purchase.h"

#include "foundation/services/translator.h"
#include "ui_kit/kit.h"
#include "ui_menu/widgets/button_reroll.h"
#include "ui_menu/widgets/upgrade_buttons.h"

namespace zolvane {

using namespace kit;

namespace {

/// As large as its words, however many lines they take.
Node Line(const Node& label) {
    // Wrapping is off, so the width follows the text and a new line starts where the text itself
    // breaks.
    return label.FitWidth().FitHeight().Edit<Text>([](Text& text) { text.wrap = false; });
}

}  // namespace

Node DressPurchaseButton(Ref<ButtonPurchase> button, Tone tone) {
    // OnClick is virtual, so binding the base member still reaches the override of a subclass such
    // as ButtonReroll.
    const Node node = DressButton(button, tone).OnClick(button, &ButtonPurchase::OnClick);
    node.Inner("Content").Holds({
        Icon("RVIcon", "icons/video", 96).Inactive().As(button->RVIcon),
        Column("Lines", -14)
            .Holds({
                Line(Label("Caption", kBody)).Inactive().As(button->purchaseButtonText).As(button->texts),
                Line(Label("Price", kHeading)).As(button->priceText),
            }),
    });
    return node;
}

Ref<ButtonPurchase> BuildButtonPurchase(std::string name, Tone tone) {
    const auto button = Node(std::move(name)).Add<ButtonPurchase>();
    DressPurchaseButton(button, tone);
    return button;
}

// The button must have been dressed first, since that is what binds purchaseButtonText.
void CaptionPurchaseButton(Ref<ButtonPurchase> button, std::string key) {
    button->purchaseButtonText->object->Add<Translator>(std::move(key));
    button->purchaseButtonText->object->SetActive(true);
}

Ref<ButtonReroll> BuildButtonReroll(std::string name) {
    const auto button = Node(std::move(name)).Add<ButtonReroll>();
    DressPurchaseButton(button, Tone::Blue)
        .Inner("Content/Lines")
        .Holds({Line(Label("Free", kBody)).Inactive().As(button->freeRerollText)});
    // Dressing binds priceText and gives it the heading size, so the smaller size can be set only
    // afterwards.
    button->priceText->fontSize = kBody.size;
    CaptionPurchaseButton(button, "Popups.Reroll");
    return button;
}

Ref<PurchaseButtonGearUpgrade> BuildPurchaseButtonGearUpgrade(std::string name) {
    const auto button = Node(std::move(name)).Add<PurchaseButtonGearUpgrade>();
    DressPurchaseButton(button, Tone::Gold);
    return button;
}

Ref<ButtonPurchaseCharacterPerk> BuildButtonPurchaseCharacterPerk() {
    const auto button = Node("CharacterPerkPurchaseButton").Add<ButtonPurchaseCharacterPerk>();
    // Tokens joins Caption and Price as a further line, with its own height and line spacing set
    // for this button.
    DressPurchaseButton(button, Tone::Gold)
        .Height(210)
        .Inner("Content/Lines")
        .Edit<LinearLayout>([](LinearLayout& lines) { lines.spacing = 0; })
        .Holds({Line(Label("Tokens", kBody)).As(button->heroTokenText)});
    return button;
}

}  // namespace zolvane
