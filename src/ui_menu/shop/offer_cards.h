#pragma once

#include "foundation/prelude.h"
#include "ui_kit/theme.h"

namespace zolvane {

class PurchaseConfig;
class ShopEconomyData;

// The looks of an offer. Each has a PurchaseElement, and is laid out for what `offer` holds; it may later be given
// another offer that holds the same currencies. An offer that the catalogue lacks gives an inactive node.

inline constexpr float kShopWidth = 1045;
inline constexpr float kPackTileWidth = 332;

/// The catalogue, for layouts, which are built before the registry wakes.
const ShopEconomyData& Catalogue();

/// A card as wide as the shop: Title, Art, Description, the rewards and the price.
Node OfferBanner(std::string name, Shared<PurchaseConfig> offer, kit::Tone tone, std::string descriptionKey = {});
/// A small card for one amount of one currency, with `copies` of the offer's picture.
Node PackTile(Shared<PurchaseConfig> offer, kit::Tone tone, int copies = 1, float width = kPackTileWidth);
/// A column for a dialog: Art, Description, the rewards, and the button Purchase. Without a key the description is for
/// the code to write.
Node OfferCartel(std::string name, Shared<PurchaseConfig> offer, std::string descriptionKey);
/// Puts a diorama, for the code to choose, behind the picture of a banner or a cartel.
Node WithDiorama(const Node& card, Ref<Image>& diorama);

/// Covers its parent while the store works; inactive.
Node StoreWaitCover();

}  // namespace zolvane
