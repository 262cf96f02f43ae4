/*
 * Builds the offer popup with all of its cartels in one dialog, each tied to its field in the
 * popup and to an offer from the catalogue. ShowCartel later leaves a single one active.
 */
#include "foundation/economy/shop_economy_data.h"
#include "ui_kit/kit.h"
#include "ui_menu/popups/popup_special_offer.h"
#include "ui_menu/shop/offer_cards.h"
#include "ui_menu/shop/purchase_element.h"

namespace zolvane {

using namespace kit;

Ref<PopupSpecialOffer> BuildPopupSpecialOffer() {
    const auto popup = Node("PopupSpecialOffer").Add<PopupSpecialOffer>();
    const ShopEconomyData& offers = Catalogue();
    // One name yields both the node and the text key: "Heroes" gives "HeroesCartel" and
    // "Store.HeroesDescription".
    const auto cartel = [](const std::string& name, Shared<PurchaseConfig> offer) {
        return OfferCartel(name + "Cartel", std::move(offer), "Store." + name + "Description");
    };
    // The title is empty because ShowCartel takes it from the chosen offer. The configs of the
    // Welcome, Heroes, Chapter and Premium cartels are provisional, as Init sets them anew. A
    // cartel added here also needs a place in ChooseAfterRun or StartupCandidates, or it is never
    // chosen.
    PopupFrame(popup, Dialog({}, Tone::Red)
                          .Holds({
                              cartel("Welcome", offers.WelcomeBundle).As(popup->cartelWelcomeBundle),
                              cartel("Heroes", offers.HeroesBundle).As(popup->cartelHeroesBundle),
                              WithDiorama(cartel("Chapter", offers.ChapterBundle), popup->chapterDiorama)
                                  .As(popup->cartelChapterBundle),
                              cartel("Gear", offers.GearBundle).As(popup->cartelGearBundle),
                              cartel("FastForward", offers.FastForward).As(popup->cartelFastForward),
                              cartel("Premium", offers.PremiumWithSales).As(popup->cartelUpgradeToPremium),
                              cartel("NoAds", offers.NoAdPurchase).As(popup->cartelNoAds),
                              cartel("Robot", offers.RobotBundle).As(popup->cartelRobotBundle),
                              cartel("Knight", offers.KnightBundle).As(popup->cartelKnightBundle),
                              cartel("Gems", offers.GemsOffer).As(popup->cartelGemsOffer),
                              CloseCross().OnClick(popup, &PopupBase::Hide, false),
                          }));
    return popup;
}

}  // namespace zolvane
