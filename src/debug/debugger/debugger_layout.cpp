// The look of the debugger's window, screens and widgets. A widget is named after its label, without the spaces.

#include "debug/debug_kit.h"
#include "debug/debugger/debug_screen.h"
#include "debug/debugger/debugger.h"

namespace zolvane {

using namespace kit;

namespace {

// Also sets where the screens begin, so that a change here moves both.
constexpr float kHeaderHeight = 200;

std::string NameFor(const std::string& label) {
    return Replace(label, " ", "");
}

}  // namespace

Ref<DebugTextPair> BuildDebugTextPair(const std::string& label, bool warning) {
    // Warnings are built with an empty label, which would give an empty name, so they share a
    // fixed one.
    const Node root = Column(warning ? "Warning" : NameFor(label), 0);
    const auto pair = root.Add<DebugTextPair>();
    if (!label.empty()) root.Holds({DebugText("Key", label).Tint(warning ? kCherry : kGold)});
    // Starts empty. The text arrives with the first refresh, when the page places the widget.
    root.Holds({DebugText("Value").Tint(warning ? kCherry : kWhite).As(pair->value)});
    return pair;
}

Ref<DebugButtonWithInputField> BuildDebugButton(const std::string& label, std::optional<std::string> placeholder) {
    // The row is the widget's own object, so moving the widget under a page takes the field and
    // the button along.
    const Node root = Node(NameFor(label) + "Row").Size(kDialogContentWidth, kTouchSize).Row(kDebugGap);
    const auto widget = root.Add<DebugButtonWithInputField>();
    // Without a field the pointer stays null, and a click passes on an empty text. A refresh
    // function needs the field, so it may be given only to a button that was built with a
    // placeholder.
    if (placeholder) root.Holds({DebugInput("Input", *placeholder).Flexible().As(widget->inputField)});
    // Field and button are both flexible and share the row; a button alone can fill it.
    root.Holds({DebugButton(NameFor(label), label).Flexible().OnClick(widget, &DebugButtonWithInputField::OnClick)});
    return widget;
}

Ref<DebugToggleButton> BuildDebugToggleButton(const std::string& label) {
    const Node root = DebugSetting(label, CheckBox(NameFor(label)));
    // Sits on the whole row and not on the check box, so that the label moves with it when the
    // page places the widget.
    const auto widget = root.Add<DebugToggleButton>();
    root.As(widget->toggle);
    return widget;
}

Node DressDebugScreen(Ref<DebugScreen> screen) {
    // The page's parent becomes the list inside the scroll view, so widgets added later scroll
    // with it. The screen itself stays hidden until Debugger::Show picks it.
    return Node(screen).Stretch().Inactive().Holds({ScrollList("Widgets", DebugList().As(screen->parent)).Stretch()});
}

Ref<Debugger> BuildDebugger() {
    // This order lies above that of the cheats menu, so the debugger covers it when both are open.
    const Node root = OverlayCanvas("Debugger", kDebuggerOrder);
    const auto debugger = root.Add<Debugger>();
    // Made ahead of the tree, since the tree dresses it and hangs it among the screens. It starts
    // without widgets; its buttons come with the pages, at the first opening.
    debugger->home = Node("Home").Add<DebugScreen>();
    debugger->home->title = "PX Debugger";

    // Only the window inside starts inactive. The component is on the root, which stays active so
    // that Update can go on watching the corner.
    root.Holds({
        Backdrop("Window", kPanel)
            .PointerTarget()
            .Inactive()
            .As(debugger->window)
            .Holds({
                Backdrop("Header", kPanelDark)
                    .Band(Anchor::Top, kHeaderHeight)
                    .Holds({
                        IconButton("Back", Tone::Blue, "icons/back")
                            .At(Anchor::Left, kMargin)
                            .As(debugger->backButton)
                            .OnClick(debugger, &Debugger::ShowHome),
                        Label("Title", kHeading).Width(760).As(debugger->titleText),
                        IconButton("Close", Tone::Red, "icons/close")
                            .At(Anchor::Right, -kMargin)
                            .OnClick(debugger, &Debugger::Close),
                    }),
                Node("Screens")
                    .Stretch({0, kHeaderHeight + kGap, 0, kGap})
                    .As(debugger->screensCont)
                    .Holds({DressDebugScreen(debugger->home)}),
            }),
    });
    return debugger;
}

}  // namespace zolvane
