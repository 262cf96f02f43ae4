/*
 * Holds the live records and takes them from registering through loading to closing. LoadAll reads
 * the files, then the cloud if possible, and OnDataLoaded hooks the records so that a save puts
 * the record's name on a pending list. Tick hands that list to the writer as one batch. The state
 * guards this path: nothing is written before Loaded or after Closed, so pending saves must be
 * written before CleanSystem runs.
 */
#include "backend/storage/data_manager.h"

#include "backend/nakama_log.h"
#include "backend/storage/data_writer.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"

namespace zolvane {

/// The registry's door to storage.
struct NakamaDataHandler {
    // The storage is built first because the reader and the writer refer to it; keep the members
    // in this order. It takes the names as registered at this moment.
    NakamaDataHandler(DataManager& registry, const Shared<NakamaServer>& server)
        : storage(MakeShared<NakamaStorage>(server, registry.Names())),
          reader(registry, *storage),
          writer(registry, *storage, reader) {}

    Shared<NakamaStorage> storage;
    DataReader reader;
    DataWriter writer;
};

DataManager::DataManager(Shared<NakamaServer> server) : server(std::move(server)) {}

DataManager::~DataManager() {
    CleanSystem();
}

void DataManager::AddDataToSystem(Shared<ServerBaseData> record, Action onLoadCallback) {
    if (state != State::Registering) return;
    const std::string name = record->Name();
    if (!records.emplace(name, record).second) throw std::invalid_argument(name + " is registered twice");
    m_LoadDataCallbacks[name] = std::move(onLoadCallback);
}

void DataManager::LoadAll(Action finishCallback) {
    state = State::Loading;
    m_DataHandler = std::make_unique<NakamaDataHandler>(*this, server);
    // Must come before the reading, or a half-finished write could be loaded.
    m_DataHandler->storage->folder.FinishInterruptedWrites();
    for (auto& [name, record] : records) record = m_DataHandler->reader.ReadFromLocal(*record);

    const auto finish = [this, finishCallback](bool /*cloudAnswered*/) {
        OnDataLoaded();
        if (finishCallback) finishCallback();
    };
    if (m_DataHandler->storage->CanReadFromCloud()) {
        m_DataHandler->reader.ReadFromCloud(Names(), finish);
    } else {
        finish(false);
    }
}

void DataManager::OnDataLoaded() {
    // Set before the callbacks, so that GetData already works inside them.
    state = State::Loaded;
    for (const auto& [name, record] : records) {
        // Hooked before OnLoaded, so that a save made in there is gathered.
        Hook(*record);
        record->OnLoaded();
        if (const Action& callback = m_LoadDataCallbacks.at(name)) callback();
    }
}

Shared<ServerBaseData> DataManager::GetData(const std::string& name) const {
    return state == State::Loaded ? Current(name) : nullptr;
}

std::vector<std::string> DataManager::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, record] : records) names.push_back(name);
    return names;
}

void DataManager::ReplaceData(const Shared<ServerBaseData>& newData) {
    if (state == State::Closed) return;
    Shared<ServerBaseData>& place = records.at(newData->Name());
    // Others may still hold the old record; its saves must no longer mark the name, which now
    // stands for the new one.
    place->OnSave = nullptr;
    place = newData;
    Hook(*newData);
    newData->Save();
}

void DataManager::Hook(ServerBaseData& record) {
    record.OnSave = [this](const ServerBaseData& saved) { AddDataToSave(saved.Name()); };
}

void DataManager::AddDataToSave(const std::string& name) {
    if (!Contains(m_DataToSave, name)) m_DataToSave.push_back(name);
}

void DataManager::SavePendingData() {
    if (state != State::Loaded || m_DataToSave.empty()) return;
    // The list is emptied before the write, so a save made during it waits for the next batch
    // instead of being lost.
    m_DataHandler->writer.Save(std::exchange(m_DataToSave, {}));
}

void DataManager::Tick() {
    SavePendingData();
    if (state == State::Loaded) m_DataHandler->writer.Tick();
}

void DataManager::StopGathering() {
    SavePendingData();
}

Task<bool> DataManager::UploadAll() {
    if (state != State::Loaded) co_return false;
    co_return co_await m_DataHandler->writer.UploadNow(Names());
}

void DataManager::Dispose() {
    SavePendingData();
    CleanSystem();
}

void DataManager::CleanSystem() {
    state = State::Closed;
    m_DataToSave.clear();
    // The hooks capture this registry, and a record that someone still holds may outlive it.
    for (const auto& [name, record] : records) record->OnSave = nullptr;
    // The handler is closed but kept, because the clearing methods still need its folder.
    if (m_DataHandler) m_DataHandler->storage->Close();
}

void DataManager::ClearData() {
    // Pending saves are dropped first, so they cannot write the deleted files anew.
    CleanSystem();
    if (m_DataHandler) m_DataHandler->storage->folder.CleanLocalData();
}

void DataManager::ClearOldDataAndWriteNewOne(const std::vector<nakama::api::StorageObject>& newStorage) {
    // Closes the registry, so live records can no longer write over the new save. LoadAll must
    // have run, as it makes the handler used below.
    Dispose();
    NakamaStorage& storage = *m_DataHandler->storage;

    // Only registered names become file names: the keys come from outside.
    OrderedMap<std::string, std::string> values;
    OrderedMap<std::string, std::string> versions;
    for (const nakama::api::StorageObject& object : newStorage) {
        const std::string key = object.Key.value_or("");
        if (!records.contains(key)) continue;
        values[key] = object.Value.value_or("");
        versions[key] = object.Version.value_or("");
    }

    // Until the swap is done, the old files are marked as giving way to the cloud, where the chosen save is whole.
    for (const std::string& name : Names()) storage.versions.MarkLocalCopyLost(name);
    // With the old account still noted, UseAccount would see a different user and mark the new
    // files as lost.
    storage.versions.ForgetAccount();
    try {
        storage.folder.ReplaceAll(values);
    } catch (const FileError& error) {
        NakamaLog::LogError(error.what());
        // The marks stay in place, so the next start takes the cloud's copies.
        return;
    }
    // Replaces the marks now that the files are in place. A name without a cloud object gets an
    // empty version, as if none had been seen.
    for (const std::string& name : Names()) storage.versions.UpdateLastSeenVersion(name, versions.value_or(name, ""));
    Prefs::Save();
}

}  // namespace zolvane
