#include "backend/storage/cloud_versions.h"

#include "engine/platform/files.h"
#include "engine/platform/prefs.h"

namespace zolvane {
namespace {

constexpr const char* LastSeenDataVersionsPrefix = "NakamaLastSeenCloudVersions_";
constexpr const char* kSentPrefix = "NakamaUnacknowledgedWrites_";
constexpr const char* kAccountPrefix = "NakamaLastSeenAccount_";

/// No cloud object has this version, so a write that carries it is refused and the object is read instead.
constexpr const char* kLostVersion = "local-copy-lost";
constexpr int kMaxFingerprints = 64;

/// The backend may reorder the members of what it stores.
Json WithSortedMembers(const Json& value) {
    Json sorted = value;
    if (value.IsArray()) {
        sorted = Json::Array();
        for (const Json& item : value.Items()) sorted.Add(WithSortedMembers(item));
    } else if (value.IsObject()) {
        std::vector<Json::Member> members = value.Members();
        std::ranges::sort(members, {}, &Json::Member::key);
        sorted = Json::Object();
        for (const Json::Member& member : members) sorted.Set(member.key, WithSortedMembers(member.value));
    }
    return sorted;
}

/// FNV-1a, which unlike std::hash is the same in every build.
std::string Fingerprint(const Json& value) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : WithSortedMembers(value).Dump()) hash = (hash ^ byte) * 0x100000001b3;
    return fmt::format("{:x}", hash);
}

}  // namespace

std::string CloudVersions::VersionKey(const std::string& dataKey) const {
    return LastSeenDataVersionsPrefix + dataKey + "_" + deviceId;
}

std::string CloudVersions::SentKey(const std::string& dataKey) const {
    return kSentPrefix + dataKey + "_" + deviceId;
}

std::string CloudVersions::GetLastSeenVersion(const std::string& dataKey) const {
    return heldBack.value_or(dataKey, Prefs::GetString(VersionKey(dataKey)));
}

void CloudVersions::UpdateLastSeenVersion(const std::string& dataKey, const std::string& version) {
    Prefs::DeleteKey(SentKey(dataKey));
    heldBack[dataKey] = version;
    StoreHeldBack();
}

void CloudVersions::StoreHeldBack() {
    // While the files lag behind, the next start must take the cloud's copies as changed.
    if (heldBack.empty() || Files::HasFailedWrites()) return;
    for (const auto& [dataKey, version] : heldBack) Prefs::SetString(VersionKey(dataKey), version);
    heldBack.clear();
}

bool CloudVersions::MayHaveCloudCopy(const std::string& dataKey) const {
    return !GetLastSeenVersion(dataKey).empty() || !SentFingerprints(dataKey).empty();
}

void CloudVersions::MarkLocalCopyLost(const std::string& dataKey) {
    heldBack.erase(dataKey);
    Prefs::DeleteKey(SentKey(dataKey));
    Prefs::SetString(VersionKey(dataKey), kLostVersion);
    // The mark must reach the disk before the defaults that stand in for the record do.
    Prefs::Save();
}

bool CloudVersions::IsLocalCopyLost(const std::string& dataKey) const {
    return GetLastSeenVersion(dataKey) == kLostVersion;
}

void CloudVersions::UseAccount(const std::string& userId, const std::vector<std::string>& dataKeys) {
    if (Prefs::GetString(kAccountPrefix + deviceId, userId) != userId) {
        for (const std::string& dataKey : dataKeys) MarkLocalCopyLost(dataKey);
    }
    Prefs::SetString(kAccountPrefix + deviceId, userId);
}

void CloudVersions::ForgetAccount() {
    Prefs::DeleteKey(kAccountPrefix + deviceId);
}

std::vector<std::string> CloudVersions::SentFingerprints(const std::string& dataKey) const {
    return Split(Prefs::GetString(SentKey(dataKey)), ',', true);
}

void CloudVersions::RememberSent(const std::string& dataKey, const std::string& json) {
    if (IsLocalCopyLost(dataKey)) return;
    std::vector<std::string> sent = SentFingerprints(dataKey);
    const std::string fingerprint = Fingerprint(Json::Parse(json));
    if (!Contains(sent, fingerprint)) sent.push_back(fingerprint);
    // The write that got through is most likely one at the start of an outage, or one at its end.
    if (Count(sent) > kMaxFingerprints) RemoveAt(sent, kMaxFingerprints / 2);
    Prefs::SetString(SentKey(dataKey), Join(sent, ","));
}

bool CloudVersions::WasSent(const std::string& dataKey, const Json& value) const {
    return Contains(SentFingerprints(dataKey), Fingerprint(value));
}

}  // namespace zolvane
