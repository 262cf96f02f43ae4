#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class Notification;

/// The header of a tab that dims its name while another is selected.
class MainMenuTab : public Component {
public:
    Ref<Object> cont;
    Ref<Image> background;
    Ref<Text> textName;
    Ref<Notification> notification;
    Ref<Image> padlock;
    Ref<Button> tabBtn;
    bool forceLock = false;

    virtual void Init();
    virtual void Show(bool instant);
    virtual void Hide(bool instant);
    virtual void Lock() { SetLocked(true); }
    virtual void Unlock() { SetLocked(false); }

    bool isLocked = false;

private:
    void FadeName(float alpha, bool instant);
    void SetLocked(bool locked);
};

/// Makes a header, 460 by 130 until resized, and binds all the fields above to it. The owner binds its click.
Node MainMenuTabHeader(Ref<MainMenuTab> tab, std::string name, std::string titleKey);

}  // namespace zolvane
