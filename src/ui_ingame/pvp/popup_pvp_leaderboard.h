#pragma once

#include "foundation/prelude.h"
#include "ui_kit/popup_base.h"

namespace zolvane {

class MainMenuLeaderboard;
struct FakePlayerInfo;

/// The best players by medals, as the backend last gave them. The player is among them only at the last rank.
class PopupPVPLeaderboard : public PopupBase {
public:
    void Show(bool instant, bool forceInstantBackground, float delay) override;

    Ref<MainMenuLeaderboard> leaderboard;
    Ref<Object> loadingCont;

private:
    Sequence WaitForRecords();
    void ShowRecords(std::vector<FakePlayerInfo> players);

    SequenceHandle waiting;
};

Ref<PopupPVPLeaderboard> BuildPopupPVPLeaderboard();

}  // namespace zolvane
