#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// The red dot that says something needs attention. It shows when its owner's check says so or when a child dot is
/// showing, so dots form a tree from the items of a list up to the tab bar. Owners call Refresh when their data
/// changes.
class Notification : public Component {
public:
    using CheckIfNeedNotif = std::function<bool()>;

    /// What pulses; the dot itself unless set.
    Ref<Object> tweenParent;
    /// Optional: the button that the dot sits on. While that cannot be pressed the dot hides.
    Ref<Button> buttonParent;
    Ref<engine::Shine> shine;
    bool tween = false;
    /// A press on the button hides the dot until a child shows anew.
    bool hidesOnClick = false;
    bool forceShowUntilClickedOn = false;

    /// Without a check the dot shows only through its children.
    void Init(CheckIfNeedNotif valueCheck = {});
    void Refresh();
    void SetNewChildNotif(Ref<Notification> child);
    void Show();
    void Hide();
    void OnClick();
    void ForceShowUntilClickedOn() { Show(); }
    void ResetClickedOnAndRefresh();

    bool visible = false;
    bool init = false;
    Event<> onVisibilityChange;

private:
    bool HasChildThatCounts();
    void StopPulse();
    std::string PulseId() const;

    CheckIfNeedNotif checkIfNeedNotif;
    std::vector<Ref<Notification>> childNotifs;
    /// The children that the player has answered by pressing the button.
    std::vector<Ref<Notification>> visibleChildNotifsToIgnore;
    bool clicked = false;
};

/// A hidden, pulsing dot on its parent's top right corner.
Ref<Notification> BuildNotification(Ref<Button> buttonParent = {}, bool hidesOnClick = false);

}  // namespace zolvane
