#pragma once

#include "backend/storage/data_configurator.h"
#include "foundation/prelude.h"

namespace zolvane {

/// What the backend layer needs to know of this game: its seventeen records, its account-choice popup and its first
/// scene. The loading sequence hands one to NakamaManager::StartServer.
class ZolvaneCloudDataConfig : public IDataConfigurator {
public:
    /// Whether the settings show their cloud section.
    static inline bool ENABLE_FLAG = true;

    void InstallData(NakamaManager& nakamaManager) override;
    void OpenCloudSaveSelectAccountPopUp(const RecordList& otherData, MergeAnswer closeCallback) override;
    void ReloadGame() override;
};

}  // namespace zolvane
