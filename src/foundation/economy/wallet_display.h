#pragma once

#include "foundation/economy/currency_type.h"
#include "foundation/prelude.h"

// Keeps the screens of the running scene in step with the wallet.
namespace zolvane::wallet_display {

void ShowChange(CurrencyType type, int amount, bool pulse);
void ShowReset(CurrencyType type);

}  // namespace zolvane::wallet_display
