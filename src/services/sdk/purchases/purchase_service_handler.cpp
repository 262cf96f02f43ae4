/*
 * Runs the test store's purchases as sequences that end by raising one of three events. Sell looks
 * the product up, lets WhyNotSell refuse it, or else opens a sheet and waits for a choice; a
 * purchase is recorded before the listeners hear of it. The recorded ids in the preferences are
 * what DeliverAgain goes through on a restore. Initialize has to come first, since until then the
 * status refuses every sale.
 */
#include "services/sdk/purchases/purchase_service_handler.h"

#include "engine/platform/prefs.h"
#include "engine/platform/settings.h"
#include "services/sdk/analytics/analytics_manager.h"
#include "services/sdk/purchases/test_store_sheet.h"

namespace zolvane {
namespace {

constexpr char kPurchasedKey[] = "Pelmora.PurchasedProducts";
constexpr char kUnavailable[] = "The store is not available.";

std::vector<std::string> PurchasedIds() {
    return Split(Prefs::GetString(kPurchasedKey), ',', true);
}

}  // namespace

void PurchaseServiceHandler::Initialize() {
    catalogue = LoadData<StoreCatalogue>("data/store");
    status = Settings::Get().store ? IAPStatus::Initialized : IAPStatus::Disabled;
}

// The handlers keep a plain reference to the listener, so it must live for as long as the owner's
// subscriptions do.
void PurchaseServiceHandler::AddListener(Ref<Entity> owner, IPurchaseListener& listener) {
    completed.Add(owner, [&listener](const ProductReceivedInfo& product) { listener.OnPurchaseComplete(product); });
    deferred.Add(owner, [&listener](const ProductReceivedInfo& product) { listener.OnPurchaseDeferred(product); });
    failed.Add(owner, [&listener](const ProductReceivedInfo& product, const Failure& failure) {
        listener.OnPurchaseFailure(failure.reason, product, failure.description);
    });
}

ProductReceivedInfo PurchaseServiceHandler::Describe(const std::string& productId) const {
    // The missing price is the sign of an unknown product: WhyNotSell turns it into
    // ProductUnavailable.
    if (!catalogue.products.contains(productId)) return {.ProductId = productId};
    const auto& [price, type] = catalogue.products.at(productId);
    return {productId, type,
            LocalizedPriceInfo{price, catalogue.isoCurrencyCode, Format(catalogue.priceFormat, price)}};
}

std::vector<ProductReceivedInfo> PurchaseServiceHandler::UserPurchasedProducts() const {
    std::vector<ProductReceivedInfo> products;
    for (const std::string& id : PurchasedIds()) products.push_back(Describe(id));
    return products;
}

std::optional<PurchaseServiceHandler::Failure> PurchaseServiceHandler::WhyNotSell(
    const ProductReceivedInfo& product) const {
    using enum QuorvanPurchaseFailureReason;
    // The first reason that applies is the one reported, so a store that is off answers
    // PurchasingUnavailable even for an unknown product.
    if (status != IAPStatus::Initialized) return Failure{PurchasingUnavailable, kUnavailable};
    if (!product.priceInfo) return Failure{ProductUnavailable, "The store has no such product."};
    if (sheet) return Failure{ExistingPurchasePending, "Another purchase is under way."};
    return std::nullopt;
}

// Takes the bundle by value, because the sequence goes on over later frames, when the caller's
// bundle may be gone.
Sequence PurchaseServiceHandler::Sell(Bundle bundle) {
    const ProductReceivedInfo product = Describe(bundle.ProductId);
    if (const auto failure = WhyNotSell(product)) {
        // Puts the refusal on a later frame, so that listeners are not called from inside
        // Purchase.
        co_await NextFrame();
        failed(product, *failure);
        co_return;
    }

    sheet =
        TestStoreSheet::Open(bundle.name.empty() ? bundle.ProductId : bundle.name, product.priceInfo->formattedPrice);
    co_await Until([this] { return sheet->Chosen().has_value(); });
    // Copied out first, as the choice lives in the sheet that is destroyed next.
    const TestStoreSheet::Choice choice = *sheet->Chosen();
    sheet->object->Destroy();

    switch (choice) {
        case TestStoreSheet::Choice::Buy:
            // Recorded before the event, so that a listener which asks for UserPurchasedProducts
            // already finds this one.
            RecordSale(bundle, *product.priceInfo);
            completed(product);
            break;
        case TestStoreSheet::Choice::Defer: deferred(product); break;
        case TestStoreSheet::Choice::Cancel:
            failed(product, {QuorvanPurchaseFailureReason::UserCancelled, "The player cancelled."});
            break;
    }
}

Sequence PurchaseServiceHandler::DeliverAgain(RestoreHandler onRestored) {
    co_await NextFrame();
    const bool available = status == IAPStatus::Initialized;
    for (const ProductReceivedInfo& product : UserPurchasedProducts()) {
        // Consumables stay in the record but are not delivered again. An id that has left the
        // catalogue is described with type Unknown and is passed over too.
        if (available && product.type == ProductType::NonConsumable) completed(product);
    }
    // Comes after the products, so the listeners have heard of each one by the time the caller
    // learns the result.
    if (onRestored) onRestored(available, available ? "" : kUnavailable);
}

void PurchaseServiceHandler::RecordSale(const Bundle& bundle, const LocalizedPriceInfo& price) {
    std::vector<std::string> ids = PurchasedIds();
    // Buying a product again leaves its first place in the list, which keeps the ids unique and
    // oldest first. A comma separates them, so no id may contain one.
    if (!Contains(ids, bundle.ProductId)) ids.push_back(bundle.ProductId);
    Prefs::SetString(kPurchasedKey, Join(ids, ","));

    // The discount is sent as a fraction: 25 becomes 0.25, 0.25 stays as it is, and so does the -1
    // that stands for none.
    EventContext context = {{"product", bundle.ProductId},
                            {"quantity", bundle.Quantity},
                            {"placement", bundle.placement},
                            {"price", price.price},
                            {"currency", price.isoCurrencyCode},
                            {"discount", bundle.GetNormalizedDiscount()},
                            {"paymentProvider", bundle.paymentProvider}};
    for (const auto& property : bundle.customAnalyticsProperties) context.insert(property);
    object->Get<AnalyticsManager>()->Track("test_purchase", ToJsonValue(context));
}

}  // namespace zolvane
