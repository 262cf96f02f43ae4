/*
 * Builds the three currency widgets from kit parts and ties the parts to the fields that the
 * widgets write to. Icons are left without a picture here; a Refresh or Init supplies it.
 */
#include "ui_ingame/widgets/currency_widgets.h"

#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

Ref<SimpleCurrencyCounter> BuildSimpleCurrencyCounter(CurrencyType currency, float width) {
    const Node root = Counter(EnumName(currency) + "Counter", {}, width);
    const auto counter = root.Add<SimpleCurrencyCounter>();
    // Start passes this field to Refresh, which then sets the matching icon.
    counter->Currency = currency;
    root.As("Icon", counter->Icon).As("Amount", counter->QuantityText);
    return counter;
}

Ref<SimpleCurrencyElement> BuildSimpleCurrencyElement(float height) {
    const Node root = Row("Currency", 10);
    const auto element = root.Add<SimpleCurrencyElement>();
    // The text is sized from the row: a height of 80 asks for a style for 52.
    root.Holds({
        Icon("Icon", {}, height).As(element->Icon),
        Label("Amount", StyleFor(height * 0.65f)).FitWidth().As(element->AmountText),
    });
    return element;
}

Ref<GenericCurrencyCartel> BuildGenericCurrencyCartel(float side) {
    const Node root = Card("Reward", Tone::Violet).Size(side);
    const auto cartel = root.Add<GenericCurrencyCartel>();
    // Everything scales with the side. At 180 the text asks for a style for 50.4, the icon is
    // 111.6 wide and sits 16.2 above the centre, and the amount is 168 wide.
    const TextStyle& style = StyleFor(side * 0.28f);
    root.Holds({
        Icon("Icon", {}, side * 0.62f).At(0, side * 0.09f).As(cartel->icon),
        Label("Amount", style).Width(side - 12).CenterAt(Anchor::Bottom, 0, side * 0.22f).As(cartel->quantityText),
    });
    return cartel;
}

}  // namespace zolvane
