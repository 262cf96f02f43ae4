#pragma once

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

/// Something that the player operates. It needs a graphic marked as a pointer target, on its object or below.
class Control : public Component, public PressListener {
public:
    bool interactable = true;

    /// Active, enabled and interactable, under no group that is not.
    bool IsUsable() const;
};

class Button : public Control {
public:
    static constexpr ComponentKind kKind = ComponentKind::Button;

    /// Layouts Bind their handlers; `RemoveAll` takes only those added at run time.
    Event<> onClick;

    void OnPointerClick(const PointerEvent&) override;
};

class Toggle : public Control {
public:
    /// Active while the toggle is on.
    Ref<Object> checkmark;
    Event<bool> onValueChanged;

    bool IsOn() const { return on; }
    void SetOn(bool value);
    void SetOnSilently(bool value);
    void OnPointerClick(const PointerEvent&) override;

private:
    bool on = false;
};

/// A value along a bar; with `interactable` off, a plain gauge.
class Slider : public Control, public DragListener {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Stretched over its parent, from the left edge to the value.
    Ref<Object> fill;
    /// Optional; anchored at the value.
    Ref<Object> handle;
    Event<float> onValueChanged;

    float Value() const { return value; }
    /// Held within the limits.
    void SetValue(float next);
    void SetValueSilently(float next);
    /// From 0 to 1.
    float Fraction() const;

    void OnPointerDown(const PointerEvent& event) override;
    bool TakesDrag(Axis axis) const override;
    void OnDrag(const PointerEvent& event) override;

private:
    float value = 0;
};

/// One line that the player types into. A tap gives it the keyboard; Enter or a press elsewhere ends the edit.
class TextField : public Control {
public:
    Ref<Text> label;
    /// Optional; active while the field is empty.
    Ref<Object> placeholder;
    /// In characters; 0 for none.
    int characterLimit = 0;
    /// Shows dots.
    bool secret = false;
    Event<std::string> onValueChanged;
    Event<> onBeginEdit;
    Event<std::string> onEndEdit;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    void Focus();
    void EndEdit();
    bool IsFocused() const;
    static bool IsAnyFocused();

    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnDisable() override;

private:
    void Update() override;
    void Show();

    std::string text;
};

/// A choice among texts. A tap opens `list`, filled with one clone of `optionTemplate` to an option.
class Dropdown : public Control {
public:
    Ref<Text> caption;
    Ref<Object> list;
    /// An inactive button with a text, inside `list`; its clones are put beside it.
    Ref<Button> optionTemplate;
    Event<int> onValueChanged;

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> value);
    int Value() const { return value; }
    void SetValue(int index);
    void SetValueSilently(int index);
    void Close();

    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnDisable() override;

private:
    void Update() override;
    void Open();

    std::vector<std::string> options;
    std::vector<Ref<Object>> rows;
    int value = 0;
};

}  // namespace engine
