/*
 * Builds the dot with its exclamation mark, pulse and shine, inactive until the component shows
 * it. The owner still has to call Init, since Refresh does nothing but log before that.
 */
#include "ui_ingame/widgets/notification.h"

#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

Ref<Notification> BuildNotification(Ref<Button> buttonParent, bool hidesOnClick) {
    const Node dot = RedDot("Notification").Size(60).Inactive().Holds({Icon("Mark", "icons/exclamation", 40)});
    const auto notification = dot.Add<Notification>();
    notification->tweenParent = dot.object;
    notification->buttonParent = buttonParent;
    notification->hidesOnClick = hidesOnClick;
    notification->tween = true;
    notification->shine = dot.Add<Shine>();
    notification->shine->loop = false;
    return notification;
}

}  // namespace zolvane
