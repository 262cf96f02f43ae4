#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class DebugScreen;

/// The services' in-app debugger: a list of pages over the whole game. Holding the pointer down in the top left corner
/// for three seconds opens it, and its pages are built the first time.
class Debugger : public Component {
public:
    Ref<Object> window;
    Ref<Text> titleText;
    Ref<Object> backButton;
    Ref<Object> screensCont;
    /// Has a button for each of the other screens.
    Ref<DebugScreen> home;

    void ShowHome() { Show(home); }
    void Close() { window->SetActive(false); }

private:
    void Update() override;
    void Open();
    void BuildPages();
    template <class Page>
    Ref<Page> AddScreen();
    void Show(Ref<DebugScreen> screen);

    float heldSeconds = 0;
    bool hasPages = false;
};

/// With its own canvas.
Ref<Debugger> BuildDebugger();

}  // namespace zolvane
