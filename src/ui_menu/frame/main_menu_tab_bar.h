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

    void Init(float tabWidth, int tabCount);
    void OnClick();

    void Highlight();
    void HighlightInstant();
    void Lowlight();
    void LowlightInstant();

    void Lock();
    /// A tap then shows the message.
    void LockWithMessage(const std::string& popupText);
    /// Also shows the red dot, to draw the eye to the new page.
    void Unlock();

    Vec2 highlightSize;
    Vec2 lowlightSize;
    bool IsLocked = false;

private:
    float HighlightX() const;
    float LowlightX() const;
    void StopMoving();
    void SetLockedVisual(bool locked);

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
    float HighlighterX(int index) const;
};

Ref<MainMenuTabBar> BuildMainMenuTabBar();

}  // namespace zolvane
