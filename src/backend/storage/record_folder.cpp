/*
 * Keeps one device identity's records as Base64 files and replaces them so that a crash leaves no
 * mixture. Everyday saves go through WriteToLocal, which only queues the files, while ReplaceAll
 * builds a complete second folder and swaps it in before it returns. Reading tells a missing file
 * from a damaged one, and DataReader relies on that to decide whether to set the file aside. Steps
 * that merely tidy up go through LogFailureOf, so their FileError is logged and does not reach the
 * caller.
 */
#include "backend/storage/record_folder.h"

#include "backend/nakama_log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"

namespace zolvane {
namespace {

constexpr const char* StorageTag = "<color=cyan>[Storage]</color>";
const std::string LocalDataFolderPrefix = "NakamaLocal_";
constexpr const char* kExtension = ".data";

// Neither name holds the device id, which an error message could otherwise show.
constexpr const char* kStagingFolder = "IncomingRecords";
constexpr const char* kLeavingFolder = "OutgoingRecords";

/// For steps that only tidy up: the game goes on without them.
void LogFailureOf(const Action& step) {
    try {
        step();
    } catch (const FileError& error) {
        // The message may name the folder itself.
        const std::string message = error.what();
        // Everything after the prefix is cut, since the device id follows it: "rename
        // data/NakamaLocal_ab12 failed" is logged as "rename data/NakamaLocal_" and the mask. A
        // message without the prefix is logged whole.
        const std::size_t folder = message.find(LocalDataFolderPrefix);
        NakamaLog::LogError(folder == std::string::npos
                                ? message
                                : message.substr(0, folder) + LocalDataFolderPrefix + NakamaLog::kMasked);
    }
}

}  // namespace

void LogStorage(const std::string& message) {
    NakamaLog::LogInfo(Format("{0} {1}", StorageTag, message));
}

RecordFolder::RecordFolder(const std::string& deviceId) : path(DataFolder::Path(LocalDataFolderPrefix + deviceId)) {}

std::vector<std::string> RecordFolder::StoredDeviceIds() {
    std::vector<std::string> ids;
    for (const std::string& name : Files::ListFolders(DataFolder::Path())) {
        // "NakamaLocal_ab12" gives "ab12". A folder renamed by Abandon keeps the prefix, so it is
        // listed as well, as "ab12.abandoned".
        if (name.starts_with(LocalDataFolderPrefix)) ids.push_back(name.substr(LocalDataFolderPrefix.size()));
    }
    return ids;
}

std::string RecordFolder::GetFilePath(const std::string& dataKey) const {
    return path + "/" + dataKey + kExtension;
}

void RecordFolder::WriteToLocal(const OrderedMap<std::string, std::string>& jsonByKey) const {
    std::vector<NewFile> files;
    for (const auto& [dataKey, json] : jsonByKey) {
        // Said only once the file is on the disk, from the thread that wrote it.
        const std::string saved = Format("Saved to local: {0} filepath {1}{2}/{0}{3}", dataKey, LocalDataFolderPrefix,
                                         NakamaLog::kMasked, kExtension);
        files.push_back(
            {.path = GetFilePath(dataKey), .content = EncodeBase64(json), .onWritten = [saved] { LogStorage(saved); }});
    }
    Files::ReplaceTogetherLater(std::move(files));
}

void RecordFolder::FinishInterruptedWrites() const {
    Files::FinishInterruptedWrites(path);
}

std::optional<std::string> RecordFolder::ReadFromLocal(const std::string& dataKey) const {
    try {
        const std::optional<std::string> text = Files::Read(GetFilePath(dataKey));
        // No file is the normal state of a new record, so it is not logged as an error and must
        // stay distinct from the empty text below.
        if (!text) return std::nullopt;
        LogStorage("Read from local: " + dataKey);
        if (std::optional<std::string> json = DecodeBase64(*text)) return json;
        NakamaLog::LogError(dataKey + " is not Base64");
    } catch (const FileError& error) {
        NakamaLog::LogError(error.what());
    }
    // Reached for a file that could not be read or decoded. CreateFromRawData takes the empty text
    // as no record, and ReadFromLocal in DataReader then sets the file aside.
    return "";
}

void RecordFolder::SetAside(const std::string& dataKey) const {
    NakamaLog::LogError(dataKey + " is damaged and is set aside");
    LogFailureOf([&] { Files::SetAside(GetFilePath(dataKey)); });
}

void RecordFolder::ReplaceAll(const OrderedMap<std::string, std::string>& jsonByKey) const {
    const std::string staging = DataFolder::Path(kStagingFolder);
    // An earlier attempt may have stopped halfway, and its files would otherwise be swapped in
    // with the new ones.
    Files::Remove(staging);
    Files::CreateFolder(staging);
    // Until the swap only the staging folder is touched, so a FileError thrown here leaves the
    // current records as they were.
    for (const auto& [key, json] : jsonByKey) Files::Replace(staging + "/" + key + kExtension, EncodeBase64(json));
    // The swap needs a folder on both sides, and this device may not have stored anything yet.
    Files::CreateFolder(path);
    Files::Swap(staging, path);
    // After the swap this folder holds the old records. If removing it fails, the new ones are
    // already in place, and the next ReplaceAll clears it first.
    LogFailureOf([&] { Files::Remove(staging); });
}

void RecordFolder::CleanLocalData() const {
    // Renamed first, so that a crash cannot leave half of the records behind.
    const std::string leaving = DataFolder::Path(kLeavingFolder);
    LogFailureOf([&] {
        // Frees the name for the rename, in case an earlier removal did not finish.
        Files::Remove(leaving);
        Files::Rename(path, leaving);
        Files::Remove(leaving);
    });
}

void RecordFolder::Abandon() const {
    LogFailureOf([&] { Files::Rename(path, path + ".abandoned"); });
}

}  // namespace zolvane
