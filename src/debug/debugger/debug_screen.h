#pragma once

#include "debug/debugger/debug_widgets.h"
#include "foundation/prelude.h"

namespace zolvane {

/// A page of the debugger: a title, and a list that is filled from the top through the builders below.
class DebugScreen : public Component {
public:
    using TextSource = std::function<std::string()>;

    std::string title;
    /// What the widgets are placed under.
    Ref<Object> parent;

    virtual void OnScreenShow() {}

    Ref<DebugTextPair> Label(const std::string& text) { return Label(text, TextSource(), false); }
    Ref<DebugTextPair> Label(const std::string& text, const std::string& value);
    Ref<DebugTextPair> Label(const std::string& label, TextSource value, bool warning);
    Ref<DebugButtonWithInputField> Button(const std::string& label, Action callback);
    Ref<DebugButtonWithInputField> ButtonWithInput(const std::string& label, const std::string& placeholderText,
                                                   std::function<void(const std::string&)> callback,
                                                   TextSource refreshFunc = {});
    Ref<DebugToggleButton> Toggle(const std::string& label, bool value, std::function<void(bool)> callback,
                                  std::function<bool()> refreshFunc = {});

    void RefreshWidgets();
    void ClearDisplay() { parent->DestroyChildren(); }

private:
    void Place(Ref<DebugWidget> widget);
};

/// Gives a screen's object its scrolling list, and leaves it inactive.
Node DressDebugScreen(Ref<DebugScreen> screen);

}  // namespace zolvane
