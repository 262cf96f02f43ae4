/*
 * Keeps one list of daily and one of weekly quests and moves each quest from Unfinished to Done to
 * RewardCollected. Init comes first: it indexes the quest data by type, then keeps the saved lists
 * or draws new ones, depending on when the game was last played. After that, game events end in
 * AddValueToQuestsIfTheyExists, which counts and completes quests, and collected quests add XP to
 * the weekly bar. Draws, completions and collections are saved at once, while plain counting only
 * sets hasUnsavedProgress, which SaveProgress acts on later.
 */
#include "meta/quests/quests_manager.h"

#include "battle/fighters/enemy.h"
#include "foundation/boot/r.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/economy/placement_transaction.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/date_time_manager.h"
#include "foundation/stats/stats_settings.h"
#include "meta/announcements.h"
#include "services/sdk/pelmora.h"

namespace zolvane {

namespace {

// ISO weeks run from Monday to Sunday, so the weekly set changes on a Monday.
int WeekOf(DateTime date) {
    return date.IsoWeek();
}

}  // namespace

void QuestsManager::Init() {
    const Ref<SaveManager> save = SaveManager::get;
    const DateTime now = DateTimeManager::GetNowDateTime();
    // The dictionary has to be filled before any quests are loaded: saved types are checked
    // against it and new sets are drawn from its keys.
    datasDictionary.clear();
    for (const auto& data : settings->questDatas) datasDictionary[data->questType] = data;

    // The two loads are guarded apart, so a bad daily set costs only the daily quests and the
    // weekly ones still load.
    try {
        LoadDailyQuests();
    } catch (const std::exception& error) {
        Log::Warning("<color=blue> Encountered an error while loading daily quests. Details : </color>{}",
                     error.what());
        ResetQuests(QuestDuration::Daily);
    }
    try {
        LoadWeeklyQuests(WeekOf(now));
    } catch (const std::exception& error) {
        Log::Warning("<color=blue> Encountered an error while loading weekly quests. Details : </color>{}",
                     error.what());
        ResetQuests(QuestDuration::Weekly);
    }

    // These marks are written only after both loads, which compare them with the present. Written
    // earlier, they would make each start look like the same day and week, and no set would be
    // renewed.
    save->SetLastDayPlayedSTR(now.ToBinaryText());
    save->SetLastWeekPlayedIndex(WeekOf(now));
    // Read after LoadWeeklyQuests, because a new week has just cleared both values in the save.
    currentRewardsCollectedIndexes = save->GetCurrentQuestBarRewardsCollectedIndexes();
    currentWeeklyXP = save->GetCurrentWeeklyXP();
}

void QuestsManager::OnWake() {
    // Quitting and OnDestroy both lead to SaveProgress, and whichever comes first does the saving.
    Engine::quitting.Add(this, [this] { SaveProgress(); });
}

/// Progress is not saved as it is counted, which would be many times a second, but when the scene or the game ends.
void QuestsManager::SaveProgress() {
    // The exchange clears the flag as it reads it, so a second call with nothing new counted
    // writes nothing. No list is passed, since the save shares the Quest objects that were counted
    // on.
    if (std::exchange(hasUnsavedProgress, false) && SaveManager::get) SaveManager::get->SaveQuests();
}

void QuestsManager::LoadDailyQuests() {
    const Ref<SaveManager> save = SaveManager::get;
    // A last date that cannot be parsed is taken as the current time, so it does not count as a
    // new day.
    const DateTime lastPlayed =
        DateTime::TryFromBinaryText(save->GetLastDayPlayedSTR()).value_or(DateTimeManager::GetNowDateTime());
    // Last played at 08:00 this morning is later than the start of today, so the set is kept. Last
    // played at 23:00 yesterday is not, so the day count rises, the once-a-day flags are cleared
    // and a new set is drawn.
    if (lastPlayed > DateTimeManager::GetTodayDateTime()) return LoadOrDraw(QuestDuration::Daily);

    save->SetAmountOfDaysPlayed(save->GetAmountOfDaysPlayed() + 1);
    save->SetGotAdditionalDailyQuestsToday(false);
    save->SetDailyBonusCollectedToday(false);
    ResetQuests(QuestDuration::Daily);
}

void QuestsManager::LoadWeeklyQuests(int week) {
    const Ref<SaveManager> save = SaveManager::get;
    if (week == save->GetLastWeekPlayedIndex()) return LoadOrDraw(QuestDuration::Weekly);

    ResetQuests(QuestDuration::Weekly);
    // Only the save is cleared here; Init copies the values into the fields afterwards.
    save->SetCurrentWeeklyXP(0);
    save->SetCurrentRewardsCollectedIndexes({});
}

// Takes the saved set if there is one and draws a new set otherwise.
void QuestsManager::LoadOrDraw(QuestDuration duration) {
    const std::optional<Quests> saved = SaveManager::get->GetCurrentQuests(duration);
    if (!saved) return ResetQuests(duration);
    for (const auto& quest : *saved) {
        // The whole set is checked before it is assigned. A type without data would otherwise make
        // GetQuestGoal throw later, in the middle of play; here Init catches the error and draws
        // again.
        if (!datasDictionary.contains(quest->questType)) throw std::runtime_error("A saved quest is of no known type");
    }
    SetOf(duration) = *saved;
}

void QuestsManager::ResetQuests(QuestDuration duration) {
    std::vector<QuestType> candidates = TypesFor(duration);
    // Once the skills count is past the maximum of upgrades, the skill wheel quest is kept out of
    // the draw.
    if (SaveManager::get->GetTotalSkillsCount() > R::get->stats->GetMaxUpgradesAmount()) {
        Remove(candidates, QuestType::UpgradeXSkillWheel);
    }
    // DrawUpTo counts what is already in the list, so without this the old quests would stay and
    // nothing new would be drawn.
    SetOf(duration).clear();
    const bool daily = duration == QuestDuration::Daily;
    DrawUpTo(daily ? settings->dailyQuestsAmount : settings->weeklyQuestsAmount, candidates, duration);
}

void QuestsManager::AddDailyQuestsFromButton() {
    SaveManager::get->SetGotAdditionalDailyQuestsToday(true);
    std::vector<QuestType> candidates = TypesFor(QuestDuration::Daily);
    for (const auto& quest : currentDailyQuests) Remove(candidates, quest->questType);
    // The amount is the size of the whole set, not the number to add. With 3 daily quests and 2
    // addable, the target is 5, so a set of 3 gains 2 and a set of 5 gains none.
    DrawUpTo(settings->dailyQuestsAmount + settings->dailyQuestsAddableWithButton, candidates, QuestDuration::Daily);
}

std::vector<QuestType> QuestsManager::TypesFor(QuestDuration duration) const {
    std::vector<QuestType> types;
    for (const auto& [type, data] : datasDictionary) {
        if (!(duration == QuestDuration::Daily ? data->noDaily : data->noWeekly)) types.push_back(type);
    }
    return types;
}

// Tops the set up to setSize with random types. Each picked type leaves the local copy of the
// candidates, so one draw never repeats a type, and the set stays smaller when the candidates run
// out. Callers remove the types that the set already holds.
void QuestsManager::DrawUpTo(int setSize, std::vector<QuestType> candidates, QuestDuration duration) {
    Quests& quests = SetOf(duration);
    while (Count(quests) < setSize && !candidates.empty()) {
        const QuestType type = Random::Pick(candidates);
        Remove(candidates, type);
        quests.push_back(MakeShared<Quest>(type, duration));
    }
    SaveQuests(duration);
}

void QuestsManager::OnEnemyKilled(Ref<Enemy> enemy) {
    AddValueToQuestsIfTheyExists(QuestType::KillXEnemies, 1);
    // An elite counts twice: once as an enemy and once as an elite.
    if (enemy->type == EnemyType::Elite) AddValueToQuestsIfTheyExists(QuestType::KillXElite, 1);
}

void QuestsManager::OnChestOpened(LootboxType lootboxType) {
    if (lootboxType == LootboxType::Silver) AddValueToQuestsIfTheyExists(QuestType::OpenXSilverChests, 1);
}

// The sign tells gain from spending: 50 adds 50 to GainXCoins, and -50 adds 50 to SpendXCoins.
// Currencies other than Soft are ignored.
void QuestsManager::OnCurrencyGainedOrSpent(CurrencyType currency, int amount) {
    if (currency != CurrencyType::Soft || amount == 0) return;
    AddValueToQuestsIfTheyExists(amount > 0 ? QuestType::GainXCoins : QuestType::SpendXCoins, std::abs(amount));
}

void QuestsManager::AddValueToQuestsIfTheyExists(QuestType type, int value) {
    if (ReloadSceneSettings::pvpMode) return;
    // With an introduction level of 5, a highest level of 3 gives 4 and counts nothing, while 4
    // gives 5 and counts.
    if (R::get->maxLevelGlobal + 1 < RemoteConfigsLoader::QuestsConfig.introductionLevel) return;

    for (const QuestDuration duration : {QuestDuration::Daily, QuestDuration::Weekly}) {
        for (const auto& quest : SetOf(duration)) {
            if (quest->questType != type) continue;
            // Added in 64 bits and capped at the largest int, so that a long-running total cannot
            // overflow into a negative value.
            const int64_t total = int64_t{quest->currentValue} + value;
            quest->currentValue = static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
            hasUnsavedProgress = true;
            // The value keeps growing past the goal, so this holds again on later counts;
            // OnQuestCompleted lets only the first one through.
            if (quest->currentValue >= GetQuestGoal(type, duration)) OnQuestCompleted(quest);
        }
    }
}

void QuestsManager::OnQuestCompleted(Shared<Quest> quest) {
    if (quest->status != QuestStatus::Unfinished) return;
    quest->status = QuestStatus::Done;
    Log::Info("Mission complete :{}", quest->questType);
    SaveQuests(quest->duration);
    announce::QuestCompleted(quest);
    if (R::get->mode == Mode::Menu) onQuestComplete();
}

void QuestsManager::OnQuestRewardCollected(Shared<Quest> quest) {
    if (quest->status != QuestStatus::Done) return;
    // The status changes before the XP is added, so a second call for the same quest stops at the
    // check above. Daily and weekly quests feed the same weekly bar.
    quest->status = QuestStatus::RewardCollected;
    currentWeeklyXP += GetQuestXPAmount(quest->questType, quest->duration);
    SaveQuests(quest->duration);
    SaveManager::get->SetCurrentWeeklyXP(currentWeeklyXP);
    Pelmora::TrackCustomEventWithContext(
        "quest_finished", {{"Type", EnumName(quest->questType)}, {"Duration", EnumName(quest->duration)}});
}

void QuestsManager::OnBarRewardCollected(int index, bool) {
    PayBarReward(index, true, PlacementTransaction::QuestBarReward);
}

void QuestsManager::OnLastBarRewardCollected() {
    // The last reward sits at the count less one: index 4 of 5.
    PayBarReward(Count(settings->questRewards) - 1, false, PlacementTransaction::NotSpecified);
}

// Pays each bar reward once per week, as the list of paid indexes is emptied when a new week
// begins. An index outside questRewards makes at() throw before anything is paid or recorded.
void QuestsManager::PayBarReward(int index, bool fromUI, PlacementTransaction placement) {
    if (Contains(currentRewardsCollectedIndexes, index)) return;
    announce::PayQuestBarReward(index, settings->questRewards.at(index), fromUI, placement);
    currentRewardsCollectedIndexes.push_back(index);
    SaveManager::get->SetCurrentRewardsCollectedIndexes(currentRewardsCollectedIndexes);
}

void QuestsManager::SaveQuests(QuestDuration duration) const {
    SaveManager::get->SetCurrentQuests(GetCurrentQuests(duration), duration);
}

// Returns the member list itself, so clearing, assigning or adding through it changes the live
// set.
QuestsManager::Quests& QuestsManager::SetOf(QuestDuration duration) {
    return duration == QuestDuration::Daily ? currentDailyQuests : currentWeeklyQuests;
}

const QuestsManager::Quests& QuestsManager::GetCurrentQuests(QuestDuration duration) const {
    return duration == QuestDuration::Daily ? currentDailyQuests : currentWeeklyQuests;
}

int QuestsManager::GetSoftReward(QuestDuration duration) const {
    return duration == QuestDuration::Daily ? settings->softByDailyQuest : settings->softByWeeklyQuest;
}

// Throws for a type that has no data. Loaded quests are checked for this and drawn ones come from
// the dictionary.
int QuestsManager::GetQuestGoal(QuestType type, QuestDuration duration) const {
    return datasDictionary.at(type)->GetGoal(duration);
}

std::string QuestsManager::GetQuestDescription(QuestType type, QuestDuration duration) const {
    return datasDictionary.at(type)->GetDescription(duration);
}

int QuestsManager::GetQuestXPAmount(QuestType type, QuestDuration duration) const {
    return datasDictionary.at(type)->GetXPGained(duration);
}

int QuestsManager::GetDailyQuestsProgress() const {
    return CountIf(currentDailyQuests, [](const auto& quest) { return quest->status == QuestStatus::RewardCollected; });
}

bool QuestsManager::gotAdditionalQuestsToday() const {
    return SaveManager::get->GetGotAdditionalDailyQuestsToday();
}

// Steps forward from today to the first day with another week number, by the same WeekOf that
// decides the reset. From a Wednesday that takes five steps, to Monday.
DateTime QuestsManager::GetNextWeeklyResetDateTime() const {
    const int week = WeekOf(DateTimeManager::GetNowDateTime());
    DateTime day = DateTimeManager::GetTodayDateTime();
    while (WeekOf(day) == week) day = day.AddDays(1);
    return day;
}

}  // namespace zolvane
