#pragma once

#include "foundation/economy/currency_type.h"
#include "foundation/prelude.h"

namespace zolvane {

/// The wallet's amount of one currency, always up to date.
class SimpleCurrencyCounter : public Component {
public:
    Ref<Text> QuantityText;
    Ref<Image> Icon;
    CurrencyType Currency = CurrencyType::Soft;

    void Refresh(CurrencyType currency);

private:
    void Start() override { Refresh(Currency); }
    void Update() override;
};

/// An amount beside its icon.
class SimpleCurrencyElement : public Component {
public:
    Ref<Text> AmountText;
    Ref<Image> Icon;

    void Refresh(int amount, CurrencyType currencyType);
    /// Leaves the amount and currency that it reports as they were.
    void Refresh(const std::string& amount, Sprite icon);
    int GetCurrentAmount() const { return currentAmount; }
    CurrencyType GetCurrentCurrencyType() const { return currentCurrencyType; }

private:
    int currentAmount = 0;
    CurrencyType currentCurrencyType = CurrencyType::Soft;
};

/// A reward: a tile with the currency's icon and the amount.
class GenericCurrencyCartel : public Component {
public:
    Ref<Image> icon;
    Ref<Text> quantityText;

    /// Leaves the tile empty, ready for Show.
    void Init(CurrencyType type, int amount, const std::string& textBefore = {});
    void Refresh(CurrencyType type, int amount, const std::string& textBefore = {});
    void Show(bool instant = false);
    void Hide() { object->SetActive(false); }
};

Ref<SimpleCurrencyCounter> BuildSimpleCurrencyCounter(CurrencyType currency, float width = 280);
/// A row as wide as its icon and amount, `height` tall.
Ref<SimpleCurrencyElement> BuildSimpleCurrencyElement(float height = 80);
Ref<GenericCurrencyCartel> BuildGenericCurrencyCartel(float side = 180);

}  // namespace zolvane
