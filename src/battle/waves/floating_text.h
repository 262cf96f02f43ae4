#pragma once

#include "foundation/prelude.h"

namespace zolvane {

NAMED_ENUM(FloatingTextType, Normal, Crit, Bad, Luck, Max, Snipe, Dot, Free, Boosted);

/// A number or word that pops up over the battlefield and fades. The wave engine keeps a pool of them.
class FloatingText : public Component {
public:
    Ref<Text> textNormal;
    Ref<Text> textCrit;
    Ref<Text> textBad;
    Ref<Text> textLuck;
    Ref<Text> textSnipe;
    Ref<Text> textDot;
    Ref<Text> textFree;
    Ref<Text> textBoosted;
    Ref<Text> currentText;
    /// What draws the texts in the world, each over the ones shown before it.
    Ref<Canvas> canvas;

    void Init() { Hide(); }
    void Hide();
    void Show(Vec3 position, std::string value, FloatingTextType type);

private:
    Ref<Text> TextFor(FloatingTextType type) const;
    void Animate(Vec3 destination, float size);
    void Play(float progress);

    /// Where the animation under way goes from and to, and how far it has been played.
    struct Flight {
        Vec3 origin;
        Vec3 destination;
        Vec3 popped;
        Vec3 settled;
        float shown = -1;
    };
    Flight flight;
    Tween animation;
};

Ref<FloatingText> BuildFloatingText();

}  // namespace zolvane
