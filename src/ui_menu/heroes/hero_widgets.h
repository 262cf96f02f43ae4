#pragma once

#include "foundation/prelude.h"
#include "foundation/stats/stat_type.h"

// What the Heroes page and its three sub-screens share.

namespace zolvane {

class CharacterData;
class HeroPortrait;
class StartItemDisplayer;
class StatCartel;

/// How much of the currency for its next ascension a hero has.
class HeroShardsSlider : public Component {
public:
    Ref<Image> ascendSlider;
    Ref<Text> currencyAmount;
    Ref<Object> fullBar;
    Ref<Image> currencyIcon;
    Color colorLocked;
    Color colorUnlocked;

    void Refresh(Shared<CharacterData> hero);
};

/// One tab of the strip under a hero's sub-screens.
class HeroButtonTab : public Component {
public:
    NESTED_NAMED_ENUM(HeroMenuEnum, Character, SkillTree, Skin);

    HeroMenuEnum menuEnum = HeroMenuEnum::Character;
    Ref<Object> highlighter;
    Ref<Object> notif;
    Ref<Image> icon;
    Ref<Object> lockBadge;

    void Refresh(HeroMenuEnum menu, Shared<CharacterData> hero);
    void OnClicked();
    /// The skill tree stays shut until the player has had a hero token.
    bool IsLocked() const;

private:
    HeroMenuEnum currentMenu = HeroMenuEnum::Character;
    Shared<CharacterData> currentHero;
};

class HeroScrollMenu : public Component {
public:
    std::vector<Ref<HeroButtonTab>> buttons;

    void Refresh(HeroButtonTab::HeroMenuEnum menu, Shared<CharacterData> hero);
};

/// A hero's name, level, portrait, starting item and three stats.
class HeroInfosCartel : public Component {
public:
    Ref<Text> nameText;
    Ref<Text> levelText;
    Ref<HeroPortrait> heroPortrait;
    Ref<StartItemDisplayer> startingItemDisplayer;
    /// The signature stat.
    Ref<StatCartel> statCartel1;
    Ref<StatCartel> statCartelDamage;
    Ref<StatCartel> statCartelMaxHealth;

    void Refresh(Shared<CharacterData> hero);
    void HighlightStat(StatType stat);
    /// Where a stat's icons fly to.
    Ref<Object> GetStatAnchor(StatType stat) const;
    void RefreshStat(StatType stat);

private:
    void RefreshCharacter();
    void RefreshLevel(bool pulse);
    void RefreshRows();
    Ref<StatCartel> RowOf(StatType stat) const;

    Shared<CharacterData> currentCharacterData;
};

/// A hero's passive in words, as it is at an ascension level.
class PassiveDescBox : public Component {
public:
    Ref<Image> icon;
    Ref<Text> text;
    Color DefaultTextColor;
    Color DisabledTextColor;

    void Refresh(Shared<CharacterData> hero, int level);
};

/// The emblem of an ascension level. Level 0 wears the first level's.
class AscendLevelHandler : public Component {
public:
    std::vector<Sprite> backgroundIcons;
    std::vector<Ref<Object>> fxs;
    Ref<Image> background;
    Ref<Text> levelText;

    void Refresh(int level);
};

/// Of one object for each ascension level from 1, shows only that of this level.
void ShowOnlyAscension(const std::vector<Ref<Object>>& byLevel, int level);

Ref<HeroShardsSlider> BuildHeroShardsSlider(float width, float height);
Ref<HeroInfosCartel> BuildHeroInfosCartel();
Ref<PassiveDescBox> BuildPassiveDescBox(std::string name);
Ref<AscendLevelHandler> BuildAscendLevelHandler();

inline constexpr float kHeroCartelHeight = 640;
inline constexpr float kHeroStripHeight = 230;
/// Makes a node a hero's sub-screen: inactive, opaque, with the tab strip and a button Back along its lower edge.
Node HeroSubScreen(const Node& root, Ref<HeroScrollMenu>& strip);

}  // namespace zolvane
