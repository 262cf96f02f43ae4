#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// What this device knows of each record's cloud copy, kept in the key-value store: the version that it last saw, and
/// what it has sent since without hearing back. From these it tells another device's writes from its own.
class CloudVersions {
public:
    explicit CloudVersions(std::string deviceId) : deviceId(std::move(deviceId)) {}

    /// Empty when none was seen; a write then replaces whatever the cloud holds.
    std::string GetLastSeenVersion(const std::string& dataKey) const;
    /// Says that the record's file is at least as new as that version. Also forgets what was sent.
    void UpdateLastSeenVersion(const std::string& dataKey, const std::string& version);
    /// Stores the versions that had to wait for the disk to take the record files again.
    void StoreHeldBack();

    /// Whether this device has seen or sent a cloud copy of the record.
    bool MayHaveCloudCopy(const std::string& dataKey) const;
    /// For a record whose file is gone or no longer counts: sees to it that its cloud copy is taken, not overwritten.
    void MarkLocalCopyLost(const std::string& dataKey);
    bool IsLocalCopyLost(const std::string& dataKey) const;

    /// Says whose cloud is about to be used. The device can find itself on another account, as after a merge whose
    /// answer never came; its records must then give way to that account's, as if their files were lost.
    void UseAccount(const std::string& userId, const std::vector<std::string>& dataKeys);
    /// For when the local records are replaced by those of the account that comes next.
    void ForgetAccount();

    void RememberSent(const std::string& dataKey, const std::string& json);
    bool WasSent(const std::string& dataKey, const Json& value) const;

private:
    std::string VersionKey(const std::string& dataKey) const;
    std::string SentKey(const std::string& dataKey) const;
    std::vector<std::string> SentFingerprints(const std::string& dataKey) const;

    std::string deviceId;
    OrderedMap<std::string, std::string> heldBack;
};

}  // namespace zolvane
