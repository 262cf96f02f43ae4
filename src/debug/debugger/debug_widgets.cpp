/*
 * Reads a row's content again from its callback, if it has one.
 */
#include "debug/debugger/debug_widgets.h"

namespace zolvane {

void DebugTextPair::Refresh() {
    if (refreshCallback) value->SetLiteralText(refreshCallback());
    // Runs without a callback too, so a warning stays hidden until it has text.
    value->object->SetActive(!value->GetText().empty());
}

void DebugButtonWithInputField::Refresh() {
    if (refreshCallback) inputField->SetText(refreshCallback());
}

void DebugToggleButton::Refresh() {
    // Silent, or showing the state would run the toggle's own callback.
    if (refreshCallback) toggle->SetOnSilently(refreshCallback());
}

}  // namespace zolvane
