#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// The small widget of the progress track: the level, and a bar toward the next. In the menu's top bar it opens the
/// track and pulses while something waits there; in a run it only appears when a wave has earned experience.
class ProgressTrackCartel : public Component {
public:
    Ref<CanvasGroup> content;
    Ref<Image> fillBar;
    /// The level.
    Ref<Text> experienceText;
    Ref<Object> notificationIcon;
    Ref<Shine> shine;
    bool showNotification = false;

    /// May raise the notification, but never takes it down.
    void UpdateVisual();
    void HideNotification();
    void Hide() { content->object->SetActive(false); }
    void ShowInGameAnimated(int nextLevel, float fromAdvancement, float toAdvancement, bool disappearAfter);
    void OnClick();
    Ref<Object> GetFillBar() const { return fillBar->object; }

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowNotifications();
    Sequence AnimateFill(int nextLevel, float from, float to, bool disappearAfter);

    SequenceHandle filling;
};

/// 330 by 130. Only the menu's copy is a button and shows the notification.
Ref<ProgressTrackCartel> BuildProgressTrackCartel(bool forMenu);

}  // namespace zolvane
