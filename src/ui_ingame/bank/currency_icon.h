#pragma once

#include "foundation/economy/currency_type.h"
#include "foundation/prelude.h"

namespace zolvane {

/// Gives an image the icon of a currency.
class CurrencyIcon : public Component {
public:
    CurrencyType type = CurrencyType::Soft;
    Ref<Image> image;

private:
    void Start() override;
};

}  // namespace zolvane
