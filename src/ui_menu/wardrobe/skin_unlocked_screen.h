#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class HeroPortrait;
class SkinData;

/// Announces new skins, one at a time.
class MainMenuSkinUnlockedScreen : public Component {
public:
    Ref<Image> overlay;
    Ref<Object> cont;
    Ref<Image> itemIcon;
    Ref<HeroPortrait> heroPortrait;
    Ref<Text> nameText;
    Ref<Object> buttonNext;

    /// Leaves it hidden.
    void Init();
    /// In this order, in place of any that are still waiting.
    void Show(std::vector<Shared<SkinData>> skins);
    /// Ahead of those still waiting, which follow it.
    void Show(Shared<SkinData> skin);
    void ClickNext();

private:
    void Hide();
    void ShowPicture(Shared<SkinData> skin);
    Sequence Reveal();

    float overlayAlpha = 0;
    std::vector<Shared<SkinData>> itemsLeftToShow;
};

Ref<MainMenuSkinUnlockedScreen> BuildMainMenuSkinUnlockedScreen();

}  // namespace zolvane
