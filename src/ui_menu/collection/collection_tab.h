#pragma once

#include "foundation/prelude.h"

#include "ui_menu/widgets/sub_screen_tab.h"

namespace zolvane {

class BetterFillBar;

/// What the collection's tabs share: a list under a header that counts what is collected, and a button that collects
/// every reward that waits.
class MainMenuCollectionTab : public MainMenuSubScreenTab {
public:
    Ref<Text> barfillText;
    Ref<BetterFillBar> barFill;
    Ref<Object> collectAllBtn;
    Ref<Object> listCont;

    /// Empties the list, for a subclass to fill.
    void Init() override;
    void Show(bool instant) override;
    /// Brings the count and the collect-all button up to date.
    void UpdateHeader();
    virtual void OnCollectAllClick() = 0;

    /// Counted from 1.
    virtual int UnlockLevel() const { return 1; }
    bool IsReached() const;

protected:
    struct Completion {
        int collected = 0;
        int total = 0;
    };

    virtual Completion GetCompletion() const = 0;
    virtual bool IsAnyRewardWaiting() const = 0;
    /// Gives an entry's dot its check, and has it light the tab's dot. No dot shows before the tab is reached.
    void AdoptDot(Ref<Notification> dot, std::function<bool()> rewardWaits);
};

}  // namespace zolvane
