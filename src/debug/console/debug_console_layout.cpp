/*
 * Lays out the console as a panel with a scrolling list above a row of two buttons, and wires the
 * parts to the component's fields and methods.
 */
#include "debug/console/debug_console.h"
#include "debug/debug_kit.h"

namespace zolvane {

using namespace kit;

Ref<DebugConsole> BuildDebugConsole() {
    constexpr float kWidth = Screen::kMinWidth - 2 * kGap;
    // One button with a gap above and below it. The list leaves this much free at its bottom.
    constexpr float kButtonsHeight = kTouchSize + 2 * kDebugGap;

    const Node root = Rounded("DebugConsole", kNight.WithAlpha(0.92f));
    // Added before the children, since they fill its fields and bind to its methods.
    const auto console = root.Add<DebugConsole>();
    root.Size(kWidth, 760)
        .At(Anchor::Top, 0, -150)
        .PointerTarget()
        .Holds({
            ScrollList("Lines", DebugList()).Stretch({kGap, kGap, kGap, kButtonsHeight}).As(console->scroll),
            DebugText("Line", {}, kWidth - 2 * kGap).Inactive().As(console->lineTemplate).Edit<Text>([](Text& line) {
                // This size is also the slack that the console allows when it decides whether the
                // reader is at the end of the list.
                line.fontSize = kSmallestText;
            }),
            Row("Buttons")
                .At(Anchor::Bottom, 0, kDebugGap)
                .Holds({
                    DebugButton("Clear", "Clear").Width(300).OnClick(console, &DebugConsole::Clear),
                    DebugButton("Close", "Close", Tone::Red).Width(300).OnClick(console, &DebugConsole::Close),
                }),
        });
    return console;
}

}  // namespace zolvane
