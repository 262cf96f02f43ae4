#pragma once

#include "foundation/economy/currency_type.h"
#include "foundation/economy/placement_transaction.h"
#include "foundation/prelude.h"

namespace zolvane {

class ButtonPurchase;
class HeroPortrait;
class Item;
class ItemSkinData;
class MainMenuWardrobeTab;
class SkinData;

/// Shows the skin that is selected on a page of the wardrobe, with the one thing that the player can do about it.
class MainMenuWardrobeTabHeader : public Component {
public:
    Ref<Text> skinNameText;
    // The action area: exactly one of these five is shown.
    Ref<Object> equipButton;
    Ref<ButtonPurchase> purchaseButton;
    Ref<Object> redirectToPackButton;
    Ref<Text> unavailableTextMessage;
    Ref<Object> selectedFakeButton;
    PlacementTransaction purchaseButtonPlacementTransaction = PlacementTransaction::NotSpecified;

    void Init(Ref<MainMenuWardrobeTab> tab) { parentTab = tab; }
    virtual void SetToSkin(Shared<SkinData> skin);
    void Refresh();
    void OnClickEquipButton();
    void RedirectToOffers();

protected:
    Shared<SkinData> currentSkin;

private:
    void ShowAction(Ref<Object> action);
    void SetPurchasable();
    void SetUnpurchasable();
    bool CheckIfIsInCurrentPack() const;
    void OnSkinPurchaseSuccessful();
    void OnSkinPurchaseFailed(CurrencyType charged);

    Ref<MainMenuWardrobeTab> parentTab;
};

class MainMenuWardrobeCharacterSkinHeader : public MainMenuWardrobeTabHeader {
public:
    Ref<Text> bonusText;
    Ref<HeroPortrait> portrait;
    Color colorUnavailable;

    void SetToSkin(Shared<SkinData> skin) override;
};

/// Turns the item's three levels on a carousel, and says what the skin adds to its main number.
class MainMenuWardrobeItemSkinHeader : public MainMenuWardrobeTabHeader {
public:
    /// A place on the carousel.
    struct Reference {
        Vec2 position;
        float scale = 1;
        Color color;
        Ease moveEase = Ease::Linear;
        Ease scaleEase = Ease::Linear;
    };

    Ref<Text> bonusStatText;
    Ref<Text> bonusStatNameText;
    Color statBonusColor;
    /// Each sits in a holder with its shadow, and it is the holder that travels.
    std::vector<Ref<Image>> levelPortraits;
    std::vector<Reference> referencePortraits;

    void SetToSkin(Shared<SkinData> skin) override;

private:
    void OnEnable() override { RestartCarousel(); }

    void ShowCooldown(const ItemSkinData& skin);
    void ShowMainStat(const ItemSkinData& skin);
    void WriteStat(const std::string& nameKey, const std::string& value);
    std::string Processed(const std::string& bonus) const;

    void RestartCarousel();
    Sequence Carousel();
    void MovePortraits();

    Ref<Item> parentItem;
    int currentMiddleIndex = 0;
    SequenceHandle carousel;
};

}  // namespace zolvane
