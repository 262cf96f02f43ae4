/*
 * Finds or makes the GUID that the device signs in with, and moves tokens from the key-value store
 * to the credential storage. Load tries the stored JSON first, then the names of the record
 * folders, and makes a new GUID last. Forget leaves a mark that keeps the next Load from using
 * those folders.
 */
#include "backend/session/nakama_login_state.h"

#include <cctype>

#include "backend/nakama_log.h"
#include "backend/storage/record_folder.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"

namespace zolvane {
namespace {

constexpr const char* LoginStateKey = "nakama.login_state";
constexpr const char* kStartAfreshKey = "nakama.start_afresh";

/// The id becomes part of a path, so nothing else will do.
bool IsGuid(const std::string& text) {
    constexpr std::string_view kShape = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    // The lengths are compared too, so an empty or a longer text fails.
    return std::ranges::equal(text, kShape, [](unsigned char character, char expected) {
        return expected == '-' ? character == '-' : std::isxdigit(character) != 0;
    });
}

NakamaLoginState ReadStored() {
    try {
        return FromJson<NakamaLoginState>(Prefs::GetString(LoginStateKey));
    } catch (const JsonError&) {
        return {};
    }
}

}  // namespace

NakamaLoginState NakamaLoginState::Load() {
    NakamaLoginState state = ReadStored();
    if (IsGuid(state._deviceID)) {
        NakamaLog::LogInfo(Format("Loaded device id: {0}", NakamaLog::kMasked));
        return state;
    }

    std::vector<std::string> owners = Where(RecordFolder::StoredDeviceIds(), IsGuid);
    if (Prefs::HasKey(kStartAfreshKey)) {
        // The exchange empties the list, so the size test below fails and a new GUID is made.
        for (const std::string& owner : std::exchange(owners, {})) RecordFolder(owner).Abandon();
    }
    // Several folders do not tell which one was in use, so only a single match is taken.
    if (owners.size() == 1) {
        state._deviceID = owners.front();
        NakamaLog::LogWarning("The device id was lost, and has been recovered from the record folder");
    } else {
        state._deviceID = NewGuid();
        NakamaLog::LogInfo(Format("Created new device id: {0}", NakamaLog::kMasked));
    }
    state.Store();
    return state;
}

void NakamaLoginState::Store() const {
    Prefs::SetString(LoginStateKey, ToJson(*this));
    // A mark left behind would turn a later loss of the key into an abandoned save.
    Prefs::DeleteKey(kStartAfreshKey);
    Prefs::Save();
    Files::Flush();
}

void NakamaLoginState::Forget() {
    Prefs::DeleteKey(LoginStateKey);
    Prefs::SetInt(kStartAfreshKey, 1);
    Prefs::Save();
}

void NakamaLoginState::Fields(JsonFields& f) {
    f("_deviceID", _deviceID);
    f.WriteOnly("DeviceID", _deviceID);
}

std::string StoredToken::Get() const {
    // A token already in the credential storage wins over the old copy.
    if (Prefs::HasKey(key)) Set(Credentials::HasKey(key) ? Credentials::Get(key) : Prefs::GetString(key));
    return Credentials::Get(key);
}

void StoredToken::Set(const std::string& token) const {
    Credentials::Set(key, token);
    Prefs::DeleteKey(key);
}

void StoredToken::Delete() const {
    Credentials::DeleteKey(key);
    // A copy left here would be brought back by the next Get.
    Prefs::DeleteKey(key);
}

}  // namespace zolvane
