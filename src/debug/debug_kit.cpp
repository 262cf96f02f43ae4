/*
 * Wraps the interface kit's buttons, fields, labels and columns in the sizes that the debug tools
 * share. Each function returns the node, so that a caller can go on to chain layout calls or bind
 * it.
 */
#include "debug/debug_kit.h"

namespace zolvane::kit {

Node DebugButton(std::string name, std::string label, Tone tone) {
    const Node button = BlankButton(std::move(name), tone).Size(kDialogContentWidth, kTouchSize);
    button.Inner("Content").Holds({Label("Label", kSmall, std::move(label)).FitWidth()});
    return button;
}

Node DebugInput(std::string name, std::string placeholder) {
    const Node input = TextInput(std::move(name));
    // Sets only the hint; the field's own text stays as TextInput made it.
    input.Inner("Placeholder").Get<Text>()->SetText(std::move(placeholder));
    return input;
}

Node DebugSetting(std::string label, const Node& control) {
    // The row takes its name from the control: "Sound" gives "SoundRow". The label is flexible and
    // takes the width left over, which pushes the control to the right.
    return Node(control.object->name + "Row")
        .Size(kDialogContentWidth, kTouchSize)
        .Row(kGap)
        .Holds({Label("Label", kSmall, std::move(label)).Height(kTouchSize).Flexible().Align(Anchor::Left), control});
}

Node DebugText(std::string name, std::string text, float width) {
    return Label(std::move(name), kSmall, std::move(text)).Width(width).FitHeight().Align(Anchor::TopLeft);
}

Node DebugList(std::string name) {
    return Node(std::move(name)).Column(kDebugGap, {0, kDebugGap}).FitHeight();
}

}  // namespace zolvane::kit
