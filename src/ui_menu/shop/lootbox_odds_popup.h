#pragma once

#include "foundation/prelude.h"
#include "foundation/stats/gear_types.h"
#include "ui_kit/popup_base.h"

namespace zolvane {

class ButtonCool;
struct RarityWeight;

/// A row of a table of odds: a name and its figures.
class MainMenuShopLootboxOddsRow : public Component {
public:
    /// At most, in a percentage.
    static constexpr int kDecimals = 4;

    Ref<Text> itemNameText;
    std::vector<Ref<Text>> cells;

    /// The cells that get no value are hidden.
    void Setup(const std::string& itemName, const std::vector<std::string>& values);
};

/// The chance of each piece of gear at each rarity, for either kind of lootbox.
class MainMenuShopLootboxOddsPopup : public PopupBase {
public:
    /// Its cells name the rarities.
    Ref<MainMenuShopLootboxOddsRow> header;
    Ref<MainMenuShopLootboxOddsRow> rowTemplate;
    Ref<Object> rowsContainer;
    Ref<ScrollView> scroll;
    Ref<ButtonCool> silverTabButton;
    Ref<ButtonCool> goldTabButton;

    /// Opens on the silver tab.
    void ShowOdds();
    void ShowTab(LootboxType type);

    std::vector<Ref<MainMenuShopLootboxOddsRow>> spawnedRows;

private:
    void BuildRows(LootboxType type, const std::vector<RarityWeight>& weights);
};

Ref<MainMenuShopLootboxOddsPopup> BuildLootboxOddsPopup();
/// As wide as the room in a dialog. A heading has no paper behind it.
Node OddsRow(std::string name, int cellCount, bool isHeading = false);

}  // namespace zolvane
