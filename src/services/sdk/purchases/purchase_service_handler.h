#pragma once

#include "foundation/prelude.h"
#include "services/sdk/purchases/purchase_records.h"

namespace zolvane {

class TestStoreSheet;

/// What the test store sells, by product id: assets/data/store.json.
struct StoreCatalogue {
    struct Product {
        double price = 0;
        ProductType type = ProductType::Consumable;
        JSON_FIELDS(price, type);
    };

    std::string isoCurrencyCode;
    std::string priceFormat;
    std::map<std::string, Product> products;
    JSON_FIELDS(isoCurrencyCode, priceFormat, products);
};

enum class IAPStatus { NotInitialized, Disabled, Initialized };

/// The services' purchase layer. On the desktop it is a test store where no money moves: the player picks each outcome
/// on a sheet. Every request is answered exactly once, on a later frame, also when the settings turn the store off.
class PurchaseServiceHandler : public Component {
public:
    using RestoreHandler = std::function<void(bool success, const std::string& error)>;

    void Initialize();
    void AddListener(Ref<Entity> owner, IPurchaseListener& listener);

    /// A product that the catalogue lacks has no price.
    ProductReceivedInfo Describe(const std::string& productId) const;
    /// Each product ever bought here, once, oldest first.
    std::vector<ProductReceivedInfo> UserPurchasedProducts() const;

    void Purchase(const Bundle& bundle) { Run(Sell(bundle)); }
    /// Reports the products that are bought for good to the listeners again.
    void Restore(RestoreHandler onRestored) { Run(DeliverAgain(std::move(onRestored))); }

private:
    struct Failure {
        QuorvanPurchaseFailureReason reason;
        std::string description;
    };

    std::optional<Failure> WhyNotSell(const ProductReceivedInfo& product) const;
    Sequence Sell(Bundle bundle);
    Sequence DeliverAgain(RestoreHandler onRestored);
    void RecordSale(const Bundle& bundle, const LocalizedPriceInfo& price);

    IAPStatus status = IAPStatus::NotInitialized;
    StoreCatalogue catalogue;
    Ref<TestStoreSheet> sheet;
    Event<ProductReceivedInfo> completed;
    Event<ProductReceivedInfo> deferred;
    Event<ProductReceivedInfo, Failure> failed;
};

}  // namespace zolvane
