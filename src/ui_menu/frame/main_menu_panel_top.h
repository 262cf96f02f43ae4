#pragma once

#include "foundation/economy/currency_type.h"
#include "foundation/prelude.h"

namespace zolvane {

class ButtonCool;
class MenuBank;
class ProgressTrackCartel;

/// The menu's top bar: the progress track's cartel, the currency counters and the summary button.
class MainMenuPanelTop : public Component {
public:
    Ref<MenuBank> menuBank;
    Ref<ButtonCool> buttonSummary;
    Ref<ProgressTrackCartel> experienceCartel;

    void Init();
    void Show() { object->SetActive(true); }
    void Hide() { object->SetActive(false); }
    void PulseButtonSummary();
    void OnClickOnSoftPanel() { OpenShopAt(CurrencyType::Soft); }
    void OnClickOnHardPanel() { OpenShopAt(CurrencyType::Hard); }
    void OnClickSummary();

private:
    void OpenShopAt(CurrencyType currency);
};

Ref<MainMenuPanelTop> BuildMainMenuPanelTop();

}  // namespace zolvane
