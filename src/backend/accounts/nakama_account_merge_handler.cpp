/*
 * Reads the other account's records, puts them to the conflict callback and, if they are chosen,
 * makes them the local save. MergeAccounts must come first, as it fills newStorage; TakeOtherSave
 * then writes the same objects that were weighed, without a second read.
 */
#include "backend/accounts/nakama_account_merge_handler.h"

#include "backend/storage/data_manager.h"
#include "backend/storage/data_reader.h"
#include "backend_api/nakama_http_client.h"

namespace zolvane {

NakamaAccountMergeHandler::NakamaAccountMergeHandler(Shared<DataManager> dataManager,
                                                     MergeConflictDelegate onMergeConflict)
    : m_DataManager(std::move(dataManager)), OnMergeConflict(std::move(onMergeConflict)) {}

Task<AccountMergeOption> NakamaAccountMergeHandler::MergeAccounts(Shared<nakama::NakamaHttpClient> newClient) {
    const std::string otherUserId = newClient->Session().value().UserId();
    newStorage =
        co_await newClient->ReadStorageObjectsAsync(NakamaStorage::ReadRequest(m_DataManager->Names(), otherUserId));
    // Only objects that IsOwn accepts for the other user may be weighed or reach the local save.
    std::erase_if(newStorage.Objects, [&](const auto& object) { return !NakamaStorage::IsOwn(object, otherUserId); });

    // Only the callback keeps the promise, so a popup that goes unanswered with its scene ends the sign-in.
    Task<AccountMergeOption> decision;
    {
        // The inner block gives up the local copy before the wait, which would otherwise keep an
        // unanswered promise alive and never end.
        const Promise<AccountMergeOption> result;
        decision = result.GetTask();
        OnMergeConflict(GetServerData(), [result](AccountMergeOption option) { result.SetValue(option); });
    }
    co_return co_await decision;
}

RecordList NakamaAccountMergeHandler::GetServerData() const {
    RecordList otherData;
    for (const nakama::api::StorageObject& object : newStorage.Objects) {
        const Shared<ServerBaseData> kind = m_DataManager->Current(object.Key.value_or(""));
        if (!kind) continue;
        const Shared<ServerBaseData> record = DataReader::CreateFromRawData(*kind, object.Value.value_or(""));
        // An unreadable record is replaced by a fresh one of its kind, so that it still takes part
        // in the comparison.
        otherData.push_back(record ? record : kind->NewOfSameKind());
    }
    return otherData;
}

void NakamaAccountMergeHandler::TakeOtherSave() {
    m_DataManager->ClearOldDataAndWriteNewOne(newStorage.Objects);
}

}  // namespace zolvane
