#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// A page of the menu's pager, as the pager and the tab bar see it.
class MainMenuPanel : public Component {
public:
    /// The pager came to this page. Overrides call this first, then refresh what they show.
    virtual void OnScrollToPanel() { onScrollToPanel(); }
    /// Whether the page's tab should show its red dot.
    virtual bool CheckIfNeedNotif() { return false; }
    /// Called before every page change.
    virtual void Reset() {}

    Event<> onScrollToPanel;
};

}  // namespace zolvane
