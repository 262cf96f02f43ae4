#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class NotAvailablePopup;
class Notification;

/// Also the index of the tab in the bar, and of its page in the pager.
NAMED_ENUM(MainMenuButtonTabType, Shop, Gear, Battle, Heroes, Skills, Tournament);

/// One button of the tab bar. The current page's is wider, lifts its icon and shows its name.
class MainMenuButtonTab : public Component {
public:
    int ID = 0;
    Ref<Object> iconNameCont;
    Ref<Text> tabName;
    Ref<Image> icon;
    Ref<Notification> notification;
    Ref<Object> lockBadge;
    Ref<Button> button;
    Ref<NotAvailablePopup> notAvailablePopup;

    void Init();
    void SetWidth(float tabWidth, int tabCount);
    void OnClick();

    void Highlight();
    void HighlightInstant();
    void Lowlight();
    void LowlightInstant();
    /// Where its centre is while it is the current tab.
    float HighlightX() const;

    void Lock();
    /// A tap then shows the message.
    void LockWithMessage(const std::string& popupText);
    /// Also shows the red dot, to draw the eye to the new page.
    void Unlock();

    Vec2 highlightSize;
    Vec2 lowlightSize;
    bool IsLocked = false;

private:
    struct Look {
        Vec2 size;
        float x = 0;
        float iconScale = 1;
        float lift = 0;
    };

    float LowlightX() const;
    void Glide(const Look& look, float iconSeconds);
    void Jump(const Look& look);
    void SetLocked(bool locked);

    Vec2 baseIconNamePos;
};

/// The six tabs at the bottom of the menu, with their locks and red dots.
class MainMenuTabBar : public Component {
public:
    Ref<Object> highlighter;
    std::vector<Ref<MainMenuButtonTab>> listButtonTabs;
    /// Tabs that are locked from the start, without a message.
    std::vector<int> forceLockTabs;

    void Init();
    /// Shares the screen's width among the tabs.
    void FitToScreen();
    int NumTabs() const { return static_cast<int>(listButtonTabs.size()); }
    Ref<MainMenuButtonTab> GetTabButton(MainMenuButtonTabType type) const;

    void LockWithMessage(MainMenuButtonTabType type, const std::string& popupText);
    void Unlock(MainMenuButtonTabType type);
    /// Also true beyond either end of the bar.
    bool IsLocked(int tabIndex) const;

    void SetNotificationChild(MainMenuButtonTabType type, Ref<Notification> child);
    void SetNotificationChecker(MainMenuButtonTabType type, std::function<bool()> checker);
    void RefreshNotifications(MainMenuButtonTabType type);

    /// These move the highlight to the pager's current page.
    void UpdateStatus();
    void UpdateStatusInstant();

private:
    void SlideHighlighter();
};

Ref<MainMenuTabBar> BuildMainMenuTabBar();

}  // namespace zolvane
