#pragma once

#include "foundation/prelude.h"
#include "ui_kit/popup_base.h"

namespace zolvane {

class PurchaseConfig;
class PurchaseElement;

/// The one store offer that the menu opens with when it has nothing else to say. It has a cartel for each offer, and
/// chooses among them itself.
class PopupSpecialOffer : public PopupBase {
public:
    /// The key, in the key-value store, of the number of starts at which it was asked for an offer.
    static constexpr char TimesStartupPopupWasShown[] = "TimesStartupPopupWasShown";

    Ref<PurchaseElement> cartelWelcomeBundle;
    Ref<PurchaseElement> cartelHeroesBundle;
    Ref<PurchaseElement> cartelChapterBundle;
    Ref<PurchaseElement> cartelGearBundle;
    Ref<PurchaseElement> cartelFastForward;
    Ref<PurchaseElement> cartelUpgradeToPremium;
    Ref<PurchaseElement> cartelNoAds;
    Ref<PurchaseElement> cartelRobotBundle;
    Ref<PurchaseElement> cartelKnightBundle;
    Ref<PurchaseElement> cartelGemsOffer;
    Ref<Image> chapterDiorama;

    void Init() override;
    /// After a run: one of the offers that suit the player, at random.
    void Show(bool instant = false, bool forceInstantBackground = false, float delay = 0) override;
    /// When the game opens: each start takes the next of a few offers, and none when all are bought.
    void ShowAtStartup(bool showPremiumOffers, bool instant, bool forceInstantBackground, float delay);

    /// The offer that it shows.
    Shared<PurchaseConfig> currentConfig;

private:
    using Cartels = std::vector<Ref<PurchaseElement>>;

    Ref<PurchaseElement> ChooseAfterRun() const;
    Cartels StartupCandidates(bool showPremiumOffers) const;
    void ShowCartel(Ref<PurchaseElement> selectedCartel, bool instant, bool forceInstantBackground, float delay);
};

Ref<PopupSpecialOffer> BuildPopupSpecialOffer();

}  // namespace zolvane
