/*
 * Builds the rows of a debugger page. Each builder makes a widget, hands it its callbacks and
 * passes it to Place, which puts it in the page's list and refreshes it once. Later refreshes go
 * through RefreshWidgets, which asks the widgets to read their sources again.
 */
#include "debug/debugger/debug_screen.h"

namespace zolvane {

Ref<DebugTextPair> DebugScreen::Label(const std::string& text, const std::string& value) {
    // A fixed value takes the same path as a live one. It is captured by copy, because the
    // caller's string may be gone by the next refresh.
    return Label(text, [value] { return value; }, false);
}

Ref<DebugTextPair> DebugScreen::Label(const std::string& label, TextSource value, bool warning) {
    const Ref<DebugTextPair> pair = BuildDebugTextPair(label, warning);
    // Set before Place, whose refresh fills in the first text.
    pair->refreshCallback = std::move(value);
    Place(pair);
    return pair;
}

Ref<DebugButtonWithInputField> DebugScreen::Button(const std::string& label, Action callback) {
    const Ref<DebugButtonWithInputField> button = BuildDebugButton(label, std::nullopt);
    // The widget always passes on a text, so this drops it for callbacks that take none.
    button->callback = [callback = std::move(callback)](const std::string&) { callback(); };
    Place(button);
    return button;
}

Ref<DebugButtonWithInputField> DebugScreen::ButtonWithInput(const std::string& label,
                                                            const std::string& placeholderText,
                                                            std::function<void(const std::string&)> callback,
                                                            TextSource refreshFunc) {
    const Ref<DebugButtonWithInputField> button = BuildDebugButton(label, placeholderText);
    button->callback = std::move(callback);
    button->refreshCallback = std::move(refreshFunc);
    Place(button);
    return button;
}

Ref<DebugToggleButton> DebugScreen::Toggle(const std::string& label, bool value, std::function<void(bool)> callback,
                                           std::function<bool()> refreshFunc) {
    const Ref<DebugToggleButton> button = BuildDebugToggleButton(label);
    // Set silently, and before the callback is added, so that building the page does not act as a
    // tap.
    button->toggle->SetOnSilently(value);
    button->toggle->onValueChanged.Add(std::move(callback));
    Place(button);
    // Set after Place, unlike in the other builders, so the first refresh leaves the given value
    // alone. The function takes over from the next one.
    button->refreshCallback = std::move(refreshFunc);
    return button;
}

void DebugScreen::Place(Ref<DebugWidget> widget) {
    widget->object->SetParent(parent);
    widget->Refresh();
}

void DebugScreen::RefreshWidgets() {
    for (const Ref<DebugWidget>& widget : parent->GetAllInChildren<DebugWidget>()) widget->Refresh();
}

}  // namespace zolvane
