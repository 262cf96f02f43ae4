#include "backend/storage/data_writer.h"

#include "backend/storage/data_manager.h"
#include "engine/platform/prefs.h"

namespace zolvane {
namespace {

constexpr JsonOptions kCloudForm{.omitDefaults = true};

/// One pass sends everything; the others are for records that met a conflict or were saved again meanwhile.
constexpr int kMaxUploadPasses = 4;

}  // namespace

void DataWriter::Save(const std::vector<std::string>& names) {
    OrderedMap<std::string, std::string> jsonByKey;
    for (const std::string& name : names) jsonByKey[name] = ToJson(*registry.Current(name));
    storage.folder.WriteToLocal(jsonByKey);
    for (const std::string& name : names) Enqueue(name);
}

void DataWriter::Enqueue(const std::string& name) {
    if (!Contains(m_CloudPendingSaveDatas, name)) m_CloudPendingSaveDatas.push_back(name);
}

void DataWriter::Tick() {
    storage.versions.StoreHeldBack();
    if (!m_WritingDatas.empty()) return;
    if (upload) {
        ContinueUpload();
    } else if (!m_CloudPendingSaveDatas.empty() && storage.CanWriteToCloud(false)) {
        StartPass();
    }
}

void DataWriter::StartPass() {
    m_WritingDatas = std::exchange(m_CloudPendingSaveDatas, {});
    for (const std::string& name : CopyOf(m_WritingDatas)) {
        storage.WriteToCloud(name, ToJson(*registry.Current(name), kCloudForm),
                             [this, name](NakamaStorage::WriteResult result) { OnWriteAnswered(name, result); });
    }
    // The note of what was sent must reach the disk before any later progress does.
    Prefs::Save();
}

void DataWriter::OnWriteAnswered(const std::string& name, NakamaStorage::WriteResult result) {
    switch (result) {
        case NakamaStorage::WriteResult::Written:
            LogStorage("Saved to Cloud: " + name);
            // A record saved since goes to the disk with the others of its frame, and never alone ahead of them.
            if (!registry.IsWaitingToBeSaved(name))
                storage.folder.WriteToLocal({{name, ToJson(*registry.Current(name))}});
            Remove(m_WritingDatas, name);
            break;
        case NakamaStorage::WriteResult::VersionMismatch: OnVersionMismatch(name); break;
        case NakamaStorage::WriteResult::Failed: OnWriteToCloudError(name); break;
    }
}

void DataWriter::OnVersionMismatch(const std::string& name) {
    LogStorage("version mismatch on Writing to Cloud, we need to read again : " + name);
    const std::string refusedVersion = storage.versions.GetLastSeenVersion(name);
    reader.ReadFromCloud({name}, [=, this](bool answered) {
        if (!answered) return OnWriteToCloudError(name);
        Remove(m_WritingDatas, name);
        if (storage.versions.GetLastSeenVersion(name) != refusedVersion) return Enqueue(name);
        // The version was not the trouble, so sending the same again would not help.
        EndUpload(false);
    });
}

void DataWriter::OnWriteToCloudError(const std::string& name) {
    LogStorage("error Writing to Cloud : " + name);
    Remove(m_WritingDatas, name);
    Enqueue(name);
    EndUpload(false);
}

Task<bool> DataWriter::UploadNow(const std::vector<std::string>& names) {
    for (const std::string& name : names) Enqueue(name);
    if (!upload) upload = Upload{.passesLeft = kMaxUploadPasses};
    return upload->result.GetTask();
}

void DataWriter::ContinueUpload() {
    if (m_CloudPendingSaveDatas.empty()) return EndUpload(true);
    if (upload->passesLeft-- == 0 || !storage.CanWriteToCloud(true)) return EndUpload(false);
    StartPass();
}

void DataWriter::EndUpload(bool succeeded) {
    if (const std::optional<Upload> ended = std::exchange(upload, std::nullopt)) ended->result.SetValue(succeeded);
}

}  // namespace zolvane
