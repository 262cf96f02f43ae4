/*
 * Opens the debugger on a long press in a screen corner and switches between its pages. Update
 * times the press, Open builds the pages on first use, and Show makes one screen visible and
 * brings it up to date. The home screen gets its buttons last, from the titles that the other
 * screens have set by then.
 */
#include "debug/debugger/debugger.h"

#include "debug/debugger/custom_debugger.h"
#include "debug/pages/options_panel.h"
#include "debug/pages/orvell_debug_screen.h"
#include "foundation/boot/r.h"

namespace zolvane {
namespace {

constexpr float kHoldSeconds = 3;
constexpr float kCornerSide = 240;

bool IsCornerHeld() {
    const Vec2 pointer = Input::PointerPosition();
    // Positions are measured from the bottom, so the top corner has the large y: on a screen 2000
    // high, y must be above 1760.
    return Input::IsPointerDown() && pointer.x < kCornerSide && pointer.y > Screen::Height() - kCornerSide;
}

}  // namespace

void Debugger::Update() {
    // The loading scene has nothing for a page to act on.
    if (!R::get) return Close();
    // Lifting the pointer, leaving the corner or having the window open starts the count again.
    // Real time is used, so the game speed cheat does not alter the wait.
    heldSeconds = !window->IsActiveSelf() && IsCornerHeld() ? heldSeconds + Time::RealDelta() : 0;
    if (heldSeconds >= kHoldSeconds) Open();
}

void Debugger::Open() {
    // The exchange marks the pages as built and tells whether they already were, so later openings
    // skip the work.
    if (!std::exchange(hasPages, true)) BuildPages();
    window->SetActive(true);
    ShowHome();
}

template <class Page>
Ref<Page> Debugger::AddScreen() {
    const Ref<Page> screen = Node("Page").Add<Page>();
    // Gives the screen its list, which has to exist before Initialize places widgets in it.
    DressDebugScreen(screen).Under(screensCont);
    return screen;
}

void Debugger::BuildPages() {
    for (const Shared<CustomDebugger>& page : DebugCustomUtility::GetAllCustomDebugger())
        AddScreen<CustomDebuggerScreen>()->Initialize(page);
    AddScreen<OrvellHomeDebugScreen>()->Initialize();
    AddScreen<OptionsPanel>()->Initialize();

    for (const Ref<DebugScreen>& screen : screensCont->GetAllInChildren<DebugScreen>()) {
        if (screen != home) home->Button(screen->title, [this, screen] { Show(screen); });
    }
}

void Debugger::Show(Ref<DebugScreen> screen) {
    for (const Ref<Object>& other : screensCont->Children()) other->SetActive(other == screen->object);
    titleText->SetText(screen->title);
    backButton->SetActive(screen != home);
    // Comes before the refresh, because a page may rebuild itself here and the new widgets are
    // then refreshed as well.
    screen->OnScreenShow();
    screen->RefreshWidgets();
}

}  // namespace zolvane
