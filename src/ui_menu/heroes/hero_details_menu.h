#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class AscendLevelHandler;
class ButtonCool;
class CharacterData;
class GenericStatesHandler;
class HeroInfosCartel;
class HeroScrollMenu;
class HeroShardsSlider;
class PassiveDescBox;

/// One hero in full, with its passive and the button that ascends it.
class HeroDetailsMenu : public Component {
public:
    Ref<HeroScrollMenu> heroScrollMenu;
    Ref<HeroInfosCartel> heroInfosCartel;
    Ref<PassiveDescBox> passiveDescBox;
    Ref<AscendLevelHandler> ascendLevelHandler;
    Ref<HeroShardsSlider> shardsSlider;
    Ref<GenericStatesHandler> genericStatesHandler;
    Ref<ButtonCool> purchaseButton;
    Ref<Text> ascendButtonText;
    Ref<Object> purchaseGlow;

    void Show(Shared<CharacterData> hero);
    void Hide() { object->SetActive(false); }
    void OnAscendClicked();

private:
    void Refresh();
    void RefreshAscendButton();
    void DoAscend();

    Shared<CharacterData> currentHero;
};

/// Celebrates an ascension, with the passive before and after.
class HeroAscensionAnimMenu : public Component {
public:
    Ref<AscendLevelHandler> ascendLevelHandler;
    Ref<Text> firstInfoText;
    Ref<PassiveDescBox> prevPassive;
    Ref<PassiveDescBox> newPassive;
    /// One for each ascension level, from 1.
    std::vector<Ref<Object>> elementPerLevel;
    /// Game seconds for which a tap does not close it.
    float clickDelay = 2;

    void Show(Shared<CharacterData> hero, int level);
    void Hide() { object->SetActive(false); }
    void OnClicked();

private:
    double openTime = 0;
};

Ref<HeroDetailsMenu> BuildHeroDetailsMenu();
Ref<HeroAscensionAnimMenu> BuildHeroAscensionAnimMenu();

}  // namespace zolvane
