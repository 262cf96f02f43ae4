/*
 * Shows the trusted clock on a debugger screen, with buttons that shift it. Each button calls a
 * static function that goes straight to TrustedTime, so neither type here keeps an offset of its
 * own.
 */
#include "debug/pages/options_panel.h"

#include "backend/time/trusted_time.h"

namespace zolvane {

void SROptions::ResetToNow() {
    TrustedTime::DEBUG_resetTime();
}

void SROptions::AddOneDay() {
    TrustedTime::DEBUG_addHours(24);
}

void SROptions::AddOneHour() {
    TrustedTime::DEBUG_addTime(TimeSpan::FromHours(1));
}

void SROptions::MinusOneHour() {
    TrustedTime::DEBUG_addHours(-1);
}

void OptionsPanel::Initialize() {
    title = "Options";
    // The clock's reading heads its shifts, and follows them as they are made.
    const Ref<DebugTextPair> clock = Label(SROptions::TRUSTEDTIME, DebugVisualizer::Reading, false);
    // The label has to exist first: the visualizer is attached to its object and handed its value
    // text.
    clock->object->Add<DebugVisualizer>()->_timeDisplay = clock->value;
    Button("Reset To Now", SROptions::ResetToNow);
    Button("Add One Day", SROptions::AddOneDay);
    Button("Add One Hour", SROptions::AddOneHour);
    Button("Minus One Hour", SROptions::MinusOneHour);
}

}  // namespace zolvane
