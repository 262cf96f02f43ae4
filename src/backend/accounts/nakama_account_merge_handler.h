#pragma once

#include "backend/accounts/account_types.h"
#include "backend/storage/server_base_data.h"
#include "backend_api/messages/storage.h"
#include "foundation/prelude.h"

namespace nakama {
class NakamaHttpClient;
}

namespace zolvane {

class DataManager;

/// The save's side of one account merge: it reads the other account's records, has them weighed against the current
/// ones, and makes them the local save if they are chosen.
class NakamaAccountMergeHandler {
public:
    /// Must answer through the callback, at once or later. Only the first answer counts.
    using MergeConflictDelegate = std::function<void(const RecordList& otherData, MergeAnswer finishCallback)>;

    NakamaAccountMergeHandler(Shared<DataManager> dataManager, MergeConflictDelegate onMergeConflict);

    /// Changes nothing. Throws when the other account's records cannot be read.
    Task<AccountMergeOption> MergeAccounts(Shared<nakama::NakamaHttpClient> newClient);
    /// For after the backend has merged the current account into the other.
    void TakeOtherSave();

private:
    RecordList GetServerData() const;

    Shared<DataManager> m_DataManager;
    MergeConflictDelegate OnMergeConflict;
    nakama::api::StorageObjects newStorage;
};

}  // namespace zolvane
