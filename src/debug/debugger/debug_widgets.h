#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// One row of a debugger page. Each kind may be given a function that supplies what it shows.
class DebugWidget : public Component {
public:
    virtual void Refresh() = 0;
};

/// A label over a value; either may be empty.
class DebugTextPair : public DebugWidget {
public:
    Ref<Text> value;
    std::function<std::string()> refreshCallback;

    void Refresh() override;
};

/// A button, beside a field whose text it passes on if it has one.
class DebugButtonWithInputField : public DebugWidget {
public:
    Ref<TextField> inputField;
    std::function<void(const std::string&)> callback;
    std::function<std::string()> refreshCallback;

    void OnClick() { callback(inputField ? inputField->GetText() : ""); }
    void Refresh() override;
};

class DebugToggleButton : public DebugWidget {
public:
    Ref<Toggle> toggle;
    std::function<bool()> refreshCallback;

    void Refresh() override;
};

Ref<DebugTextPair> BuildDebugTextPair(const std::string& label, bool warning);
/// Without a placeholder there is no field.
Ref<DebugButtonWithInputField> BuildDebugButton(const std::string& label, std::optional<std::string> placeholder);
Ref<DebugToggleButton> BuildDebugToggleButton(const std::string& label);

}  // namespace zolvane
