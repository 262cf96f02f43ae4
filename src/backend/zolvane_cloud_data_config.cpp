#include "backend/zolvane_cloud_data_config.h"

#include "backend/nakama_manager.h"
#include "backend/screens/cloud_save_account_resolution_popup.h"
#include "foundation/boot/r.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/save/save_records.h"
#include "foundation/services/localization.h"

namespace zolvane {
namespace {

template <class... Records>
void CreateAll(NakamaManager& nakamaManager) {
    (nakamaManager.CreateData<Records>(), ...);
}

/// The first record of that kind, or one at its defaults.
template <class T>
Shared<T> Pick(const RecordList& records) {
    for (const Shared<ServerBaseData>& record : records) {
        if (const Shared<T> match = record.As<T>()) return match;
    }
    return MakeShared<T>();
}

CloudSaveAccountResolutionPopup::Rows Summarise(const RecordList& save) {
    const int chapter = Pick<ProgressionSaveData>(save)->maxLevelGlobal;
    CloudSaveAccountResolutionPopup::Rows rows = {
        {.Value = Localization::GetTranslation("Generic.Chapter") + " " + ToText(chapter)}};

    const SavedMap<std::string, int> wallet = Pick<CurrenciesSaveData>(save)->values;
    for (const CurrencyType type : {CurrencyType::Hard, CurrencyType::Soft}) {
        const Currency& currency = R::get->economyManager->GetCurrency(type);
        rows.push_back({currency.icon, ToText(wallet ? wallet->value_or(currency.playerPrefs, 0) : 0)});
    }
    return rows;
}

}  // namespace

void ZolvaneCloudDataConfig::InstallData(NakamaManager& nakamaManager) {
    CreateAll<ProgressionSaveData, CharactersSaveData, SkillsSaveData, ItemsSaveData, CurrenciesSaveData,
              CurrentGameSaveData, GearSaveData, AirplaneFightSaveData, QuestsSaveData, ShopSaveData, BoostersSaveData,
              EnemiesSaveData, VersionSaveData, SocialModeSaveData, AchievementsSaveData, PlayerLevelSaveData,
              PvpSaveData>(nakamaManager);
}

void ZolvaneCloudDataConfig::OpenCloudSaveSelectAccountPopUp(const RecordList& otherData, MergeAnswer closeCallback) {
    Log::Error("cloud save choice");
    // Only the menu has the popup, and the player may have started a run while the other account was being read.
    const auto popup = Scenes::FindComponent<CloudSaveAccountResolutionPopup>();
    if (!popup) return closeCallback(AccountMergeOption::Cancel);

    const Ref<NakamaManager> backend = NakamaManager::Instance;
    const RecordList currentData = {backend->GetData<ProgressionSaveData>(), backend->GetData<CurrenciesSaveData>()};
    popup->Show(Summarise(currentData), Summarise(otherData), std::move(closeCallback));
}

void ZolvaneCloudDataConfig::ReloadGame() {
    // Another save is coming, which has no part in the run that was going on.
    ReloadSceneSettings::Reset();
    Scenes::Load(0);
}

}  // namespace zolvane
