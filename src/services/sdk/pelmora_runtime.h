#pragma once

#include "foundation/prelude.h"
#include "services/sdk/pelmora.h"

namespace zolvane {

class AdsManager;
class AnalyticsManager;
class PurchaseServiceHandler;

/// What stands behind the Pelmora facade: one object, kept across scenes, that carries the services' modules and
/// starts them on its first frame.
class PelmoraRuntime : public Component {
public:
    /// Makes the object on first use.
    static Ref<PelmoraRuntime> Get();
    static inline Ref<PelmoraRuntime> instance;

    Ref<AnalyticsManager> analytics;
    Ref<AdsManager> ads;
    Ref<PurchaseServiceHandler> purchases;

    /// Set once the modules have started.
    std::optional<PelmoraInitCallbackResult> initResult;
    Event<PelmoraInitCallbackResult> initFinished;

protected:
    void Start() override;
};

}  // namespace zolvane
