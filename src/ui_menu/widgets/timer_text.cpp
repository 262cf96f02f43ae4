/*
 * Counts a label down by taking off a second after each wait, so 2.5 seconds left gives three
 * writes.
 */
#include "ui_menu/widgets/timer_text.h"

namespace zolvane {

Sequence TimerTextSequence(Ref<Text> label, TimeSpan left, std::string textBefore) {
    for (; left > TimeSpan(); left -= TimeSpan::FromSeconds(1)) {
        label->SetText(textBefore + Format("{0:00}:{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds()));
        co_await RealSeconds(1);
    }
}

}  // namespace zolvane
