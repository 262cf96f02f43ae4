/*
 * Shows currency amounts in three ways: a counter that reads the wallet on every update, an
 * element that holds a given amount, and a reward tile that is filled first and revealed later.
 * All three take their icons from the economy manager through one helper.
 */
#include "ui_ingame/widgets/currency_widgets.h"

#include "foundation/boot/r.h"
#include "foundation/economy/economy_manager.h"

namespace zolvane {
namespace {

Sprite IconOf(CurrencyType currency) {
    return R::get->economyManager->GetCurrency(currency).icon;
}

}  // namespace

void SimpleCurrencyCounter::Refresh(CurrencyType currency) {
    // Kept for Update, which looks up this currency's value each time.
    Currency = currency;
    Icon->sprite = IconOf(currency);
}

void SimpleCurrencyCounter::Update() {
    QuantityText->SetText(ToText(R::get->economyManager->GetValue(Currency)));
}

void SimpleCurrencyElement::Refresh(int amount, CurrencyType currencyType) {
    currentAmount = amount;
    currentCurrencyType = currencyType;
    Refresh(ToText(amount), IconOf(currencyType));
}

// Also the last step of the overload above, which records the amount and currency first.
void SimpleCurrencyElement::Refresh(const std::string& amount, Sprite icon) {
    AmountText->SetText(amount);
    Icon->sprite = icon;
}

void GenericCurrencyCartel::Init(CurrencyType type, int amount, const std::string& textBefore) {
    Refresh(type, amount, textBefore);
    object->SetActive(true);
    icon->object->SetActive(false);
    quantityText->object->SetActive(false);
}

void GenericCurrencyCartel::Refresh(CurrencyType type, int amount, const std::string& textBefore) {
    icon->sprite = IconOf(type);
    // With "+" as the text before and 50 as the amount, the tile reads "+50".
    quantityText->SetText(textBefore + ToText(amount));
}

void GenericCurrencyCartel::Show(bool instant) {
    object->SetActive(true);
    for (const Ref<Object>& part : {icon->object, quantityText->object}) {
        part->SetActive(true);
        if (!instant) Tween::PunchScale(part, 0.2f, 0.9f, 1, 1);
    }
}

}  // namespace zolvane
