#pragma once

#include "foundation/prelude.h"
#include "services/sdk/purchases/purchase_records.h"

namespace zolvane {

class IAPPurchaseConfig;
class PurchaseConfig;
class ShopEconomyData;

/// The game's side of store purchases. It starts them, grants what a completed one holds, and answers what the player
/// has a right to from the saved purchases.
class ZolvaneIAP : public Component, public IPurchaseListener {
public:
    static inline Ref<ZolvaneIAP> get;

    Shared<ShopEconomyData> shopEconomy;

    void StartPurchase(const IAPPurchaseConfig& config, const std::string& placement);
    /// Also for offers paid in a currency of the game. Only in the menu or in a run.
    void GiveRewards(const PurchaseConfig& config);

    bool HasPremium() const;
    bool HasFastForward() const;
    bool HasPurchasedNoAds() const;
    /// Fills both dates, and says whether the premium end lies ahead.
    bool GetPremiumSubscriptionInfos(DateTime& premiumEndDate, DateTime& popupLastSeenDate) const;
    void PurchasePremiumSubscription();

    bool OnPurchaseComplete(const ProductReceivedInfo& productReceivedInfo) override;
    void OnPurchaseFailure(QuorvanPurchaseFailureReason reason, const ProductReceivedInfo& productReceivedInfo,
                           const std::string& description) override;
    void OnPurchaseDeferred(const ProductReceivedInfo& productInfo) override;

protected:
    void Start() override;

private:
    void BuildOfferList();
    Sequence RegisterListener();
    bool HasLifetimePremium() const;
    void LogInAppEvent(const std::string& purchaseType) const;
    static int GetCurrentLevel();

    std::vector<Shared<IAPPurchaseConfig>> PurchaseConfigs;
    std::string _lastPlacement;
};

}  // namespace zolvane
