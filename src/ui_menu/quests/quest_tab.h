#pragma once

#include "foundation/prelude.h"

#include "foundation/economy/quest_types.h"
#include "ui_menu/widgets/main_menu_tab.h"

namespace zolvane {

class ButtonPurchase;
class MainMenuQuestMenuItem;

/// The daily or the weekly quests, with the header that selects them. The daily tab also has the day's countdown, the
/// bonus for collecting all of the day's quests, and the offer of more quests for a video.
class MainMenuQuestTab : public MainMenuTab {
public:
    QuestDuration duration = QuestDuration::Daily;
    Ref<Image> tabButtonBackgroundImage;
    Ref<Object> missionsCont;
    Ref<MainMenuQuestMenuItem> missionItemPrefab;

    // On the daily tab only.
    Ref<Text> timerText;
    /// Holds `progressText`, and shows while the bonus is still ahead.
    Ref<Object> bonusText;
    Ref<Text> progressText;
    Ref<Object> bonusButton;
    Ref<Image> bonusCurrencyIcon;
    Ref<Text> bonusCurrencyAmountText;
    Ref<ButtonPurchase> getMoreMissionsButtons;

    void Init() override;
    void Show(bool instant) override;
    void Hide(bool instant) override;
    void Refresh();
    void RefreshHeader();
    void OnClickDailyBonusButton();

    /// One for each quest, in the set's order.
    std::vector<Ref<MainMenuQuestMenuItem>> items;

private:
    void Update() override;
    void RefreshList();
    void RefreshMoreMissionsOffer();
    void MoveButton(Vec2 position, bool instant, Ease ease);
    bool CheckForNotif() const;

    Vec2 originalBtnAnchorPos;
};

}  // namespace zolvane
