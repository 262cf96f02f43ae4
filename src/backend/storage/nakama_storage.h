#pragma once

#include "backend/storage/cloud_versions.h"
#include "backend/storage/record_folder.h"
#include "backend_api/messages/storage.h"
#include "foundation/prelude.h"

namespace zolvane {

class NakamaServer;

/// The two places where records are kept, as texts: the device's record folder and the account's cloud collection.
/// It keeps cloud traffic to one read and one pass of writes in 15 seconds.
class NakamaStorage : public std::enable_shared_from_this<NakamaStorage> {
public:
    using CloudObjects = std::vector<nakama::api::StorageObject>;
    enum class WriteResult { Written, VersionMismatch, Failed };

    /// The server must have been started, so that it knows the device.
    NakamaStorage(Shared<NakamaServer> server, std::vector<std::string> registeredKeys);

    static nakama::api::ReadStorageObjectsRequest ReadRequest(const std::vector<std::string>& dataKeys,
                                                              const std::string& userId);

    /// Whether an object of an answer is a record of that user, in the game's collection. Any other is logged, and
    /// must be left out: what another player or another collection holds never becomes this player's save.
    static bool IsOwn(const nakama::api::StorageObject& object, const std::string& userId);
    /// The same, for the signed-in user.
    bool IsOwn(const nakama::api::StorageObject& object) const;

    bool IsOnline() const;
    bool CanReadFromCloud() const;
    bool CanWriteToCloud(bool force) const;

    /// Gives none when the read fails.
    Task<> ReadFromCloud(std::vector<std::string> dataKeys, std::function<void(std::optional<CloudObjects>)> onAnswer);
    /// Writes over the version last seen, and no other.
    Task<> WriteToCloud(std::string dataKey, std::string json, std::function<void(WriteResult)> onAnswer);

    /// Answers still on their way are ignored from now on: the save that asked may have been replaced or deleted.
    void Close() { closed = true; }

    RecordFolder folder;
    CloudVersions versions;

private:
    Shared<NakamaServer> _nakama;
    std::vector<std::string> registeredKeys;
    std::int64_t _lastCloudWriteTimestamps = 0;
    std::int64_t _lastCloudReadTimestamps = 0;
    bool closed = false;
};

}  // namespace zolvane
