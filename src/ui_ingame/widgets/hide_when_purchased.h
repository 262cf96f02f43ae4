#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class PurchaseConfig;

/// Hides its object once all of some offers are bought.
class HideWhenPurchased : public Component {
public:
    std::vector<Shared<PurchaseConfig>> Configs;

    void Init() { Refresh(); }
    void Refresh();
};

}  // namespace zolvane
