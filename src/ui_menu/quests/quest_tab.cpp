/*
 * Lists the quests of one duration, raises a badge while one of them waits to be collected, and
 * moves the tab's header as the tab is shown or hidden. Refresh updates the rows and then the
 * header, whose contents only the daily tab has. Rows and badge also follow the manager's
 * onQuestComplete event. Init must come before Show or Hide, since both place the header relative
 * to the position it stores.
 */
#include "ui_menu/quests/quest_tab.h"

#include "foundation/boot/r.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/date_time_manager.h"
#include "foundation/services/localization.h"
#include "meta/quests/quests_manager.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/widgets/notification.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/frame/main_menu_panel_top.h"
#include "ui_menu/map/main_menu_map.h"
#include "ui_menu/quests/quest_row.h"
#include "ui_menu/quests/quests_screen.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {
namespace {

/// The header of the tab that is not shown sinks behind the other's page.
constexpr Vec2 kSunk{0, -30};

Ref<QuestsManager> Quests() {
    return R::get->questsManager;
}

// The one test for both showing the bonus button and accepting a tap on it. With 5 daily quests it
// holds from the fifth collected until the bonus is taken.
bool IsBonusWaiting() {
    return Quests()->GetDailyQuestsProgress() >= Quests()->settings->dailyQuestsAmount &&
           !SaveManager::get->GetDailyBonusCollectedToday();
}

}  // namespace

void MainMenuQuestTab::Init() {
    MainMenuTab::Init();
    Refresh();
    // The resting position has to be stored before Show or Hide first moves the header.
    originalBtnAnchorPos = tabBtn->object->AnchoredPosition();

    notification->Init([this] { return CheckForNotif(); });
    // Makes this badge a child of the map's quest button notification, so the tab is also
    // represented there.
    R::get->mainMenu->map->questButtonNotif->SetNewChildNotif(notification);
    // Collecting one quest's coins can complete another while the list is in view.
    Quests()->onQuestComplete.Add(this, [this] {
        notification->Refresh();
        RefreshList();
    });
}

bool MainMenuQuestTab::CheckForNotif() const {
    // A locked tab raises no badge, even with finished quests.
    return !isLocked && Any(Quests()->GetCurrentQuests(duration),
                            [](const auto& quest) { return quest->status == QuestStatus::Done; });
}

void MainMenuQuestTab::Show(bool instant) {
    MainMenuTab::Show(instant);
    tabButtonBackgroundImage->SetAlpha(1);
    MoveButton(originalBtnAnchorPos, instant, Ease::OutBack);
    object->GetInParents<MainMenuQuestsScreen>()->SetTabTo(duration);
}

void MainMenuQuestTab::Hide(bool instant) {
    MainMenuTab::Hide(instant);
    tabButtonBackgroundImage->SetAlpha(0.2f);
    // Measured from the stored position and not from the current one, so hiding twice does not
    // sink the header further.
    MoveButton(originalBtnAnchorPos + kSunk, instant, Ease::InBack);
}

void MainMenuQuestTab::MoveButton(Vec2 position, bool instant, Ease ease) {
    // A tween still running would overwrite an instant placement or compete with the new move, so
    // it is finished first.
    Tweens(tabBtn->object).Complete();
    if (instant) return tabBtn->object->SetAnchoredPosition(position);
    Tween::AnchoredMove(tabBtn->object, position, 0.3f).Eased(ease);
}

void MainMenuQuestTab::Refresh() {
    RefreshList();
    RefreshHeader();
}

void MainMenuQuestTab::RefreshList() {
    const QuestsManager::Quests& quests = Quests()->GetCurrentQuests(duration);
    for (int i = 0; i < Count(quests); ++i) {
        // Rows are reused and cloned only when the pool runs out: with 3 rows and 5 quests, the
        // last two are added. The index equals the count just then, so the push puts the new row
        // at i.
        if (i == Count(items)) {
            items.push_back(Clone(missionItemPrefab, missionsCont));
            items.back()->object->name = "Quest" + ToText(i + 1);
        }
        items[i]->Init(quests[i]);
    }
}

// What only the daily tab has.

void MainMenuQuestTab::Update() {
    // The weekly tab has no countdown text, so it must leave before the text is touched.
    // RefreshHeader leaves early for the same reason.
    if (duration != QuestDuration::Daily) return;
    // Time left until the next day begins: at 22:15:00 it is 01:45:00.
    const TimeSpan left = DateTimeManager::GetTodayDateTime().AddDays(1) - DateTimeManager::GetNowDateTime();
    timerText->SetText(Localization::GetTranslation("DailyQuestsMenu.RefreshIn") + left.ToString("hh:mm:ss"));
}

void MainMenuQuestTab::RefreshHeader() {
    if (duration != QuestDuration::Daily) return;
    const Shared<QuestsSettings> settings = Quests()->settings;
    const int collected = Quests()->GetDailyQuestsProgress();

    // This text and the bonus button exclude each other. Once the bonus has been taken and the
    // count still meets the target, neither shows.
    bonusText->SetActive(collected < settings->dailyQuestsAmount);
    progressText->SetText(Localization::GetTranslation("DailyQuestsMenu.RemainingForBonus") +
                          Format("{0} /{1}", collected, settings->dailyQuestsAmount));
    bonusButton->SetActive(IsBonusWaiting());
    bonusCurrencyIcon->sprite = R::get->economyManager->GetCurrency(settings->dailyBonus.currency).icon;
    bonusCurrencyAmountText->SetText(ToText(settings->dailyBonus.amount));
    RefreshMoreMissionsOffer();
}

void MainMenuQuestTab::RefreshMoreMissionsOffer() {
    constexpr int kMostLeftToCollect = 2;
    const Shared<QuestsSettings> settings = Quests()->settings;
    // Offered once a day and only near the end: with 5 daily quests, from the third collected on.
    const bool isOffered = !Quests()->gotAdditionalQuestsToday() &&
                           Quests()->GetDailyQuestsProgress() >= settings->dailyQuestsAmount - kMostLeftToCollect;
    getMoreMissionsButtons->object->SetActive(isOffered);
    // The button is set up only while it is offered.
    if (!isOffered) return;

    const auto addQuests = [this] {
        Quests()->AddDailyQuestsFromButton();
        // The new quests need rows, and the full refresh also runs this method again, so the offer
        // is decided anew.
        Refresh();
    };
    // The callback captures this and runs later, when the button calls it, so it is tied to the
    // tab through Weak.
    getMoreMissionsButtons->SetRV(Weak(this, addQuests),
                                  Format("Get {0} new quests", settings->dailyQuestsAddableWithButton),
                                  PlacementTransaction::AddDailyQuest);
    // Refresh adds rows before it comes here, so an offer that shares their parent ends up after
    // the new ones too.
    getMoreMissionsButtons->object->SetAsLastSibling();
}

void MainMenuQuestTab::OnClickDailyBonusButton() {
    if (!IsBonusWaiting()) return;
    const CurrencyWithAmount bonus = Quests()->settings->dailyBonus;
    bonusButton->SetActive(false);
    // Recorded before the currency effect starts, so a further tap fails the check at the top.
    SaveManager::get->SetDailyBonusCollectedToday(true);
    R::get->mainMenu->panelTop->menuBank->ShowCurrencyFX(bonus.currency, bonusCurrencyIcon->object->Position(),
                                                         bonus.amount, true, PlacementTransaction::DailyQuestBonus);
}

}  // namespace zolvane
