#pragma once

#include "backend/storage/data_reader.h"
#include "foundation/prelude.h"

namespace zolvane {

/// Writes saved records to their files at once, and to the cloud in passes of one request for each record. The queue
/// holds names, so what goes out is always the record as it then is. It lives in memory only.
class DataWriter {
public:
    DataWriter(DataManager& registry, NakamaStorage& storage, DataReader& reader)
        : registry(registry), storage(storage), reader(reader) {}

    /// Writes these records to their files as one, and queues them for the cloud.
    void Save(const std::vector<std::string>& names);
    /// Starts a pass when one is due.
    void Tick();
    /// Sends these and all that is queued without waiting for the cooldown. True once the cloud has everything.
    Task<bool> UploadNow(const std::vector<std::string>& names);

private:
    struct Upload {
        Promise<bool> result;
        int passesLeft;
    };

    void Enqueue(const std::string& name);
    void StartPass();
    void OnWriteAnswered(const std::string& name, NakamaStorage::WriteResult result);
    void OnVersionMismatch(const std::string& name);
    void OnWriteToCloudError(const std::string& name);
    void ContinueUpload();
    void EndUpload(bool succeeded);

    DataManager& registry;
    NakamaStorage& storage;
    DataReader& reader;
    /// A name leaves when its record is sent, and comes back if the write fails or the record is saved again.
    std::vector<std::string> m_CloudPendingSaveDatas;
    std::vector<std::string> m_WritingDatas;
    std::optional<Upload> upload;
};

}  // namespace zolvane
