/*
 * Plays a reward presentation as a coroutine and holds it open until Continue is clicked. Both
 * overloads end by waiting on isShowing, which starts true and is cleared for good by
 * ClickButtonContinue, so an instance serves one presentation.
 */
#include "ui_menu/progress_track/progress_track_reward_screen.h"

#include "bag/items/item.h"
#include "foundation/services/localization.h"
#include "foundation/services/sound_manager.h"
#include "ui_ingame/widgets/currency_widgets.h"
#include "ui_menu/widgets/gift_reveal.h"

namespace zolvane {

Sequence ProgressTrackRewardScreen::Show(Ref<Item> itemReward) {
    gift->SetItem(itemReward);
    gift->titleText->SetText(Format(Localization::GetTranslation("ProgressTrack.PopUpItemReward") + "\n",
                                    Localization::GetTranslation(itemReward->itemName_key)));
    // A tap opens it at once, and it opens once more at its time; each opening ends on Continue.
    gift->opensAtATap = true;
    // Continue can appear before Play has finished. A click in that time stays in the flag, and
    // the wait below then ends at once.
    gift->onOpened = [this] { buttonContinue->SetActive(true); };
    co_await gift->Play();
    co_await While([this] { return isShowing; });
}

Sequence ProgressTrackRewardScreen::Show(std::vector<CurrencyWithAmount> currencyRewards) {
    SoundManager::get->Play("reward");
    const int count = std::min(Count(currencyRewards), Count(listCurrencyCartels));
    for (int i = 0; i < count; ++i)
        listCurrencyCartels[i]->Init(currencyRewards[i].currency, currencyRewards[i].amount);
    // The places are all filled before the first one appears. Three rewards take 3 x 0.2 s, and
    // with the pause below Continue comes after 0.95 s.
    for (int i = 0; i < count; ++i) {
        listCurrencyCartels[i]->Show();
        co_await Seconds(0.2f);
    }
    co_await Seconds(0.35f);
    co_await WaitForContinue();
}

Sequence ProgressTrackRewardScreen::WaitForContinue() {
    buttonContinue->SetActive(true);
    co_await While([this] { return isShowing; });
}

}  // namespace zolvane
