#pragma once

#include "backend/storage/nakama_storage.h"
#include "backend/storage/server_base_data.h"
#include "foundation/prelude.h"

namespace zolvane {

class DataManager;

/// Brings records in from their files and from the cloud, and decides which copy wins. The local copy stays unless
/// another device has changed the cloud's since this one last saw it; then the record's ShouldReplaceWith decides.
class DataReader {
public:
    DataReader(DataManager& registry, NakamaStorage& storage) : registry(registry), storage(storage) {}

    /// A new record of that kind filled from the text, or none when the text is empty or is not such a record.
    static Shared<ServerBaseData> CreateFromRawData(const ServerBaseData& kind, const std::string& rawData);

    /// The record of that kind as its file holds it. A missing or damaged file gives the defaults.
    Shared<ServerBaseData> ReadFromLocal(const ServerBaseData& kind);
    /// Reads these records' cloud copies in one request and settles each, then says whether the cloud answered.
    void ReadFromCloud(const std::vector<std::string>& names, std::function<void(bool answered)> onComplete);

private:
    void OnDataReadFromCloud(std::vector<std::string> names, const NakamaStorage::CloudObjects& objects);
    /// The cloud's copy if it wins, else none.
    Shared<ServerBaseData> Arbitrate(const ServerBaseData& local, const std::string& cloudValue) const;

    DataManager& registry;
    NakamaStorage& storage;
};

}  // namespace zolvane
