#pragma once

#include "foundation/prelude.h"

namespace zolvane {

NAMED_ENUM(WaveBarIconType, End, Chest, LuckyChest, Shop, Apocalypse, Trophy);

/// The progress of the current wave, its number, and one or two icons for what its end brings.
class WaveBar : public Component {
public:
    Ref<Image> fillBar;
    Ref<Text> waveText;
    Ref<CanvasGroup> iconCont;
    /// Its own image links it to the first icon.
    Ref<CanvasGroup> iconCont2;
    Ref<Image> icon;
    Ref<Image> icon2;
    Sprite spriteChest;
    Sprite spriteLuckyChest;
    Sprite spriteShop;
    Sprite spriteLuckyShop;
    Sprite spriteEndWave;
    Sprite spriteApocalypse;
    Sprite spriteTrophy;

    void Init();
    void Show() { object->SetActive(true); }
    void Hide() { object->SetActive(false); }
    void ResetBar(const std::vector<WaveBarIconType>& types);
    void UpdateFill(float ratio);
    /// The first icon gives its place to the second.
    void GoToNextReward();

private:
    Sprite SpriteOf(WaveBarIconType type) const;

    Vec2 iconContBasePos;
    Vec2 iconCont2BasePos;
    /// Ended by the next change: every kill moves the bar.
    Tween fillSlide;
};

/// The number of the wave to fight, as in "3/10"; a league run has no last wave to name.
std::string WaveNumberText();

Ref<WaveBar> BuildWaveBar();

}  // namespace zolvane
