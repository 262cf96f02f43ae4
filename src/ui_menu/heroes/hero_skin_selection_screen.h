#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class ButtonCool;
class CharacterData;
class CharacterSkinData;
class HeroPortrait;
class HeroScrollMenu;
class NotAvailablePopup;

/// A hero's skins on a carousel. The player equips one that is unlocked, and is told how to get the others.
class MainMenuHeroSkinSelectionScreen : public Component {
public:
    /// Where a portrait stands on the carousel, and how it looks there.
    struct Place {
        Vec2 position;
        float scale = 1;
        Color color;
        Ease ease = Ease::OutQuad;
    };

    /// Left, middle, right and back, with their places in the same order.
    std::vector<Ref<HeroPortrait>> portraits;
    std::vector<Place> places;

    Ref<ButtonCool> redirectButton;
    Ref<NotAvailablePopup> notAvailablePopup;
    Ref<Object> selectButton;
    Ref<Object> selectedFakeButton;
    Ref<Object> selectedButtonNotif;
    Ref<Text> unlockConditionText;
    Ref<Text> heroNameText;
    Ref<Text> skinNameText;
    Ref<HeroScrollMenu> heroScrollMenu;

    void Init();
    void Show(Shared<CharacterData> hero);
    void Hide();
    void OnClickNextButton() { Turn(1); }
    void OnClickPreviousButton() { Turn(-1); }
    void OnClickSelectButton();
    void OnClickRedirectionButton();

private:
    struct SkinInfo {
        Shared<CharacterSkinData> data;
        bool isSpecial = false;
        int levelUnlock = -1;
    };

    void Update() override;

    void ListSkins();
    const SkinInfo& SkinAt(int index) const;
    void Turn(int step);
    void SetToSkinIndex(int index, bool instant);
    void ShowActions();
    void ShowCondition(const std::string& text);
    static bool IsWardrobeOpen();

    Shared<CharacterData> currentCharacter;
    std::vector<SkinInfo> skinsInfos;
    int currentSkinIndex = 0;
};

Ref<MainMenuHeroSkinSelectionScreen> BuildMainMenuHeroSkinSelectionScreen();

}  // namespace zolvane
