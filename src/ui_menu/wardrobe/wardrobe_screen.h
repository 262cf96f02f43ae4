#pragma once

#include "foundation/prelude.h"
#include "ui_menu/widgets/sub_screen_tab.h"

namespace zolvane {

class MainMenuWardrobeTab;
class MainMenuWardrobeTabHeader;
class PurchaseConfig;
class PurchaseElement;
class SkinData;

/// One skin in a grid.
class MainMenuWardrobeSkinItem : public Component {
public:
    Ref<Image> portrait;
    Ref<Object> lockedBackground;
    Ref<Object> unlockedBackground;
    Ref<Object> selectedFrame;
    Ref<Object> equippedChecked;
    Shared<SkinData> currentSkin;

    void Init(Shared<SkinData> skin, Ref<MainMenuWardrobeTab> tab);
    void Refresh();
    void OnClick();

private:
    Ref<MainMenuWardrobeTab> parentTab;
};

struct CategoryData {
    std::string nameKey;
    std::vector<Shared<SkinData>> skinDatas;
};

/// The skins of one hero or item, under its name. Blank tiles fill the last row.
class MainMenuWardrobeSkinsCategory : public Component {
public:
    static constexpr int kColumns = 4;

    Ref<Text> title;
    Ref<MainMenuWardrobeSkinItem> tilePrefab;
    Ref<Object> emptyTile;
    Ref<Object> gridParent;
    std::vector<Ref<MainMenuWardrobeSkinItem>> items;

    void Init(const CategoryData& data, Ref<MainMenuWardrobeTab> parentTab);
};

/// A page of skins by category, under a header that shows the one selected.
class MainMenuWardrobeTab : public MainMenuSubScreenTab {
public:
    Ref<MainMenuWardrobeSkinsCategory> categoryPrefab;
    Ref<ScrollView> scroll;
    Ref<MainMenuWardrobeTabHeader> header;
    Ref<MainMenuWardrobeSkinItem> currentlySelectedItem;

    virtual void Refresh();
    /// These two do nothing for a skin that has no tile.
    void SetSelectedSkin(Shared<SkinData> skin);
    void ScrollTo(Shared<SkinData> skin, bool tween);

protected:
    void InitCategories(const OrderedMap<std::string, CategoryData>& byKey);

    OrderedMap<std::string, Ref<MainMenuWardrobeSkinsCategory>> categories;

private:
    Ref<MainMenuWardrobeSkinItem> GetSkinItem(Shared<SkinData> skin) const;
};

class MainMenuWardrobeCharacterSkinsTab : public MainMenuWardrobeTab {
public:
    void Init() override;
};

/// Lists the items that the player has, and that have more than one look.
class MainMenuWardrobeItemsSkinsTab : public MainMenuWardrobeTab {
public:
    void Init() override;
    void Refresh() override;
};

/// The pack of skins that is on sale today.
class MainMenuWardrobeOffersTab : public MainMenuSubScreenTab {
public:
    /// One card for each pack, with a child "PurchasedCont".
    std::vector<Ref<PurchaseElement>> possibleElements;
    Ref<Text> refreshText;
    Shared<PurchaseConfig> currentPurchaseConfig;

    void Init() override;
    void Show(bool instant) override;
    void Refresh();

    static int PackIndexOn(DateTime day, int packs);

private:
    Sequence CountDownToNextPack();
    bool NeedsNotif() const;

    SequenceHandle countdown;
};

/// The wardrobe: today's pack, and the skins of heroes and of items.
class MainMenuWardrobeScreen : public Component {
public:
    enum class WardrobeTabTypes { Offers, Characters, Items };

    Ref<MainMenuWardrobeOffersTab> offersTab;
    Ref<MainMenuWardrobeCharacterSkinsTab> characterSkinsTab;
    Ref<MainMenuWardrobeItemsSkinsTab> itemSkinsTab;
    /// For the screens beneath it that show a skin.
    Event<> onHidden;

    /// Leaves it hidden.
    void Init();
    void Show(WardrobeTabTypes tab);
    void ShowAtSkin(Shared<SkinData> skin);
    void Hide();
    void Refresh();
    void ShowRewardSkin(Shared<SkinData> skin);
};

Ref<MainMenuWardrobeScreen> BuildMainMenuWardrobeScreen();

}  // namespace zolvane
