#pragma once

#include "foundation/prelude.h"
#include "ui_kit/popup_base.h"

namespace zolvane {

/// Moves the game through time by editing the offset of its clock. Nothing is stored before the edit is validated.
class CheatsDateTimeMenu : public PopupBase {
public:
    Ref<TextField> dateInputField;
    Ref<Object> errorMessage;
    Ref<Text> displayedDateText;

    void Show(bool instant = false, bool forceInstantBackground = false, float delay = 0) override;
    void AddTimeInMinutes(int minutes) { SetGap(cacheGap + TimeSpan::FromMinutes(minutes)); }
    void ResetAllDateCheats() { SetGap({}); }
    void GoToTypedDate();
    void OnClickValidateButton();

private:
    void SetGap(TimeSpan gap);
    void RefreshDisplayedDate();

    TimeSpan cacheGap;
};

}  // namespace zolvane
