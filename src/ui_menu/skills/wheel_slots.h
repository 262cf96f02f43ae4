#pragma once

#include "foundation/economy/loots_economy_data.h"
#include "foundation/prelude.h"
#include "foundation/stats/character_upgrade_item_state.h"
#include "foundation/stats/stat_type.h"

namespace zolvane {

/// Something that the skill wheel's lottery can light up: a stat's row or a prize.
class WheelSlot : public Component {
public:
    Ref<Image> highlight;

    /// The lottery has stopped here.
    void Highlight(bool instant);
    virtual void UnHighlight() = 0;
    /// The lottery passes by.
    void Blink(float duration);
    void FadeOutHighlight(float duration);

protected:
    void StopHighlightTweens() const;
};

/// One stat of the wheel, with its level and what that is worth.
class MainMenuUpgradesItem : public WheelSlot {
public:
    Ref<Object> lockedCont;
    Ref<Object> unlockedCont;
    std::vector<Ref<Image>> typeIcons;
    /// The disc behind the level.
    Ref<Image> bg;
    Ref<Text> titleText;
    Ref<Text> valueText;
    Ref<Text> levelText;
    Ref<Image> maxLevelCheck;
    Sprite maxLevelPastille;

    StatType type = StatType::Empty;
    CharacterUpgradeItemState state = CharacterUpgradeItemState::Locked;

    void Init(StatType stat);
    void Refresh();
    void UnHighlight() override;
    void OnUpgrade();
    bool IsMaxed() const;
};

/// The rows of one tier of stats.
class MainMenuUpgradeItemsRarityCont : public Component {
public:
    StatTier tier = StatTier::Common;
    /// Rows that centre what they hold; one stays inactive while it is empty.
    std::vector<Ref<Object>> lines;
    Ref<MainMenuUpgradesItem> itemPrefab;
    Ref<Text> titleText;
    int maxItemsPerLine = 3;

    const std::vector<Ref<MainMenuUpgradesItem>>& Init(const std::vector<StatType>& types);
    void Refresh();

private:
    void FitLastLine();

    std::vector<Ref<MainMenuUpgradesItem>> items;
};

/// One prize on display: a currency, a skin or the jackpot.
class MainMenuUpgradesItemPrize : public WheelSlot {
public:
    /// Each of the three looks has a child "bg" that spins.
    Ref<Object> currencyCont;
    Ref<Image> currencyIcon;
    Ref<Text> titleText;
    Ref<Object> skinCont;
    Ref<Image> skinPortrait;
    Ref<Text> skinText;
    Ref<Object> jackpotCont;

    void Init(const SkillWheelPrize& prize);
    void InitJackpot() { ShowLook(jackpotCont); }
    void UnHighlight() override;

private:
    void ShowLook(Ref<Object> look);

    Tween animationBackgroundTween;
};

}  // namespace zolvane
