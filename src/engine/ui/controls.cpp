/*
 * Runs the interface controls: input changes a value, the parts that show it follow, and listeners
 * are told. In Toggle, Slider and Dropdown a silent setter stores and shows the value, and the
 * plain one calls it, then notifies if the value has changed. IsUsable holds back the pointer, but
 * not values set from code. Text fields share one focus, which moves through Focus and EndEdit.
 */
#include "engine/ui/controls.h"

#include <cmath>

#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

Ref<TextField> focusedField;

// A press on no interface object at all counts as outside too.
bool WasPressedOutside(Ref<Object> object) {
    if (!Input::WasPointerPressedThisFrame()) return false;
    const Ref<Object> hit = Input::InterfaceAt(Input::PointerPosition());
    return !hit || !hit->IsUnder(object);
}

}  // namespace

bool Control::IsUsable() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    // Starts at the control's own object. One enabled group that is switched off is enough,
    // whatever the groups nearer to the control say.
    for (Ref<Object> above = object; above; above = above->Parent()) {
        const Ref<CanvasGroup> group = above->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) onClick();
}

void Toggle::SetOnSilently(bool value) {
    on = value;
    if (checkmark) checkmark->SetActive(on);
}

void Toggle::SetOn(bool value) {
    // Compared first, as the silent setter overwrites `on`.
    const bool changed = value != on;
    SetOnSilently(value);
    if (changed) onValueChanged(value);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) SetOn(!on);
}

float Slider::Fraction() const {
    return InverseLerp(minValue, maxValue, value);
}

void Slider::SetValueSilently(float next) {
    value = Clamp(wholeNumbers ? static_cast<float>(RoundToInt(next)) : next, minValue, maxValue);
    // A NaN differs even from itself, so SetValue would notify on every call.
    if (std::isnan(value)) value = minValue;
    // The fill spans its parent from the left edge: 5 in a range of 0 to 20 puts its right anchor
    // at 0.25.
    if (fill) fill->SetAnchors({0, 0}, {Fraction(), 1});
    if (handle) handle->SetAnchors({Fraction(), 0.5f}, {Fraction(), 0.5f});
}

void Slider::SetValue(float next) {
    const float before = value;
    SetValueSilently(next);
    // Compared after rounding and clamping: with whole numbers, going from 3 to 3.2 stays at 3 and
    // calls nobody.
    if (value != before) onValueChanged(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    OnDrag(event);
}

bool Slider::TakesDrag(Axis axis) const {
    return axis == Axis::Horizontal && IsUsable();
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsUsable()) return;
    // The fill's parent is the track, as the anchors are fractions of it.
    const Rect track = (fill ? fill->Parent() : object)->WorldRect();
    SetValue(Lerp(minValue, maxValue, InverseLerp(track.min.x, track.max.x, event.position.x)));
}

void TextField::SetText(std::string value) {
    if (characterLimit > 0) value = Utf8Substring(value, 0, characterLimit);
    // The text is copied in, not moved, so `value` can still be compared and passed on.
    const bool changed = std::exchange(text, value) != value;
    Show();
    if (changed) onValueChanged(value);
}

void TextField::Focus() {
    if (IsFocused()) return;
    // The other field's onEndEdit runs before this one's onBeginEdit.
    if (focusedField) focusedField->EndEdit();
    focusedField = this;
    Show();
    onBeginEdit();
}

void TextField::EndEdit() {
    if (!IsFocused()) return;
    // Cleared before the callback, so that an EndEdit called from there returns at once, and
    // before Show, which then draws no cursor.
    focusedField = {};
    Show();
    onEndEdit(std::string(text));
}

bool TextField::IsFocused() const {
    return focusedField == this;
}
bool TextField::IsAnyFocused() {
    return static_cast<bool>(focusedField);
}

void TextField::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) Focus();
}

void TextField::OnDisable() {
    EndEdit();
}

void TextField::Update() {
    if (!IsFocused()) return;
    // Counts characters rather than bytes, so one of several bytes goes as a whole.
    if (Input::WasKeyPressedThisFrame(Key::Backspace) && !text.empty())
        SetText(Utf8Substring(text, 0, Utf8Length(text) - 1));
    if (!Input::TypedText().empty()) SetText(text + Input::TypedText());
    // Looked at after the typing, so that text arriving in the same frame as Enter still reaches
    // onEndEdit.
    if (Input::WasKeyPressedThisFrame(Key::Enter) || Input::WasKeyPressedThisFrame(Key::Escape) ||
        WasPressedOutside(object)) {
        EndEdit();
    }
}

void TextField::Show() {
    // One dot for each character, not for each byte.
    std::string shown = secret ? EncodeUtf8(std::u32string(Utf8Length(text), U'•')) : text;
    if (label) label->SetLiteralText(IsFocused() ? shown + "|" : shown);
    if (placeholder) placeholder->SetActive(text.empty() && !IsFocused());
}

// The open rows stand for the old options, so they go first. The index is then fitted to the new
// list without notifying: 4 becomes 2 among three options.
void Dropdown::SetOptions(std::vector<std::string> next) {
    Close();
    options = std::move(next);
    SetValueSilently(value);
}

void Dropdown::SetValueSilently(int index) {
    value = options.empty() ? 0 : Clamp(index, 0, Count(options) - 1);
    if (caption) caption->SetText(options.empty() ? "" : options.at(value));
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueSilently(index);
    if (value != before) onValueChanged(value);
}

void Dropdown::Open() {
    for (int index = 0; index < Count(options); ++index) {
        const Ref<Button> row = Clone(optionTemplate, optionTemplate->object->Parent());
        row->object->name = "Option" + ToText(index);
        row->object->GetInChildren<Text>()->SetText(options.at(index));
        row->onClick.Add(this, [this, index] {
            Close();
            SetValue(index);
        });
        row->object->SetActive(true);
        rows.push_back(row->object);
    }
    list->SetActive(true);
}

void Dropdown::Close() {
    // The list is emptied before the rows are destroyed, so a Close called meanwhile finds none of
    // them.
    for (const Ref<Object>& row : std::exchange(rows, {})) {
        if (row) row->Destroy();
    }
    if (list) list->SetActive(false);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    // Closing works even while the control is unusable; opening does not.
    if (list->IsActiveSelf()) {
        Close();
    } else if (IsUsable()) {
        Open();
    }
}

void Dropdown::OnDisable() {
    Close();
}

void Dropdown::Update() {
    if (list->IsActiveSelf() && WasPressedOutside(object)) Close();
}

}  // namespace engine
