/*
 * Reads and writes the account's cloud records, and guards that traffic with sign-in, cooldown and
 * version checks. Both requests are coroutines that first point the version notes at the current
 * account, then stamp their cooldown, wait for the backend and hand one answer to the callback. A
 * failure never leaves them as an exception: a read gives none, a write gives a WriteResult.
 * DataWriter asks CanWriteToCloud before each pass, since the requests themselves do not test the
 * cooldown. Once Close has been called, answers are dropped without a callback.
 */
#include "backend/storage/nakama_storage.h"

#include "backend/nakama_log.h"
#include "backend/session/nakama_server.h"
#include "backend/time/trusted_time.h"
#include "backend_api/nakama_http_client.h"
#include "engine/platform/device.h"

namespace zolvane {
namespace {

constexpr const char* CollectionName = "PlayerData";
constexpr int WriteToCloudCooldownInSeconds = 15;
constexpr int ReadFromCloudCooldownInSeconds = 15;

// With a cooldown of 15 and a request at 1000, the answer is no at 1010 and yes at 1015. It is
// also yes once the clock has stepped back to 985 or earlier. The stamps start at 0, so the first
// request of a run does not wait.
bool HasCooledDown(std::int64_t since, int cooldown) {
    // The clock steps back when the backend corrects a device that is ahead, which must not hold uploads for hours.
    return std::abs(TrustedTime::Timestamp() - since) >= cooldown;
}

std::optional<nakama::GrpcStatus> StatusOf(const std::exception& error) {
    const auto* refusal = dynamic_cast<const nakama::ApiError*>(&error);
    // An exception that is not the backend's own refusal, such as a lost connection, carries no
    // status and so never equals one in a comparison.
    return refusal ? std::optional(refusal->grpcStatusCode) : std::nullopt;
}

}  // namespace

NakamaStorage::NakamaStorage(Shared<NakamaServer> server, std::vector<std::string> registeredKeys)
    : folder(server->DeviceId()),
      versions(server->DeviceId()),
      _nakama(server),
      registeredKeys(std::move(registeredKeys)) {}

nakama::api::ReadStorageObjectsRequest NakamaStorage::ReadRequest(const std::vector<std::string>& dataKeys,
                                                                  const std::string& userId) {
    nakama::api::ReadStorageObjectsRequest request;
    for (const std::string& key : dataKeys) request.ObjectIds.push_back({CollectionName, key, userId});
    return request;
}

bool NakamaStorage::IsOwn(const nakama::api::StorageObject& object, const std::string& userId) {
    // While nobody is signed in the user id is empty, and then no object counts as the player's
    // own.
    const bool isOwn = !userId.empty() && object.Collection == CollectionName && object.UserId == userId;
    if (!isOwn) {
        NakamaLog::LogError("Refused a cloud object that is not this player's record: " +
                            object.Collection.value_or("") + "/" + object.Key.value_or(""));
    }
    return isOwn;
}

bool NakamaStorage::IsOwn(const nakama::api::StorageObject& object) const {
    return IsOwn(object, _nakama->UserId());
}

bool NakamaStorage::IsOnline() const {
    return Device::IsInternetReachable() && _nakama->IsUserAuthenticated();
}

bool NakamaStorage::CanReadFromCloud() const {
    return IsOnline() && HasCooledDown(_lastCloudReadTimestamps, ReadFromCloudCooldownInSeconds);
}

bool NakamaStorage::CanWriteToCloud(bool force) const {
    // Force skips only the cooldown. Being offline or signed out still stops the write.
    return IsOnline() && (force || HasCooledDown(_lastCloudWriteTimestamps, WriteToCloudCooldownInSeconds));
}

Task<> NakamaStorage::ReadFromCloud(std::vector<std::string> dataKeys,
                                    std::function<void(std::optional<CloudObjects>)> onAnswer) {
    // The callers do not wait for this coroutine, so it holds its own reference: the members used
    // after the wait must still exist.
    const auto keepAlive = shared_from_this();
    versions.UseAccount(_nakama->UserId(), registeredKeys);
    for (const std::string& key : dataKeys) LogStorage("Reading from Cloud " + key);
    // Stamped before the answer, so a read that fails uses up the cooldown too.
    _lastCloudReadTimestamps = TrustedTime::Timestamp();

    std::optional<CloudObjects> objects;
    try {
        objects =
            (co_await _nakama->Client()->ReadStorageObjectsAsync(ReadRequest(dataKeys, _nakama->UserId()))).Objects;
    } catch (const std::exception& error) {
        for (const std::string& key : dataKeys) {
            NakamaLog::LogError("Failed to read object. " + key + " Reason: " + error.what());
        }
        if (const auto status = StatusOf(error)) NakamaLog::LogError(Format("error code: {0}", *status));
    }
    if (!closed) onAnswer(std::move(objects));
}

Task<> NakamaStorage::WriteToCloud(std::string dataKey, std::string json, std::function<void(WriteResult)> onAnswer) {
    const auto keepAlive = shared_from_this();
    versions.UseAccount(_nakama->UserId(), registeredKeys);
    // The version must be looked up after UseAccount, because it has to be the one this account
    // last saw.
    const nakama::api::WriteStorageObjectsRequest request{
        {{CollectionName, dataKey, json, versions.GetLastSeenVersion(dataKey)}}};
    LogStorage("Writing to Cloud: " + dataKey);
    _lastCloudWriteTimestamps = TrustedTime::Timestamp();
    // Noted before the wait, so that a write whose acknowledgement is lost can still be
    // recognised: DataReader::Arbitrate asks WasSent and then keeps the local record.
    versions.RememberSent(dataKey, json);

    WriteResult result = WriteResult::Failed;
    try {
        const nakama::api::StorageObjectAcks answer = co_await _nakama->Client()->WriteStorageObjectsAsync(request);
        if (answer.Acks.empty()) {
            NakamaLog::LogError("Failed to write object, no acks received for : " + dataKey);
        } else if (!closed) {
            // Updated before the callback runs, so the next write of this key names the version
            // just created and is not refused as outdated.
            versions.UpdateLastSeenVersion(dataKey, answer.Acks.front().Version.value_or(""));
            result = WriteResult::Written;
        }
    } catch (const std::exception& error) {
        // DataWriter answers this result by reading the cloud copy again, whereas Failed puts the
        // record back in the queue and ends the upload.
        if (StatusOf(error) == nakama::GrpcStatus::INVALID_ARGUMENT) {
            result = WriteResult::VersionMismatch;
        } else {
            NakamaLog::LogError(std::string("Failed to write. ") + error.what());
        }
    }
    if (!closed) onAnswer(result);
}

}  // namespace zolvane
