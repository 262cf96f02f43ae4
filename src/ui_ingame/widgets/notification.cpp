/*
 * Decides whether a dot shows, from its owner's check and its child dots, and passes each change
 * up the tree. Init stores the check and lets Refresh work. Refresh ends in Show or Hide, and
 * these raise onVisibilityChange only when the visibility flips, which makes a parent dot refresh
 * in turn. A click records the children it answered, and ResetClickedOnAndRefresh forgets them.
 */
#include "ui_ingame/widgets/notification.h"

namespace zolvane {

void Notification::Init(CheckIfNeedNotif valueCheck) {
    // The init flag keeps a second Init from adding the click handler twice; the check itself is
    // replaced each time.
    if (buttonParent && !init) buttonParent->onClick.Add(this, [this] { OnClick(); });
    if (!tweenParent) tweenParent = object;
    checkIfNeedNotif = std::move(valueCheck);
    init = true;
    Refresh();
}

void Notification::Refresh() {
    if (!init) return Log::Info("Trying to refresh a non init notif");
    if (forceShowUntilClickedOn) return Show();
    if (buttonParent && !buttonParent->interactable) return Hide();

    const bool throughChild = HasChildThatCounts();
    // Children are tested first, so one that shows anew brings the dot back even after a click.
    if (!throughChild && hidesOnClick && clicked) return Hide();
    // The check runs even when a child decides, since owners refresh their other dots in it.
    const bool needed = checkIfNeedNotif && checkIfNeedNotif();
    if (throughChild || needed) {
        Show();
    } else {
        Hide();
    }
}

bool Notification::HasChildThatCounts() {
    std::erase_if(childNotifs, [](Ref<Notification> child) { return !child; });
    for (const Ref<Notification>& child : childNotifs) {
        // A child that has gone out leaves the ignore list, so its next showing counts again.
        if (!child->visible) {
            Remove(visibleChildNotifsToIgnore, child);
        } else if (!hidesOnClick || !Contains(visibleChildNotifsToIgnore, child)) {
            return true;
        }
    }
    return false;
}

void Notification::SetNewChildNotif(Ref<Notification> child) {
    if (Contains(childNotifs, child)) return;
    child->onVisibilityChange.Add(this, [this] { Refresh(); });
    childNotifs.push_back(child);
    if (child->visible) Refresh();
}

void Notification::Show() {
    object->SetActive(true);
    if (std::exchange(visible, true)) return;

    StopPulse();
    if (shine) shine->SetEnabled(true);
    if (tween) {
        constexpr float kRest = 0.2f;
        Tween::Timeline(this)
            .AppendCallback([this] {
                if (shine) shine->Play();
            })
            .AppendInterval(kRest)
            .Append(Tween::PunchScale(tweenParent, 0.175f, 1.15f, 1, 1))
            .AppendInterval(kRest)
            .Loops(kEndless)
            .Id(PulseId());
    }
    onVisibilityChange();
}

void Notification::Hide() {
    object->SetActive(false);
    if (shine) shine->SetEnabled(false);
    StopPulse();
    if (std::exchange(visible, false)) onVisibilityChange();
}

void Notification::OnClick() {
    clicked = true;
    // Hidden children are copied too, but HasChildThatCounts drops those it finds hidden.
    visibleChildNotifsToIgnore = childNotifs;
    forceShowUntilClickedOn = false;
    if (hidesOnClick) Refresh();
}

void Notification::ResetClickedOnAndRefresh() {
    clicked = false;
    visibleChildNotifsToIgnore.clear();
    Refresh();
}

void Notification::StopPulse() {
    Tweens(PulseId()).Kill();
    if (tweenParent) tweenParent->SetLocalScale(1);
}

std::string Notification::PulseId() const {
    return TweenId("NotificationPulseTween", object);
}

}  // namespace zolvane
