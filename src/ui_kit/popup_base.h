#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class ButtonPurchase;

/// What every popup shares: a dimmed background, and content that rises into place and shrinks away. It animates on
/// real time, so it works while the game is paused.
///
/// There is no queue of popups. Each is a field of its owner, which calls Init once when the scene starts.
class PopupBase : public Component {
public:
    Ref<Image> background;
    Ref<Object> cont;
    Ref<CanvasGroup> canvas;
    // These are there only where a subclass uses them.
    Ref<Text> contentText;
    Ref<Text> titleText;
    Ref<Text> buttonCloseText;
    Ref<Object> closeButton;
    Ref<ButtonPurchase> buttonPurchase;

    /// The close button comes only after `delayCloseButton`, so that the offer above it is seen first.
    bool delayedCloseButton = false;
    float delayCloseButton = 1.4f;
    float baseAlphaBackground = 0.9f;

    /// Leaves the popup hidden.
    virtual void Init();
    /// Show and Hide may interleave freely: the last call wins.
    virtual void Show(bool instant = false, bool forceInstantBackground = false, float delay = 0);
    virtual void Hide(bool instant = false);
    /// Show, growing on the spot instead of rising.
    void ShowWithScale(bool instant = false, bool forceInstantBackground = false, float delay = 0);
    /// From Show to Hide, which is a little before the object is deactivated.
    bool IsOpen() const { return open; }

protected:
    void ShowBackground(bool instant);
    void ResetAnimValues();
    std::string PopupTweenId() const;

    float baseBgAlpha = 0;
    float basePosY = 0;
    // How the next Show begins: the content's scale, its share of the rise, and the time it takes.
    float scaleMult = 1;
    float posMult = 1;
    float animTime = 0.3f;

private:
    void AnimateContentIn(float delay);
    void DelayCloseButton(float delay);

    /// The close button's full size, taken before it is first folded away.
    Vec2 baseSize;
    bool open = false;
};

}  // namespace zolvane
