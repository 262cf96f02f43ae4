#pragma once

#include "backend/accounts/account_types.h"
#include "backend/storage/server_base_data.h"
#include "foundation/prelude.h"

namespace zolvane {

class NakamaManager;

/// The game's side of the backend layer, which itself knows none of the game's records, screens or scenes.
class IDataConfigurator {
public:
    virtual ~IDataConfigurator() = default;

    /// Registers every kind of record with NakamaManager::CreateData.
    virtual void InstallData(NakamaManager& nakamaManager) = 0;
    /// Lets the player choose between the current save and the other account's.
    virtual void OpenCloudSaveSelectAccountPopUp(const RecordList& otherData, MergeAnswer closeCallback) = 0;
    /// Restarts the game from its first scene.
    virtual void ReloadGame() = 0;
};

/// Stands in when the manager is started without a configurator, and complains at each call.
class DummyDataConfig : public IDataConfigurator {
public:
    void InstallData(NakamaManager&) override { DummyLog("Fake data installation"); }
    void OpenCloudSaveSelectAccountPopUp(const RecordList&, MergeAnswer) override {
        DummyLog("Fake cloud save select account popup");
    }
    void ReloadGame() override { DummyLog("Fake game reload"); }

private:
    static void DummyLog(std::string_view text) { Log::Error("{}. This is a dummy implementation.", text); }
};

}  // namespace zolvane
