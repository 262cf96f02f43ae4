#include "backend/storage/data_reader.h"

#include "backend/storage/data_manager.h"
#include "engine/platform/files.h"

namespace zolvane {

Shared<ServerBaseData> DataReader::CreateFromRawData(const ServerBaseData& kind, const std::string& rawData) {
    if (rawData.empty()) return nullptr;
    try {
        const Shared<ServerBaseData> record = kind.NewOfSameKind();
        PopulateFromJson(rawData, *record);
        return record;
    } catch (const JsonError& error) {
        Log::Error(Format("Data {0} json {1} parse error\n {2}", kind.Name(), rawData, error.what()));
        return nullptr;
    }
}

Shared<ServerBaseData> DataReader::ReadFromLocal(const ServerBaseData& kind) {
    const std::optional<std::string> text = storage.folder.ReadFromLocal(kind.Name());
    if (const Shared<ServerBaseData> stored = CreateFromRawData(kind, text.value_or(""))) return stored;

    if (text) storage.folder.SetAside(kind.Name());
    if (storage.versions.MayHaveCloudCopy(kind.Name())) storage.versions.MarkLocalCopyLost(kind.Name());
    const Shared<ServerBaseData> defaults = kind.NewOfSameKind();
    defaults->Init();
    return defaults;
}

void DataReader::ReadFromCloud(const std::vector<std::string>& names, std::function<void(bool)> onComplete) {
    storage.ReadFromCloud(names, [=, this](const std::optional<NakamaStorage::CloudObjects>& objects) {
        if (objects) OnDataReadFromCloud(names, *objects);
        onComplete(objects.has_value());
    });
}

void DataReader::OnDataReadFromCloud(std::vector<std::string> names, const NakamaStorage::CloudObjects& objects) {
    OrderedMap<std::string, std::string> newVersions;
    OrderedMap<std::string, std::string> winners;
    std::vector<std::string> replaced;
    std::vector<std::string> refused;
    bool restoredAny = false;
    for (const nakama::api::StorageObject& object : objects) {
        const std::string key = object.Key.value_or("");
        if (!storage.IsOwn(object)) {
            refused.push_back(key);
            continue;
        }
        LogStorage("Read from Cloud: " + key);
        if (!Remove(names, key)) {
            Log::Error("Object key not present in m_LoadingDatas after reading from cloud : " + key);
            continue;
        }
        const std::string version = object.Version.value_or("");
        if (version == storage.versions.GetLastSeenVersion(key)) continue;

        LogStorage("Version mismatch: " + key);
        newVersions[key] = version;
        if (const Shared<ServerBaseData> winner = Arbitrate(*registry.Current(key), object.Value.value_or(""))) {
            winners[key] = ToJson(*winner);
            registry.ReplaceData(winner);
            replaced.push_back(key);
            restoredAny |= storage.versions.IsLocalCopyLost(key);
        }
    }
    // The cloud holds none of the remaining records, and would refuse every write that named a version. Of a record
    // that came back only as someone else's, nothing is known: its next write names the version last seen.
    for (const std::string& absent : names) {
        if (!Contains(refused, absent)) newVersions[absent] = "";
    }

    // A version may count as seen only once the copy taken is on the disk. This wait is rare outside the loading
    // screen.
    if (!replaced.empty()) {
        storage.folder.WriteToLocal(winners);
        Files::Flush();
    }
    for (const auto& [key, version] : newVersions) storage.versions.UpdateLastSeenVersion(key, version);

    if (!registry.HasLoadedData()) return;
    if (restoredAny) return registry.onLostRecordRestored();
    for (const std::string& name : replaced) registry.onRecordChangedElsewhere(name);
}

Shared<ServerBaseData> DataReader::Arbitrate(const ServerBaseData& local, const std::string& cloudValue) const {
    const Shared<ServerBaseData> cloud = CreateFromRawData(local, cloudValue);
    if (!cloud) return nullptr;
    // Our own write, whose acknowledgement never came: the local record has only moved on since.
    if (storage.versions.WasSent(local.Name(), Json::Parse(cloudValue))) return nullptr;
    if (local.ShouldReplaceWith(*cloud)) return cloud;

    // What stands in for a lost record has to be ahead to stay.
    const bool isTie = !cloud->ShouldReplaceWith(local);
    return isTie && storage.versions.IsLocalCopyLost(local.Name()) ? cloud : nullptr;
}

}  // namespace zolvane
