#pragma once

#include "backend/storage/server_base_data.h"
#include "foundation/prelude.h"

namespace nakama::api {
struct StorageObject;
}

namespace zolvane {

class NakamaServer;
struct NakamaDataHandler;

/// The registry of the live save records, one of each kind. It loads them, hands them out, and gathers the saves of a
/// frame into one write, which reaches the disk whole or not at all. A registry serves one start: once cleared or
/// disposed of it stores nothing.
class DataManager {
public:
    explicit DataManager(Shared<NakamaServer> server);
    DataManager(const DataManager&) = delete;
    ~DataManager();

    /// Registers the kind of a newly made record. Ignored once the load is over; throws for a kind registered already.
    void AddDataToSystem(Shared<ServerBaseData> record, Action onLoadCallback = {});
    /// Reads the files, then the cloud if it can be reached. The server must have been started.
    void LoadAll(Action finishCallback);
    bool HasLoadedData() const { return state == State::Loaded && !records.empty(); }

    /// None before the load is over, after a clear, and for a name that is not registered.
    Shared<ServerBaseData> GetData(const std::string& name) const;
    /// The same, also while loading.
    Shared<ServerBaseData> Current(const std::string& name) const { return records.value_or(name, nullptr); }
    /// In the order of registering.
    std::vector<std::string> Names() const;
    /// Puts a record in the place of the one of its kind, and saves it.
    void ReplaceData(const Shared<ServerBaseData>& newData);

    /// Saved since the last write: it will go to the disk with the records saved in the same frame.
    bool IsWaitingToBeSaved(const std::string& name) const { return Contains(m_DataToSave, name); }

    /// Once a frame: writes what was saved, as one, and moves the cloud queue on.
    void Tick();
    /// For when there will be no other frame: writes what is pending. What is saved after it is written, as one, when
    /// the registry is disposed of.
    void StopGathering();
    /// True once the cloud holds every record as it now is.
    Task<bool> UploadAll();

    /// Writes what is pending and lets go of the records.
    void Dispose();
    /// Deletes the local save.
    void ClearData();
    /// Makes another account's cloud objects the local save.
    void ClearOldDataAndWriteNewOne(const std::vector<nakama::api::StorageObject>& newStorage);

    /// A record whose file was lost has come back from the cloud in mid-game, after its stand-in was handed out.
    Event<> onLostRecordRestored;
    /// Another device's copy has replaced the record of that name in mid-game.
    Event<std::string> onRecordChangedElsewhere;

private:
    enum class State { Registering, Loading, Loaded, Closed };

    void OnDataLoaded();
    void Hook(ServerBaseData& record);
    void AddDataToSave(const std::string& name);
    void SavePendingData();
    void CleanSystem();

    Shared<NakamaServer> server;
    std::unique_ptr<NakamaDataHandler> m_DataHandler;
    OrderedMap<std::string, Shared<ServerBaseData>> records;
    OrderedMap<std::string, Action> m_LoadDataCallbacks;
    std::vector<std::string> m_DataToSave;
    State state = State::Registering;
};

}  // namespace zolvane
