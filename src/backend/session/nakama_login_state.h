#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// The device's identity: a GUID that signs in to its account and names its record folder. Losing it would orphan the
/// whole save, so a missing one is taken back from the folder's name unless the player gave it up on purpose.
class NakamaLoginState {
public:
    /// Reads the stored identity, or recovers or makes one and has it on the disk before returning.
    static NakamaLoginState Load();
    /// The next Load gives a new identity, with an empty save.
    static void Forget();

    const std::string& DeviceID() const { return _deviceID; }
    void Fields(JsonFields& f);

private:
    void Store() const;

    std::string _deviceID;
};

/// A token in the credential storage. Older installs kept theirs in the key-value store; it moves over when first read.
class StoredToken {
public:
    constexpr explicit StoredToken(const char* key) : key(key) {}

    /// Empty when there is none.
    std::string Get() const;
    void Set(const std::string& token) const;
    void Delete() const;

private:
    const char* key;
};

}  // namespace zolvane
