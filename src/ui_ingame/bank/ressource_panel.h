#pragma once

#include "foundation/economy/currency_type.h"
#include "foundation/prelude.h"

namespace zolvane {

/// The counter of one currency.
class RessourcePanel : public Component {
public:
    Ref<Text> text;
    /// Where its icons fly to.
    Ref<Object> animAnchor;
    /// Shows while a booster multiplies the currency.
    Ref<Object> multipliedSticker;
    CurrencyType type = CurrencyType::Soft;
    bool appendCurrencySprite = false;

    void Init();
    void Show() { object->SetActive(true); }
    void Hide() { object->SetActive(false); }
    /// Shows what the wallet holds.
    void Refresh();
    void UpdateValue(int value, bool pulse);

private:
    void SetText(int value);
    std::string FormatValue(int value) const;
};

/// Named after its currency.
Ref<RessourcePanel> BuildRessourcePanel(CurrencyType type);

}  // namespace zolvane
