#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class NotAvailablePopup;
class Notification;

/// The button that opens one page of a screen with tabs, such as the collection or the wardrobe.
class MainMenuSubScreenTabButton : public Component {
public:
    Ref<Text> tabTitle;
    /// The tab's progress bar, if it has one.
    Ref<Text> barfillText;
    Ref<Image> barFill;
    Ref<Image> tabButtonIcon;
    Ref<Image> tabButtonBackgroundImage;
    Color tabButtonEnabledColor;
    Color tabButtonDisabledColor;
    /// The screen's, for a tab that may be locked with a message.
    Ref<NotAvailablePopup> notAvailablePopup;
    Ref<Notification> bottomTabNotification;
    Ref<Button> tabBtn;
    /// Set by the screens that have one.
    Ref<Button> collectAllBtn;

    void Show(bool instant);
    void Hide(bool instant);
    void Lock();
    /// The button stays pressable, but for good only shows the message.
    void LockWithMessage(const std::string& popupText);
    void Unlock();
    void SetLockedVisual(bool locked);
    void SetTitle(const std::string& text) { tabTitle->SetText(text); }
    void SetBarFill(float fillAmount);

    bool rewardPending = false;

private:
    void TintBackground(Color color, bool instant);
};

/// One page of such a screen. It leaves the look of being selected or locked to its button.
class MainMenuSubScreenTab : public Component {
public:
    Ref<Object> cont;
    Ref<MainMenuSubScreenTabButton> tabButton;
    bool forceLock = false;

    virtual void Init();
    virtual void Show(bool instant);
    virtual void Hide(bool instant);
    virtual void Lock();
    virtual void LockWithMessage(const std::string& popupText);
    virtual void Unlock();

    bool isLocked = false;
};

/// An icon over a title, 340 by 210 (256 with a bar) until resized, with a dot. Without a key the title
/// is for SetTitle. The owner binds its click.
Ref<MainMenuSubScreenTabButton> BuildMainMenuSubScreenTabButton(std::string name, std::string_view icon,
                                                                std::string titleKey = {}, bool withBar = false);

}  // namespace zolvane
