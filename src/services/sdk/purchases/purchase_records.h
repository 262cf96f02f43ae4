#pragma once

#include "foundation/prelude.h"
#include "services/sdk/analytics/analytics_records.h"

namespace zolvane {

NAMED_ENUM(QuorvanPurchaseFailureReason, PurchasingUnavailable = 0, ExistingPurchasePending = 1, ProductUnavailable = 2,
           UserCancelled = 4, Unknown = 12);
NAMED_ENUM(ProductType, Consumable, NonConsumable, Subscription, Unknown);

/// What the game asks the store for.
struct Bundle {
    explicit Bundle(std::string productId, int quantity = 1) : ProductId(std::move(productId)), Quantity(quantity) {}

    /// As a fraction, whether `discount` is one or a percentage.
    float GetNormalizedDiscount() const { return discount > 1 ? discount / 100 : discount; }

    std::string ProductId;
    int Quantity;
    std::string placement;
    /// -1 for none.
    float discount = -1;
    /// As the player reads it.
    std::string name;
    std::string paymentProvider = "undefined";
    EventContext customAnalyticsProperties;
};

struct LocalizedPriceInfo {
    double price = 0;
    std::string isoCurrencyCode;
    std::string formattedPrice;
};

/// A product as the store knows it.
struct ProductReceivedInfo {
    std::string ProductId;
    ProductType type = ProductType::Unknown;
    std::optional<LocalizedPriceInfo> priceInfo;
};

/// Each purchase ends in exactly one of these.
class IPurchaseListener {
public:
    /// Says whether the game knows the product.
    virtual bool OnPurchaseComplete(const ProductReceivedInfo& productInfo) = 0;
    virtual void OnPurchaseFailure(QuorvanPurchaseFailureReason reason, const ProductReceivedInfo& productInfo,
                                   const std::string& description) = 0;
    /// The store holds the payment back.
    virtual void OnPurchaseDeferred(const ProductReceivedInfo& productInfo) = 0;

protected:
    ~IPurchaseListener() = default;
};

}  // namespace zolvane
