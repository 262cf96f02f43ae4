#pragma once

#include "foundation/prelude.h"
#include "foundation/stats/gear_types.h"
#include "ui_menu/frame/main_menu_panel.h"

namespace zolvane {

class ButtonCool;
class GearInstance;
class GearVisual;
class GenericCurrencyCartel;
class HeroPortrait;
class Notification;
class StatCartel;

/// The place of one piece of gear: on the hero, or on the fusion screen.
class MainMenuGearSlot : public Component {
public:
    GearSlot gearSlot = GearSlot::Head;
    Ref<GearVisual> gearVisual;
    /// Only the hero's slots have one.
    Ref<Notification> notif;

    /// The gear may be empty.
    void Init(Shared<GearInstance> gear);
    bool IsEmpty() const { return !gearInstance; }
    bool CheckIfNeedNotif() const;
    void OnClick();

private:
    Shared<GearInstance> gearInstance;
};

/// One entry of a grid of owned gear.
class MainMenuGearButton : public Component {
public:
    Ref<GearVisual> gearVisual;
    Ref<ButtonCool> buttonCoolComponent;
    Ref<Notification> notif;
    Shared<GearInstance> gearInstance;

    void Init(Shared<GearInstance> gear, Action onClick);
    void Enable();
    void Disable();
    void OnClick();

private:
    Action onClickAction;
};

/// A grid of owned gear, whose entries are made as they are needed and then kept.
class GearGrid : public Component {
public:
    using Test = std::function<bool(const GearInstance&)>;

    Ref<MainMenuGearButton> buttonPrefab;
    std::vector<Ref<MainMenuGearButton>> gearButtons;
    /// Optional; shown while the grid is empty.
    Ref<Object> emptyHint;

    /// Which pieces are listed, which have a dot, under what dot those count, and what a tap does.
    void Init(Test listed, Test needsNotif, std::function<void(Ref<Notification>)> adoptNotif,
              std::function<void(Shared<GearInstance>)> onClick);
    void Refresh();

private:
    void AddButton();

    Test isListed;
    Test hasNews;
    std::function<void(Ref<Notification>)> adopt;
    std::function<void(Shared<GearInstance>)> choose;
};

/// The Gear page: what the hero wears, the rest of what the player owns, and the blueprints. It keeps no state of its
/// own; the gear manager has it all.
class MainMenuGear : public MainMenuPanel {
public:
    Ref<GearGrid> grid;
    Ref<Notification> fuseNotif;
    Ref<StatCartel> maxHealthCartel;
    Ref<StatCartel> damageCartel;
    Ref<HeroPortrait> heroPortrait;
    std::vector<Ref<GenericCurrencyCartel>> blueprintCartels;
    std::vector<Ref<MainMenuGearSlot>> gearSlots;

    void Init();
    void Refresh(bool afterUpgrade = false);
    void RefreshStatsCartels();
    void OnScrollToPanel() override;

    void ShowGearInstanceInfo(Shared<GearInstance> gear);
    void OnClickButtonChangeHero();
    void OnClickFusionButton();

    /// The wallet covers its next level, and it has one.
    static bool IsUpgradeReady(const GearInstance& gear);
    /// The player owns enough copies of it.
    static bool IsFusable(const GearInstance& gear);

private:
    void RefreshBlueprintCartels();
    void RefreshHeroPortrait();
    void RefreshNotifications();
    bool CheckIfFuseNotifNeeded() const;
};

Ref<MainMenuGear> BuildMainMenuGear();
/// With a picture of what belongs there while it is empty, if one is named.
Ref<MainMenuGearSlot> BuildMainMenuGearSlot(std::string name, float side, std::string_view emptyPicture = {});
/// A scroll list.
Node GearList(Ref<GearGrid>& grid, std::string emptyKey);

}  // namespace zolvane
